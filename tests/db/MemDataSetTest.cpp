// Navigation and editing on the in-memory data set, and lookup fields.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"

using namespace fw;

namespace {

struct Items : ::testing::Test {
    TMemDataSet data{nullptr};

    // Four rows whose Id is left null for the auto-increment; Name is required.
    void SetUp() override {
        data.FieldDefs()->Add("Id", ftAutoInc);
        data.FieldDefs()->Add("Name", ftString, 20, true);
        for (const char* n : {"Ann", "Bob", "Cid", "Dee"}) data.AppendRow({TVariant(), std::string(n)});
        data.Open();
    }
    std::string Name() { return data.FieldByName("Name")->AsString(); }
    // Walks from First until Eof, leaving the cursor past the last record, with a trailing space
    // after each name.
    std::string Names() {
        std::string all;
        for (data.First(); !data.Eof(); data.Next()) all += Name() + " ";
        return all;
    }
};

// The steps run in order on one data set, and each returns how far it moved. At record 4,
// MoveBy(1) moves 0 and keeps Eof. From 3, MoveBy(-5) stops after -2 at record 1 with Bof. From 1,
// MoveBy(10) stops after 3 at record 4 with Eof.
TEST_F(Items, NavigationKeepsRecNoBofAndEofTrue) {
    struct Step { const char* what; std::function<int(TDataSet&)> move; int moved; int recNo; bool bof, eof; };
    const Step steps[] = {
        {"open", [](TDataSet&) { return 0; }, 0, 1, true, false},
        {"next", [](TDataSet& d) { d.Next(); return 1; }, 1, 2, false, false},
        {"last", [](TDataSet& d) { d.Last(); return 0; }, 0, 4, false, true},
        {"next past the end", [](TDataSet& d) { return d.MoveBy(1); }, 0, 4, false, true},
        {"prior", [](TDataSet& d) { return d.MoveBy(-1); }, -1, 3, false, false},
        {"back by 5", [](TDataSet& d) { return d.MoveBy(-5); }, -2, 1, true, false},
        {"on by 10", [](TDataSet& d) { return d.MoveBy(10); }, 3, 4, false, true},
        {"record 2", [](TDataSet& d) { d.SetRecNo(2); return 0; }, 0, 2, false, false},
        {"first", [](TDataSet& d) { d.First(); return 0; }, 0, 1, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.move(data), s.moved);
        EXPECT_EQ(data.RecNo(), s.recNo);
        EXPECT_EQ(data.Bof(), s.bof);
        EXPECT_EQ(data.Eof(), s.eof);
    }
    EXPECT_EQ(data.RecordCount(), 4);
}

// A case-sensitive miss leaves the cursor on record 4. Case-insensitive and partial matches move
// it. Id is matched against the string "4". Lookup reads Ann for Id 1 without leaving Dee.
TEST_F(Items, LocateMovesOnlyWhenFound) {
    data.Last();
    EXPECT_FALSE(data.Locate("Name", std::string("bob")));
    EXPECT_EQ(data.RecNo(), 4);
    EXPECT_TRUE(data.Locate("Name", std::string("bob"), {loCaseInsensitive}));
    EXPECT_EQ(data.RecNo(), 2);
    EXPECT_TRUE(data.Locate("Name", std::string("Ci"), {loPartialKey}));
    EXPECT_EQ(Name(), "Cid");
    EXPECT_TRUE(data.Locate("Id", std::string("4")));
    EXPECT_EQ(Name(), "Dee");
    EXPECT_EQ(data.Lookup("Id", {1LL}, "Name"), TVariant(std::string("Ann")));
    EXPECT_EQ(Name(), "Dee");
}

// Cancel restores Bob. A posted change survives closing and reopening.
TEST_F(Items, EditPostAndCancel) {
    data.Next();
    data.Edit();
    data.FieldByName("Name")->SetText("Bobby");
    EXPECT_TRUE(data.Modified());
    data.Cancel();
    EXPECT_EQ(Name(), "Bob");

    data.Edit();
    data.FieldByName("Name")->SetText("Bobby");
    data.Post();
    EXPECT_EQ(data.State(), dsBrowse);
    data.Close();
    data.Open();
    EXPECT_EQ(Names(), "Ann Bobby Cid Dee ");
}

// Inserting at record 2 puts Eve there with the next Id, 5. Append goes to the end, record 6.
// Deleting the first record makes Eve current, and deleting the last makes Dee current.
TEST_F(Items, InsertAppendAndDelete) {
    data.SetRecNo(2);
    data.Insert();
    EXPECT_EQ(data.State(), dsInsert);
    EXPECT_TRUE(data.FieldByName("Name")->IsNull());
    data.FieldByName("Name")->SetText("Eve");
    data.Post();
    EXPECT_EQ(data.RecNo(), 2);
    EXPECT_EQ(data.FieldByName("Id")->AsInteger(), 5);

    data.Append();
    data.FieldByName("Name")->SetText("Fay");
    data.Post();
    EXPECT_EQ(data.RecNo(), 6);

    data.Insert();
    data.Cancel();
    EXPECT_EQ(Name(), "Fay");

    data.SetRecNo(1);
    data.Delete();
    EXPECT_EQ(Name(), "Eve");
    data.Last();
    data.Delete();
    EXPECT_EQ(Name(), "Dee");
    EXPECT_EQ(Names(), "Eve Bob Cid Dee ");
}

// The required Name stops the post, but the insert state and the Id of 50 remain. Next posts too
// and fails the same way. Once Name is set, the post adds a fifth row.
TEST_F(Items, FailedPostKeepsTheInsertAndItsValues) {
    data.Append();
    data.FieldByName("Id")->SetAsInteger(50);
    try {
        data.Post();
        FAIL() << "posted";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'Name' must have a value");
    }
    EXPECT_EQ(data.State(), dsInsert);
    EXPECT_EQ(data.FieldByName("Id")->AsInteger(), 50);
    EXPECT_THROW(data.Next(), EDatabaseError); // scrolling posts, and fails the same way
    data.FieldByName("Name")->SetText("Gus");
    data.Post();
    EXPECT_EQ(data.RecordCount(), 5);
}

// In browse, values cannot be set. ReadOnly is set while closed; after reopening, Edit and Delete
// both throw and the state stays browse.
TEST_F(Items, ValuesChangeOnlyInEditStatesOfModifiableDataSets) {
    EXPECT_THROW(data.FieldByName("Name")->SetText("x"), EDatabaseError);
    data.Close();
    data.SetReadOnly(true);
    data.Open();
    EXPECT_FALSE(data.CanModify());
    EXPECT_THROW(data.Edit(), EDatabaseError);
    EXPECT_THROW(data.Delete(), EDatabaseError);
    EXPECT_EQ(data.State(), dsBrowse);
}

// An empty open data set has Bof and Eof both true and RecNo 0. Edit falls into insert, Cancel
// leaves it empty, and Delete throws.
TEST(MemDataSetEmpty, EditOnAnEmptyDataSetInserts) {
    TMemDataSet data(nullptr);
    data.FieldDefs()->Add("Name", ftString, 10);
    data.Open();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.Bof() && data.Eof());
    EXPECT_EQ(data.RecNo(), 0);
    data.Edit();
    EXPECT_EQ(data.State(), dsInsert);
    data.Cancel();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_THROW(data.Delete(), EDatabaseError);
}

