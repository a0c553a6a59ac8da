// Forms, list boxes and buttons in stored forms: a fresh control writes none
// of its new properties at their defaults, and a form that sets them all
// comes back the same.
#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/Buttons.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/StandardClasses.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"

using namespace fw;

TEST(StoredControls, FreshControlsLeaveDefaultsOut) {
    TListBox list(nullptr);
    TBitBtn button(nullptr);
    TForm form(nullptr);
    // Each component is fresh and owned by nobody, so its written text must not contain any of
    // these property names.
    const std::pair<const TComponent*, std::vector<const char*>> cases[] = {
        {&list, {"ExtendedSelect", "ItemHeight", "Items", "MultiSelect", "Sorted", "DragMode"}},
        {&button, {"ModalResult", "Glyph"}},
        {&form, {"BorderIcons", "Position"}},
    };
    for (const auto& [component, names] : cases) {
        std::string text = WriteComponentText(*component);
        for (const char* name : names)
            EXPECT_EQ(text.find(name), std::string::npos) << component->ClassName() << " writes " << name;
    }
    // PixelsPerInch is written even for a fresh form.
    EXPECT_NE(WriteComponentText(form).find("PixelsPerInch = 96"), std::string::npos) << "stored always";
}

TEST(StoredControls, FormWithListAndButtonsComesBackTheSame) {
    // Registering the standard classes lets ReadComponentText create the form and its children
    // from the class names in the text.
    RegisterStandardClasses();
    TForm form(nullptr);
    form.SetName("Form1");
    form.SetBorderIcons({biSystemMenu, biHelp});
    form.SetPosition(poScreenCenter);
    auto* list = new TListBox(&form);
    list->SetName("List1");
    list->SetParent(&form);
    // Sorted is set after the lines, so "b", "a" are stored sorted, which is why they come back as
    // "a", "b".
    list->Items()->SetLines({"b", "a"});
    list->SetSorted(true);
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    list->SetItemHeight(13);
    list->SetDragMode(dmAutomatic);
    list->SetColor(clAppWorkSpace);
    auto* button = new TBitBtn(&form);
    button->SetName("Button1");
    button->SetParent(&form);
    button->SetModalResult(mrCancel);
    button->Glyph()->LoadFromPixelRows({"0c", "c0"}, TBitmap::StandardPalette());

    std::string text = WriteComponentText(form);
    // The read form has no owner, so unique_ptr deletes it, and with it the list and button it
    // owns.
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    // Writing the form that was read gives back exactly the text that produced it, so every
    // property set above survived the round trip.
    EXPECT_EQ(WriteComponentText(*read), text);
    auto* back = dynamic_cast<TListBox*>(read->FindComponent("List1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Items()->Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(back->DragMode(), dmAutomatic);
}
