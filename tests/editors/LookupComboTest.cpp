// The lookup combo box: the value shown for the record, the dropped-down
// list, choosing with keys and clicks, and the key written into the record.
#include "OrdersForm.h"

#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/PopupDataList.h"
#include "framework/core/FormWriter.h"

using namespace fw;

namespace {

// Adds a lookup combo bound to the orders' City lookup field to the orders form.
struct LookupCombo : OrdersForm {
    TDBLookupComboBox* combo = new TDBLookupComboBox(form);
    // This source over the cities serves only the test that sets the list source by hand.
    TDataSource* citySource = new TDataSource(form);

    explicit LookupCombo(int cityCount = 20) : OrdersForm(cityCount) {
        citySource->SetDataSet(cities);
        combo->SetParent(form);
        // The combo's bottom edge is 20 + 21 = 41, where the dropped-down list must begin.
        combo->SetBounds(10, 20, 145, 21);
        combo->SetDataSource(source);
        combo->SetDataField("City");
        Application().ProcessMessages();
    }
    // Collects the text of each row now shown in the dropped-down list, from the top.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < combo->List()->RowCount(); ++i) rows.push_back(combo->List()->RowText(i));
        return rows;
    }
};

// 10000 cities, so that reading the whole table would show in the read count.
struct LargeLookup : LookupCombo {
    LargeLookup() : LookupCombo(10000) {}
};

} // namespace

// The first order's CityId is 3, which shows "City 3"; the second order's key is null, which shows
// nothing.
TEST_F(LookupCombo, ShowsTheLookupValueOfTheCurrentRecord) {
    EXPECT_EQ(combo->Field(), city);
    EXPECT_EQ(combo->Text(), "City 3");
    orders->Next();
    EXPECT_EQ(combo->Text(), "") << "an order without a city";
    orders->Prior();
    EXPECT_EQ(combo->Text(), "City 3");
    orders->Close();
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(combo->Field(), nullptr);
}

TEST_F(LookupCombo, ListsTheLookupTableAndWritesTheChosenKey) {
    combo->SetFocus();
    // Alt+Down drops the list with the current city, "City 3", in the top row and selected; seven
    // rows fill the list.
    Application().PressKey(VK_DOWN, {ssAlt});
    ASSERT_TRUE(combo->ListVisible());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"City 3", "City 4", "City 5", "City 6", "City 7", "City 8", "City 9"}));
    EXPECT_EQ(combo->List()->Selected(), 0);
    EXPECT_EQ(combo->List()->Parent(), form);
    // The list top is 20 + 21 = 41, and its height of 93 is seven 13-pixel rows plus one border
    // pixel above and below.
    EXPECT_EQ(combo->List()->BoundsRect(), Bounds(10, 41, 145, 7 * 13 + 2)) << "below the combo, seven rows";
    EXPECT_EQ(orders->State(), dsBrowse) << "opening the list changes nothing";

    // Two Downs move from City 3 to City 5, and Return closes the list, writes key 5 and so puts
    // the order into the edit state.
    Application().PressKey(VK_DOWN);
    Application().PressKey(VK_DOWN);
    Application().PressKey(VK_RETURN);
    EXPECT_FALSE(combo->ListVisible());
    EXPECT_EQ(CityId(), 5) << "the key field takes the chosen city's key";
    EXPECT_EQ(orders->State(), dsEdit);
    EXPECT_EQ(combo->Text(), "City 5");
    orders->Post();
    EXPECT_EQ(city->AsString(), "City 5");
}

TEST_F(LookupCombo, KeysOpenCloseAndMoveInTheList) {
    struct Step {
        unsigned short key;
        TShiftState shift;
        bool open;
        int cityId;
    };
    combo->SetFocus();
    // Trace: F4 opens the list. Up and Down move only the selection in the open list, and Escape
    // closes it without writing. Alt+Up opens it again, and PageDown moves to the last shown row,
    // City 9. F4 then closes the list and writes 9, and Down on the closed combo changes nothing.
    for (Step s : {Step{VK_F4, {}, true, 3}, Step{VK_UP, {}, true, 3}, Step{VK_DOWN, {}, true, 3},
                   Step{VK_ESCAPE, {}, false, 3}, Step{VK_UP, {ssAlt}, true, 3}, Step{VK_NEXT, {}, true, 3},
                   Step{VK_F4, {}, false, 9}, Step{VK_DOWN, {}, false, 9}}) {
        Application().PressKey(s.key, s.shift);
        EXPECT_EQ(combo->ListVisible(), s.open) << "key " << s.key;
        EXPECT_EQ(CityId(), s.cityId) << "key " << s.key;
    }
}

