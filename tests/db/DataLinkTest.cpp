// Data links follow their data source and data set: ActiveChanged at every
// change of the active state and never otherwise; a field link shows and
// writes its field.
#include <functional>

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/FieldDataLink.h"
#include "framework/db/MemDataSet.h"

using namespace fw;

namespace {

// Counts every ActiveChanged call and records Active() as seen inside the call. The tests can then
// check that the new state is already in place when the notification arrives.
class CountingLink : public TDataLink {
public:
    int changes = 0;
    bool lastSeen = false;

protected:
    void ActiveChanged() override {
        ++changes;
        lastSeen = Active();
    }
};

// Two data sets A and B (with one row each), a source on each, and a link.
struct World {
    TComponent form{nullptr};
    // Members are initialized in declaration order, so form exists before Make hands its address
    // to each new data set.
    TMemDataSet* a = Make("A");
    TMemDataSet* b = Make("B");
    // Both sources are owned by form, yet some cases delete them directly.
    TDataSource* sa = new TDataSource(&form);
    TDataSource* sb = new TDataSource(&form);
    // Declared last, so the link is destroyed before form frees the sources and data sets.
    CountingLink link;

    World() {
        sa->SetDataSet(a);
        sb->SetDataSet(b);
    }
    TMemDataSet* Make(const char* name) {
        auto* ds = new TMemDataSet(&form);
        ds->SetName(name);
        ds->FieldDefs()->Add("Id", ftInteger);
        ds->AppendRow({1LL});
        return ds;
    }
    // Spells out when a link should be active: a source is set and enabled, and its data set
    // exists and is open.
    bool Reachable() const {
        TDataSource* s = link.DataSource();
        return s && s->Enabled() && s->DataSet() && s->DataSet()->Active();
    }
};

// Each case starts from a fresh World, runs its setup, zeroes the counter so setup notifications
// are not counted, then acts. Moving an active link from sa to an open sb counts 2: one for going
// inactive, one for going active again. Opening A behind a disabled source counts 0, because the
// link stays unreachable.
TEST(DataLinkActiveChanged, FiresOncePerRealChangeAndNeverOtherwise) {
    using Step = std::function<void(World&)>;
    struct Case { const char* what; Step setup; Step act; int changes; };
    auto openA = [](World& w) { w.a->Open(); };
    auto linkA = [](World& w) { w.link.SetDataSource(w.sa); };
    auto both = [&](World& w) { openA(w); linkA(w); };
    const Case cases[] = {
        {"link to the source of an open data set", openA, linkA, 1},
        {"link to the source of a closed data set", nullptr, linkA, 0},
        {"link to the same source again", both, linkA, 0},
        {"open the data set", linkA, openA, 1},
        {"open it twice", linkA, [](World& w) { w.a->Open(); w.a->Open(); }, 1},
        {"close the data set", both, [](World& w) { w.a->Close(); }, 1},
        {"close a closed data set", linkA, [](World& w) { w.a->Close(); }, 0},
        {"edit, post, scroll", both, [](World& w) { w.a->Edit(); w.a->Post(); w.a->Next(); }, 0},
        {"clear the link's source", both, [](World& w) { w.link.SetDataSource(nullptr); }, 1},
        {"move the link between two open data sets' sources", both,
         [](World& w) { w.b->Open(); w.link.SetDataSource(w.sb); }, 2},
        {"move the link between two closed data sets' sources", linkA,
         [](World& w) { w.link.SetDataSource(w.sb); }, 0},
        {"give the source a closed data set", both, [](World& w) { w.sa->SetDataSet(w.b); }, 1},
        {"give the source another open data set", both,
         [](World& w) { w.b->Open(); w.sa->SetDataSet(w.b); }, 2},
        {"give the source no data set", both, [](World& w) { w.sa->SetDataSet(nullptr); }, 1},
        {"disable the source", both, [](World& w) { w.sa->SetEnabled(false); }, 1},
        {"disable and enable the source", both,
         [](World& w) { w.sa->SetEnabled(false); w.sa->SetEnabled(true); }, 2},
        {"disable the source of a closed data set", linkA, [](World& w) { w.sa->SetEnabled(false); }, 0},
        {"open the data set of a disabled source", [](World& w) { w.sa->SetEnabled(false); w.link.SetDataSource(w.sa); },
         openA, 0},
        {"free the source", both, [](World& w) { delete w.sa; }, 1},
        {"free the source of a closed data set", linkA, [](World& w) { delete w.sa; }, 0},
        {"free the open data set", both, [](World& w) { delete w.a; }, 1},
        {"free the closed data set", linkA, [](World& w) { delete w.a; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        if (c.setup) c.setup(w);
        // Reset after setup, so only the act's notifications are compared.
        w.link.changes = 0;
        c.act(w);
        EXPECT_EQ(w.link.changes, c.changes);
        // Whatever the count, the link's state must agree with what is reachable.
        EXPECT_EQ(w.link.Active(), w.Reachable());
        // lastSeen is only meaningful when at least one notification came.
        if (c.changes > 0) {
            EXPECT_EQ(w.link.lastSeen, w.link.Active());
        }
    }
}

// Deleting the open data set detaches it from its source and leaves the source inactive. Deleting
// the source then leaves the link with neither a source nor a data set.
TEST(DataLinkActiveChanged, FreedSourceAndDataSetAreForgotten) {
    World w;
    w.a->Open();
    w.link.SetDataSource(w.sa);
    delete w.a;
    EXPECT_EQ(w.sa->DataSet(), nullptr);
    EXPECT_EQ(w.sa->State(), dsInactive);
    delete w.sa;
    EXPECT_EQ(w.link.DataSource(), nullptr);
    EXPECT_EQ(w.link.DataSet(), nullptr);
}

// A control's side of a field link: the text it shows, and what the person
// has typed but not yet written.
struct EditControl {
    TFieldDataLink link;
    std::string shown;
    std::string typed;
    int dataChanges = 0;

    explicit EditControl(TDataSource* source, const char* field) {
        // Refreshes the shown text from the field, or empties it when the link has no field, for
        // example after the data set closes.
        link.OnDataChange = TNotifyEvent([this](TObject*) {
            ++dataChanges;
            shown = link.Field() ? link.Field()->Text() : "";
        });
        // Writes what was typed into the field. The post tests show this runs when the data set
        // posts or scrolls.
        link.OnUpdateData = TNotifyEvent([this](TObject*) { link.Field()->SetText(typed); });
        // The field name is set before the source, so the field is resolved as soon as the
        // source's data set is open.
        link.SetFieldName(field);
        link.SetDataSource(source);
    }
    // Edit must succeed first; it puts the data set into the edit state. Modified then marks the
    // typed text as not yet written.
    void Type(const std::string& text) {
        ASSERT_TRUE(link.Edit());
        typed = text;
        link.Modified();
    }
};

// Neither the data set nor the source has an owner. Members are destroyed in reverse, so the
// source goes before the data set.
struct Bound : ::testing::Test {
    TMemDataSet data{nullptr};
    TDataSource source{nullptr};

    void SetUp() override {
        data.FieldDefs()->Add("Id", ftInteger);
        data.FieldDefs()->Add("Qty", ftInteger);
        data.AppendRow({1LL, 10LL});
        data.AppendRow({2LL, 20LL});
        source.SetDataSet(&data);
    }
};

// The field is null while the data set is closed, and the shown text empties on close.
TEST_F(Bound, FieldLinkShowsTheCurrentRecordAndForgetsClosedFields) {
    EditControl qty(&source, "Qty");
    EXPECT_EQ(qty.link.Field(), nullptr);
    data.Open();
    ASSERT_EQ(qty.link.Field(), data.FieldByName("Qty"));
    EXPECT_EQ(qty.shown, "10");
    data.Next();
    EXPECT_EQ(qty.shown, "20");
    data.Close();
    EXPECT_EQ(qty.link.Field(), nullptr);
    EXPECT_EQ(qty.shown, "");
}

// Post pulls the typed text through OnUpdateData, the data change then refreshes the shown text,
// and the link is no longer modified.
TEST_F(Bound, PendingEditsReachTheFieldsAtPost) {
    data.Open();
    EditControl qty(&source, "Qty");
    qty.Type("15");
    EXPECT_EQ(data.State(), dsEdit);
    data.Post();
    EXPECT_EQ(data.FieldByName("Qty")->AsInteger(), 15);
    EXPECT_EQ(qty.shown, "15");
    EXPECT_FALSE(qty.link.IsModified());
}

// Next posts the pending edit and leaves the browse state; returning to the first record shows the
// stored 11.
TEST_F(Bound, ScrollingPostsPendingEdits) {
    data.Open();
    EditControl qty(&source, "Qty");
    qty.Type("11");
    data.Next();
    EXPECT_EQ(data.State(), dsBrowse);
    data.First();
    EXPECT_EQ(data.FieldByName("Qty")->AsInteger(), 11);
}

// Id is written first and keeps 7, while "many" fails to convert. The post throws, the edit state
// stays, and both the typed text and the modified flag are kept. Next also tries to post, throws,
// and does not move. Retyping 12 lets the post succeed.
TEST_F(Bound, BadTextStopsThePostAndKeepsEverythingTyped) {
    data.Open();
    EditControl id(&source, "Id");
    EditControl qty(&source, "Qty");
    id.Type("7");
    qty.Type("many");
    EXPECT_THROW(data.Post(), EConvertError);
    EXPECT_EQ(data.State(), dsEdit);
    EXPECT_TRUE(qty.link.IsModified());
    EXPECT_EQ(qty.typed, "many");
    EXPECT_EQ(data.FieldByName("Id")->AsInteger(), 7);
    EXPECT_THROW(data.Next(), EConvertError);
    EXPECT_EQ(data.RecNo(), 1);
    qty.Type("12");
    data.Post();
    EXPECT_EQ(data.FieldByName("Qty")->AsInteger(), 12);
}

// A read-only field makes the link refuse Edit. With AutoEdit off, a writable field's link refuses
// it too. In neither case does the data set leave browse.
TEST_F(Bound, ReadOnlyFieldOrLinkDoesNotEdit) {
    data.Open();
    EditControl qty(&source, "Qty");
    data.FieldByName("Qty")->SetReadOnly(true);
    EXPECT_FALSE(qty.link.CanModify());
    EXPECT_FALSE(qty.link.Edit());
    EXPECT_EQ(data.State(), dsBrowse);
    source.SetAutoEdit(false);
    EditControl id(&source, "Id");
    EXPECT_FALSE(id.link.Edit());
    EXPECT_EQ(data.State(), dsBrowse);
}

// The persistent field is owned by form, not by the data set. Deleting it clears the link's field.
TEST_F(Bound, FreedPersistentFieldIsNotReachedThroughTheLink) {
    TComponent form(nullptr);
    auto* qtyField = new TField(&form);
    qtyField->SetFieldName("Qty");
    qtyField->SetDataSet(&data);
    data.Open();
    EditControl qty(&source, "Qty");
    ASSERT_EQ(qty.link.Field(), qtyField);
    delete qtyField;
    EXPECT_EQ(qty.link.Field(), nullptr);
}

} // namespace
