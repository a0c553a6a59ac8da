// The record panel as a component: its defaults, its stored form, its
// deferred reaction to the data set, and loading its specs.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"
#include "framework/db/DBGridColumns.h"
#include "framework/db/Field.h"
#include "tests/record_panel/PanelFixture.h"

using namespace nv;

namespace {
// Substring test used to search written form text and messages.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
} // namespace

// A panel made with no owner, checked against the values a new one starts with.
TEST(FieldPane, NewPanelValues) {
    TnvFieldPane panel(nullptr);
    EXPECT_EQ(panel.Width(), 200);
    EXPECT_EQ(panel.Height(), 100);
    EXPECT_EQ(panel.BorderWidth(), 6);
    EXPECT_EQ(panel.InterFieldSpace(), 5);
    EXPECT_EQ(panel.InterLineSpace(), 5);
    EXPECT_EQ(panel.ScreenLayout(), slJustified);
    EXPECT_EQ(panel.FieldSpecs()->Count(), 0);
    EXPECT_EQ(panel.DataSource(), nullptr);
    EXPECT_FALSE(panel.PersistentSpecs());
    EXPECT_FALSE(panel.WantReturns());
    EXPECT_FALSE(panel.FieldsHidden());
    EXPECT_EQ(panel.Caption(), "");
    EXPECT_FALSE(panel.ControlStyle().Contains(fw::csAcceptsControls));
    EXPECT_EQ(panel.Color(), fw::clBtnFace);
    EXPECT_TRUE(panel.LabelFont()->SameAs(fw::TFont()));
}

TEST(FieldPane, NamingDoesNotSetTheCaption) {
    TnvFieldPane panel(nullptr);
    panel.SetName("Pane1");
    EXPECT_EQ(panel.Caption(), "");
}

// BorderWidth 6 is written while 0 is dropped, so the writer compares against 0, not the 6 a new
// panel starts with. The omitted names are searched after a newline and two spaces, so only
// top-level panel properties match. LabelFont.Name therefore does not count as Font.
TEST_F(PanelFixture, StoredFormWritesWhatDiffersFromDefaults) {
    std::string text = fw::WriteComponentText(*panel);
    for (const char* written : {"BorderWidth = 6", "InterFieldSpace = 5", "InterLineSpace = 5",
                                "ScreenLayout = slJustified", "PersistentSpecs = False", "WantReturns = False",
                                "FieldSpecs = <>", "LabelFont.Name = 'MS Sans Serif'"})
        EXPECT_TRUE(Has(text, written)) << written << "\n" << text;
    for (const char* omitted : {"BevelOuter", "BorderStyle", "Align", "Visible", "ParentFont", "Font.Height", "Caption",
                                "Color", "ParentColor"})
        EXPECT_FALSE(Has(text, std::string("\n  ") + omitted)) << omitted << "\n" << text;

    panel->SetBorderWidth(0);
    EXPECT_FALSE(Has(fw::WriteComponentText(*panel), "BorderWidth"));
}