// The record panel's handler moves the focus on Return, but leaves Return
// to an open list.
TEST_F(LookupCombo, ReturnReachesKeyPressHandlersWithTheListOpenOrClosed) {
    // A second combo gives SelectNext a control to move to.
    auto* next = new TDBLookupComboBox(form);
    next->SetParent(form);
    next->SetTop(60);
    std::vector<bool> listOpenAtReturn;
    // While the list is open the handler lets Return through to the list; otherwise it swallows
    // the key and moves the focus on.
    combo->OnKeyPress = [&](TObject*, char& key) {
        if (key != '\r') return;
        listOpenAtReturn.push_back(combo->ListVisible());
        if (combo->ListVisible()) return;
        key = 0;
        form->SelectNext(combo, true, true);
    };
    combo->SetFocus();
    // Down selects City 4 and Return, taken by the open list, writes it while the focus stays; the
    // next Return meets a closed list and moves the focus.
    combo->DropDown();
    Application().PressKey(VK_DOWN);
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), combo) << "the open list took the Return";
    EXPECT_EQ(CityId(), 4);
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(form->FocusedControl(), next);
    EXPECT_EQ(listOpenAtReturn, (std::vector<bool>{true, false}));
}

TEST_F(LookupCombo, ClickingOpensTheListAndAClickedRowIsChosen) {
    Application().Click(*combo, 20, 5);
    ASSERT_TRUE(combo->ListVisible());
    EXPECT_EQ(form->FocusedControl(), combo);
    // In form coordinates, 41 is the list top, 1 the border and 2 * 13 two rows, so the point lies
    // in the third row, City 5; the click below uses the same offset inside the list.
    TControl* hit = form->ControlAtPos(20, 41 + 1 + 2 * 13 + 5);
    ASSERT_EQ(hit, combo->List()) << "the list lies over the form";
    Application().Click(*combo->List(), 20, 1 + 2 * 13 + 5);
    EXPECT_FALSE(combo->ListVisible());
    EXPECT_EQ(CityId(), 5);
    auto* next = new TDBLookupComboBox(form);
    next->SetParent(form);
    next->SetTop(200);
    // The enter handler sends the focus elsewhere, and a click that does not end with the focus in
    // the combo leaves the list closed.
    combo->OnEnter = [&](TObject*) { next->SetFocus(); };
    next->SetFocus();
    Application().Click(*combo, 20, 5);
    EXPECT_EQ(form->FocusedControl(), next);
    EXPECT_FALSE(combo->ListVisible()) << "a click whose focus went elsewhere opens nothing";
}

TEST_F(LookupCombo, AnEmptyKeyShowsTheListFromTheTopWithNothingSelected) {
    // The second order's key is null, so the list starts at City 1 with no row selected, and
    // Return writes nothing; the first Down selects row 0.
    orders->Next();
    combo->SetFocus();
    combo->DropDown();
    EXPECT_EQ(combo->List()->Selected(), -1);
    EXPECT_EQ(combo->List()->RowText(0), "City 1");
    Application().PressKey(VK_RETURN);
    EXPECT_TRUE(orders->FieldByName("CityId")->IsNull()) << "nothing selected, nothing chosen";
    combo->DropDown();
    Application().PressKey(VK_DOWN);
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(CityId(), 1);
}