// Orders show their customer's name through a lookup field.
struct Orders : ::testing::Test {
    TComponent form{nullptr};
    TMemDataSet* customers = new TMemDataSet(&form);
    TMemDataSet* orders = new TMemDataSet(&form);
    TField* customer = nullptr;

    // customers is opened first, and orders gets persistent No and CustomerId fields plus a lookup
    // field. That field matches CustomerId to customers' Id and shows Name. The second order has a
    // null key.
    void SetUp() override {
        customers->FieldDefs()->Add("Id", ftInteger);
        customers->FieldDefs()->Add("Name", ftString, 20);
        customers->AppendRow({1LL, std::string("Ann")});
        customers->AppendRow({2LL, std::string("Bob")});
        customers->Open();
        orders->FieldDefs()->Add("No", ftInteger);
        orders->FieldDefs()->Add("CustomerId", ftInteger);
        orders->AppendRow({100LL, 2LL});
        orders->AppendRow({101LL, TVariant()});
        for (const char* name : {"No", "CustomerId"}) {
            auto* f = new TField(&form);
            f->SetFieldName(name);
            f->SetDataSet(orders);
        }
        customer = new TField(&form);
        customer->SetFieldName("Customer");
        customer->SetFieldKind(fkLookup);
        customer->SetDataType(ftString);
        customer->SetSize(20);
        customer->SetLookupDataSet(customers);
        customer->SetKeyFields("CustomerId");
        customer->SetLookupKeyFields("Id");
        customer->SetLookupResultField("Name");
        customer->SetDataSet(orders);
        orders->Open();
    }
};

// Order 100 has key 2 and shows Bob, while the customers cursor stays on Ann. The next order's
// null key gives a null lookup.
TEST_F(Orders, LookupFieldShowsTheReferencedValue) {
    EXPECT_EQ(customer->AsString(), "Bob");
    EXPECT_EQ(customers->FieldByName("Name")->AsString(), "Ann"); // the lookup does not move
    orders->Next();
    EXPECT_TRUE(customer->IsNull());
}

// Setting the shown name finds Ann and writes her key, 1. An unknown name throws and keeps the
// key. Clear nulls the key.
TEST_F(Orders, SettingALookupFieldSetsItsKeys) {
    orders->Edit();
    customer->SetAsString("Ann");
    EXPECT_EQ(orders->FieldByName("CustomerId")->AsInteger(), 1);
    EXPECT_EQ(customer->AsString(), "Ann");
    EXPECT_THROW(customer->SetAsString("Zed"), EDatabaseError);
    EXPECT_EQ(orders->FieldByName("CustomerId")->AsInteger(), 1);
    customer->Clear();
    EXPECT_TRUE(orders->FieldByName("CustomerId")->IsNull());
}

// Freeing the lookup data set clears the field's reference, and the field reads as null.
TEST_F(Orders, FreedLookupDataSetLeavesTheFieldEmpty) {
    delete customers;
    EXPECT_EQ(customer->LookupDataSet(), nullptr);
    EXPECT_TRUE(customer->IsNull());
}

} // namespace