// The whole form is written, then read back under Application. DataSource is resolved by component
// name, and the non-ASCII title survives. Writing the copy again must give identical text, so
// nothing is lost or reordered. The copy is deleted by hand because Application owns it.
TEST_F(PanelFixture, FormWithPanelAndSpecsRoundTrips) {
    panel->SetPersistentSpecs(true);
    panel->SetDataSource(source);
    panel->LabelFont()->SetStyle({fw::fsBold});
    panel->FieldSpecs()->Add("Name", "Customer name", panel->Font())->SetMinWidth(12);
    TFieldSpec* notes = panel->FieldSpecs()->Add("Notes", "Código", panel->Font());
    notes->Font()->SetHeight(-14);
    notes->SetReadOnly(true);
    notes->SetDlgButton(true);
    std::string text = fw::WriteComponentText(*form);

    auto* copy = dynamic_cast<fw::TForm*>(fw::ReadComponentText(text, &fw::Application()));
    ASSERT_NE(copy, nullptr);
    auto* pane = dynamic_cast<TnvFieldPane*>(copy->FindComponent("Pane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->Parent(), copy);
    EXPECT_EQ(pane->DataSource(), copy->FindComponent("Source"));
    ASSERT_EQ(pane->FieldSpecs()->Count(), 2);
    TFieldSpec* read = pane->FieldSpecs()->Specs(1);
    EXPECT_EQ(read->FieldTitle(), "Código");
    EXPECT_EQ(read->Font()->Height(), -14);
    EXPECT_TRUE(read->ReadOnly());
    EXPECT_TRUE(read->DlgButton());
    EXPECT_EQ(pane->FieldSpecs()->Specs(0)->MinWidth(), 12);
    EXPECT_TRUE(pane->LabelFont()->Style().Contains(fw::fsBold));
    EXPECT_EQ(fw::WriteComponentText(*copy), text);
    delete copy;
}

// Each malformed text must raise EReadError naming the line that broke: an unknown enum value (2),
// an item property specs lack (4), a string where a number goes (2), and text ending right after
// "item" (3). delete only runs when reading wrongly succeeds.
TEST_F(PanelFixture, MalformedPanelFormsNameTheLine) {
    struct Case { const char* text; const char* problem; };
    for (auto c : {Case{"object P: TnvFieldPane\n  ScreenLayout = slSideways\nend\n", "Line 2"},
                   Case{"object P: TnvFieldPane\n  FieldSpecs = <\n    item\n      Width = 3\n    end>\nend\n", "Line 4"},
                   Case{"object P: TnvFieldPane\n  InterFieldSpace = 'wide'\nend\n", "Line 2"},
                   Case{"object P: TnvFieldPane\n  FieldSpecs = <\n    item\n", "Line 3"}}) {
        try {
            delete fw::ReadComponentText(c.text, nullptr);
            ADD_FAILURE() << c.text;
        } catch (const fw::EReadError& e) {
            EXPECT_TRUE(Has(e.what(), c.problem)) << e.what();
        }
    }
}

// Each round starts by flushing queued paints, so a pending paint afterwards can only come from
// the setter, even though it sets the same value.
TEST_F(PanelFixture, SettersInvalidateEvenWhenTheValueIsUnchanged) {
    using Setter = std::function<void()>;
    for (const Setter& set : {Setter([&] { panel->SetInterFieldSpace(panel->InterFieldSpace()); }),
                              Setter([&] { panel->SetInterLineSpace(panel->InterLineSpace()); }),
                              Setter([&] { panel->SetScreenLayout(panel->ScreenLayout()); })}) {
        fw::Application().ProcessMessages();
        ASSERT_FALSE(fw::Application().PaintPending(*panel));
        set();
        EXPECT_TRUE(fw::Application().PaintPending(*panel));
    }
}

// With data already open, SetDataSource loads specs at once, before any paint. Spec IDs count up
// as specs are made. If the first load gave 1, 2, 3, lastId is 3. One rebuild gives 4, 5, 6, so
// Specs(0) is lastId + 1; a second rebuild would have made it 7.
TEST_F(PanelFixture, BurstOfOpenAndCloseCostsOneReactionAtTheNextPaint) {
    data->Open();
    panel->SetDataSource(source);
    ASSERT_EQ(SpecNames(), (std::vector<std::string>{"Code", "Name", "Notes"}));
    fw::Application().ProcessMessages();
    int lastId = panel->FieldSpecs()->Specs(2)->ID();

    for (int i = 0; i < 5; ++i) {
        data->Close();
        data->Open();
    }
    EXPECT_TRUE(panel->DataLink()->ActiveChangePending());
    EXPECT_EQ(panel->FieldSpecs()->Specs(0)->ID(), lastId - 2) << "nothing happens before the paint";

    fw::Application().ProcessMessages();
    EXPECT_FALSE(panel->DataLink()->ActiveChangePending());
    EXPECT_EQ(panel->FieldSpecs()->Specs(0)->ID(), lastId + 1) << "the specs were rebuilt exactly once";
}

// While loading, even an open data set only marks the change pending. Specs appear after Loaded
// and the next paint.
TEST_F(PanelFixture, DataSourceSetWhileLoadingWaitsForThePaint) {
    data->Open();
    panel->SetLoading(true);
    panel->SetDataSource(source);
    EXPECT_EQ(panel->FieldSpecs()->Count(), 0);
    EXPECT_TRUE(panel->DataLink()->ActiveChangePending());
    panel->Loaded();
    fw::Application().ProcessMessages();
    EXPECT_EQ(SpecNames(), (std::vector<std::string>{"Code", "Name", "Notes"}));
}

// "Missing" names no field yet survives both closing and reopening, as does the title "Who",
// because the specs are kept.
TEST_F(PanelFixture, ClosingKeepsTheSpecsAndPersistentSpecsSurviveReopening) {
    panel->SetPersistentSpecs(true);
    panel->FieldSpecs()->Add("Name", "Who", panel->Font());
    panel->FieldSpecs()->Add("Missing", "Not in the data", panel->Font());
    panel->SetDataSource(source);
    data->Open();
    fw::Application().ProcessMessages();
    data->Close();
    fw::Application().ProcessMessages();
    EXPECT_TRUE(panel->FieldsHidden());
    EXPECT_EQ(SpecNames(), (std::vector<std::string>{"Name", "Missing"}));
    data->Open();
    fw::Application().ProcessMessages();
    EXPECT_EQ(SpecNames(), (std::vector<std::string>{"Name", "Missing"}));
    EXPECT_EQ(panel->FieldSpecs()->Specs(0)->FieldTitle(), "Who");
}

// Built from dynamic fields: the display label becomes the title, invisible Notes is skipped, and
// the field's ReadOnly is not taken over.
TEST_F(PanelFixture, LoadAllFieldsFromDynamicFieldsSkipsInvisibleAndIgnoresReadOnly) {
    data->Open();
    data->FieldByName("Name")->SetDisplayLabel("Customer");
    data->FieldByName("Name")->SetReadOnly(true);
    data->FieldByName("Notes")->SetVisible(false);
    panel->SetDataSource(source);
    panel->LoadAllFields();
    ASSERT_EQ(SpecNames(), (std::vector<std::string>{"Code", "Name"}));
    TFieldSpec* name = panel->FieldSpecs()->Specs(1);
    EXPECT_EQ(name->FieldTitle(), "Customer");
    EXPECT_FALSE(name->ReadOnly());
    EXPECT_EQ(name->MinWidth(), 30) << "the string's size, given when its editor was made";
}

// All three fields are persistent, so DefaultFields is false. Here ReadOnly is copied and
// invisible Secret is skipped. Binding to the open data set loads the specs at once.
TEST_F(PanelFixture, LoadAllFieldsFromPersistentFieldsTakesReadOnly) {
    auto* other = new fw::TMemDataSet(form);
    for (auto [name, readOnly, visible] : {std::tuple{"Id", true, true}, std::tuple{"Title", false, true},
                                           std::tuple{"Secret", false, false}}) {
        auto* field = new fw::TField(form);
        field->SetFieldName(name);
        field->SetDataType(fw::ftString);
        field->SetSize(10);
        field->SetReadOnly(readOnly);
        field->SetVisible(visible);
        field->SetDataSet(other);
    }
    other->Open();
    source->SetDataSet(other);
    panel->SetDataSource(source);
    ASSERT_FALSE(other->DefaultFields());
    ASSERT_EQ(SpecNames(), (std::vector<std::string>{"Id", "Title"}));
    EXPECT_TRUE(panel->FieldSpecs()->Specs(0)->ReadOnly());
    EXPECT_FALSE(panel->FieldSpecs()->Specs(1)->ReadOnly());
}

// The font change is flushed to the canvas first. Specs then copy -16 from it when loaded.
TEST_F(PanelFixture, LoadAllFieldsUsesTheFontOnTheCanvas) {
    panel->Font()->SetHeight(-16);
    fw::Application().ProcessMessages();
    data->Open();
    panel->SetDataSource(source);
    EXPECT_EQ(panel->FieldSpecs()->Specs(0)->Font()->Height(), -16);
}

// An empty column list empties the panel and leaves layout enabled, so no update bracket stays
// open. Clearing an empty panel is harmless.
TEST_F(PanelFixture, ClearingAndEmptyColumnsEmptyThePanel) {
    data->Open();
    panel->SetDataSource(source);
    ASSERT_EQ(panel->FieldSpecs()->Count(), 3);
    fw::TDBGridColumns columns;
    panel->AssignColumns(&columns);
    EXPECT_EQ(panel->FieldSpecs()->Count(), 0);
    EXPECT_TRUE(panel->FieldSpecs()->LayoutEnabled());
    panel->ClearAllFields();
    EXPECT_EQ(panel->FieldSpecs()->Count(), 0);
}

// Columns give name, title caption and font. "Elsewhere" is kept though no field has that name.
// Specs are not kept, so opening the data set replaces them with its three fields.
TEST_F(PanelFixture, ColumnsBecomeSpecsUntilTheDataSetReopens) {
    fw::TDBGridColumns columns;
    fw::TColumn* column = columns.Add();
    column->SetFieldName("Name");
    column->Title()->SetCaption("Nome");
    column->Font()->SetStyle({fw::fsItalic});
    columns.Add()->SetFieldName("Elsewhere");
    panel->AssignColumns(&columns);
    ASSERT_EQ(SpecNames(), (std::vector<std::string>{"Name", "Elsewhere"}));
    EXPECT_EQ(panel->FieldSpecs()->Specs(0)->FieldTitle(), "Nome");
    EXPECT_TRUE(panel->FieldSpecs()->Specs(0)->Font()->Style().Contains(fw::fsItalic));

    panel->SetDataSource(source);
    data->Open();
    fw::Application().ProcessMessages();
    EXPECT_EQ(SpecNames(), (std::vector<std::string>{"Code", "Name", "Notes"}));
}

// The handler is published on the host under PaneCreate, which the form text names. Reading the
// form fires it once, with the read panel as sender.
TEST_F(PanelFixture, OnCreateFiresOnceAPanelIsReadFromItsForm) {
    int created = 0;
    fw::TObject* sender = nullptr;
    auto* host = new fw::TForm(&fw::Application());
    host->PublishMethod<fw::TObject*>("PaneCreate", [&](fw::TObject* s) { ++created; sender = s; });
    fw::ReadComponentInto("object Host: TForm\n  object P: TnvFieldPane\n    OnCreate = PaneCreate\n  end\nend\n", *host);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(sender, host->FindComponent("P"));
    delete host;
}