TEST_F(LookupCombo, ListSourceKeyAndListFieldsServeAPlainField) {
    // Bound to the plain CityId field, the combo shows the Name of the cities row whose Id
    // matches, through the list source and its key and list fields.
    combo->SetDataField("CityId");
    combo->SetListSource(citySource);
    combo->SetKeyField("Id");
    combo->SetListField("Name");
    EXPECT_EQ(combo->Text(), "City 3");
    combo->SetFocus();
    combo->DropDown();
    Application().PressKey(VK_DOWN);
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(CityId(), 4);
    // The fixture pointer is cleared so that nothing in the test refers to the freed source again.
    delete citySource;
    citySource = nullptr;
    EXPECT_EQ(combo->ListSource(), nullptr) << "a freed list source is forgotten";
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(LookupCombo, NothingIsWrittenWhereTheRecordCannotChange) {
    // Each setter takes true to block changes and false to lift the block before the next case.
    std::vector<std::pair<const char*, std::function<void(bool)>>> cases = {
        {"read-only combo", [&](bool on) { combo->SetReadOnly(on); }},
        {"read-only key field", [&](bool on) { orders->FieldByName("CityId")->SetReadOnly(on); }},
        {"read-only data set", [&](bool on) { orders->SetReadOnly(on); }},
    };
    combo->SetFocus();
    for (auto& [what, set] : cases) {
        set(true);
        combo->DropDown();
        EXPECT_TRUE(combo->ListVisible()) << what << ": the list still drops down";
        // Down and Return on the open list would choose City 4, but the key stays 3 and the order
        // stays in browse.
        Application().PressKey(VK_DOWN);
        Application().PressKey(VK_RETURN);
        EXPECT_EQ(CityId(), 3) << what;
        EXPECT_EQ(orders->State(), dsBrowse) << what;
        set(false);
    }
}

TEST_F(LookupCombo, TheListClosesWithTheFocusAndWithTheData) {
    // A second combo gives Tab a control to move to; leaving the combo closes the list and takes
    // it off the form.
    auto* other = new TDBLookupComboBox(form);
    other->SetParent(form);
    combo->SetFocus();
    combo->DropDown();
    Application().PressKey(VK_TAB);
    EXPECT_FALSE(combo->ListVisible());
    EXPECT_EQ(combo->List()->Parent(), nullptr);

    combo->SetFocus();
    combo->DropDown();
    // Closing the lookup table closes the list and empties the shown value, and reopening it shows
    // City 3 again; closing the orders closes the list too.
    cities->Close();
    EXPECT_FALSE(combo->ListVisible());
    EXPECT_EQ(combo->Text(), "");
    cities->Open();
    EXPECT_EQ(combo->Text(), "City 3");
    combo->DropDown();
    orders->Close();
    EXPECT_FALSE(combo->ListVisible());
}

// Dropping down reads only the rows it shows, however long the table; near
// its end the window fills upward.
TEST_F(LargeLookup, TheListReadsOnlyTheRowsItShows) {
    // The key is set to 9998 before the counter is reset, so that only the reads made by the
    // drop-down are counted.
    orders->Edit();
    orders->FieldByName("CityId")->SetAsInteger(9998);
    orders->Post();
    cities->RowsRead = 0;
    combo->SetFocus();
    combo->DropDown();
    // Only 9998 to 10000 remain below the key, so the seven rows start at 10000 - 6 = 9994, and
    // City 9998 sits at row 4.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"City 9994", "City 9995", "City 9996", "City 9997", "City 9998",
                                                "City 9999", "City 10000"}));
    EXPECT_EQ(combo->List()->SelectedText(), "City 9998");
    EXPECT_LE(cities->RowsRead, 20);

    // Down moves to 9999 and 10000, and the third Down finds no further row.
    for (int i = 0; i < 3; ++i) Application().PressKey(VK_DOWN);
    EXPECT_EQ(combo->List()->SelectedText(), "City 10000") << "the last row stops the selection";
    // Eight Ups from 10000 reach 9992, two rows above the window, so the rows scroll to 9992 to
    // 9998 with the selection at the top.
    for (int i = 0; i < 8; ++i) Application().PressKey(VK_UP);
    EXPECT_EQ(combo->List()->SelectedText(), "City 9992");
    EXPECT_EQ(combo->List()->Selected(), 0) << "the rows scrolled with the selection";
    EXPECT_EQ(Rows().back(), "City 9998");
    // The limit covers the drop-down and the scrolling together.
    EXPECT_LE(cities->RowsRead, 40);
    Application().PressKey(VK_RETURN);
    EXPECT_EQ(CityId(), 9992);
}

// A fresh combo writes only its bounds and tab order; every other property keeps its default.
TEST(LookupComboStoredForm, AFreshComboWritesOnlyWhatHasNoDefault) {
    RegisterStandardClasses();
    TForm form(nullptr);
    form.SetName("Form1");
    auto* combo = new TDBLookupComboBox(&form);
    combo->SetName("Combo1");
    combo->SetParent(&form);
    EXPECT_NE(WriteComponentText(form).find("object Combo1: TDBLookupComboBox\n    Left = 0\n    Top = 0\n"
                                            "    Width = 145\n    Height = 21\n    TabOrder = 0\n  end"),
              std::string::npos)
        << WriteComponentText(form);
}
