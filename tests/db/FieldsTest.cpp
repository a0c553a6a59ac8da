// Fields of a data set: dynamic and persistent fields at open and close,
// names, display widths and the conversion of typed text.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"

using namespace fw;

namespace {

// people is owned by form. Id is required through the fourth argument, Name holds up to 20
// characters, and one row is added.
struct People : ::testing::Test {
    TComponent form{nullptr};
    TMemDataSet* people = new TMemDataSet(&form);

    void SetUp() override {
        people->FieldDefs()->Add("Id", ftInteger, 0, true);
        people->FieldDefs()->Add("Name", ftString, 20);
        people->FieldDefs()->Add("Born", ftDate);
        people->AppendRow({1LL, std::string("Ann"), std::string("1990-04-01")});
    }

    // The field is owned by form and bound to people by name. With the default ftUnknown type,
    // opening takes the type from the definition.
    TField* Persistent(const char* name, TFieldType type = ftUnknown) {
        auto* f = new TField(&form);
        f->SetFieldName(name);
        f->SetDataType(type);
        f->SetDataSet(people);
        return f;
    }
};

// Dynamic fields are owned by the data set and follow its definitions in order. FieldByName
// matches "id" to Id regardless of case. Closing drops them all.
TEST_F(People, OpenWithoutPersistentFieldsMakesOneDynamicFieldPerDefinition) {
    people->Open();
    ASSERT_EQ(people->FieldCount(), 3);
    EXPECT_TRUE(people->DefaultFields());
    TField* name = people->Fields()->Fields(1);
    EXPECT_EQ(name->FieldName(), "Name");
    EXPECT_EQ(name->DataType(), ftString);
    EXPECT_EQ(name->Size(), 20);
    EXPECT_EQ(name->Owner(), people);
    EXPECT_TRUE(people->FieldByName("id")->Required());
    EXPECT_EQ(name->AsString(), "Ann");

    people->Close();
    EXPECT_EQ(people->FieldCount(), 0);
    EXPECT_EQ(people->FindField("Name"), nullptr);
}

// Once any persistent field exists, opening makes no dynamic fields, so Born is absent. "NAME"
// binds to the Name definition regardless of case. Closing keeps the field but empties it, and
// reopening refills it.
TEST_F(People, PersistentFieldsAreBoundByNameAndSurviveClosing) {
    TField* name = Persistent("NAME");
    people->Open();
    EXPECT_FALSE(people->DefaultFields());
    ASSERT_EQ(people->FieldCount(), 1);
    EXPECT_EQ(name->DataType(), ftString); // taken from the definition
    EXPECT_EQ(name->Size(), 20);
    EXPECT_EQ(name->AsString(), "Ann");
    EXPECT_EQ(people->FindField("Born"), nullptr);

    people->Close();
    EXPECT_EQ(people->FieldByName("Name"), name);
    EXPECT_TRUE(name->IsNull());
    people->Open();
    EXPECT_EQ(name->AsString(), "Ann");
}

// Each case must fail the open with its message and leave the data set closed. Deleting the field
// afterwards leaves no fields, so the next case starts clean.
TEST_F(People, PersistentFieldsThatDoNotFitKeepTheDataSetClosed) {
    struct Case { const char* name; TFieldType type; const char* message; };
    const Case cases[] = {
        {"Nope", ftString, "Field 'Nope' not found"},
        {"Name", ftInteger, "Type mismatch for field 'Name', expecting: Integer actual: String"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TField* f = Persistent(c.name, c.type);
        try {
            people->Open();
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(people->Active());
        delete f;
        EXPECT_EQ(people->FieldCount(), 0);
    }
}

// FindField returns null for an unknown name, while FieldByName throws and names the field.
TEST_F(People, FieldByNameNamesTheMissingField) {
    people->Open();
    EXPECT_EQ(people->FindField("Age"), nullptr);
    try {
        people->FieldByName("Age");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'Age' not found");
    }
}

// Both changes are refused while open, and the field count stays 1.
TEST_F(People, FieldsCannotChangeDataSetWhileItIsOpen) {
    TField* name = Persistent("Name");
    people->Open();
    EXPECT_THROW(name->SetDataSet(nullptr), EDatabaseError);
    EXPECT_THROW(name->SetFieldName("Other"), EDatabaseError);
    EXPECT_EQ(people->FieldCount(), 1);
}

// form holds people and two fields, 3 components. Deleting people frees both fields and removes
// them from form's list, so form does not free them again.
TEST_F(People, FreeingTheDataSetFreesItsPersistentFieldsOnce) {
    Persistent("Id");
    Persistent("Name");
    people->Open();
    EXPECT_EQ(form.ComponentCount(), 3);
    delete people;
    EXPECT_EQ(form.ComponentCount(), 0);
}

TEST_F(People, DisplayLabelFallsBackToTheFieldName) {
    TField* name = Persistent("Name");
    EXPECT_EQ(name->DisplayLabel(), "Name");
    name->SetDisplayLabel("Full name");
    EXPECT_EQ(name->DisplayLabel(), "Full name");
}

// String types take their width from the size; other types have a fixed width, and BCD ignores its
// size of 2. Once SetDisplayWidth is called, its value wins for every type.
TEST(FieldDisplayWidth, DefaultsByTypeUntilSet) {
    struct Case { TFieldType type; int size; int width; };
    const Case cases[] = {
        {ftString, 25, 25}, {ftWideString, 7, 7}, {ftSmallint, 0, 6}, {ftWord, 0, 6},
        {ftInteger, 0, 11}, {ftAutoInc, 0, 11}, {ftLargeint, 0, 15}, {ftBoolean, 0, 5},
        {ftFloat, 0, 10}, {ftCurrency, 0, 10}, {ftBCD, 2, 10}, {ftDate, 0, 10},
        {ftTime, 0, 8}, {ftDateTime, 0, 19}, {ftMemo, 0, 10}, {ftBlob, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FieldTypeName(c.type));
        TField f(nullptr);
        f.SetDataType(c.type);
        f.SetSize(c.size);
        EXPECT_EQ(f.DisplayWidth(), c.width);
        f.SetDisplayWidth(3);
        EXPECT_EQ(f.DisplayWidth(), 3);
    }
}

// One field of the given type on a one-row data set, in the edit state.
struct OneField {
    TMemDataSet data{nullptr};
    TField* field;
    // One null row, opened and put into edit, so SetText is allowed at once.
    OneField(TFieldType type, int size) {
        data.FieldDefs()->Add("Value", type, size);
        data.AppendRow({TVariant()});
        data.Open();
        data.Edit();
        field = data.FieldByName("Value");
    }
};

// Each case gives the typed text, Text after storing and DisplayText. For example, currency
// "3.456" keeps 3.456 as text but displays 3.46, BCD with size 3 displays 1.500, and "yes" becomes
// True. Empty text always stores null.
TEST(FieldText, TypedTextIsStoredInTheFieldsType) {
    struct Case { TFieldType type; int size; const char* typed; const char* text; const char* display; };
    const Case cases[] = {
        {ftInteger, 0, " 42 ", "42", "42"},
        {ftLargeint, 0, "-9000000000", "-9000000000", "-9000000000"},
        {ftFloat, 0, "2.50", "2.5", "2.5"},
        {ftCurrency, 0, "3.456", "3.456", "3.46"},
        {ftBCD, 3, "1.5", "1.5", "1.500"},
        {ftBoolean, 0, "yes", "True", "True"},
        {ftDate, 0, "2024-2-29", "2024-02-29", "2024-02-29"},
        {ftTime, 0, "7:05", "07:05:00", "07:05:00"},
        {ftDateTime, 0, "2024-02-29T13:05", "2024-02-29 13:05:00", "2024-02-29 13:05:00"},
        {ftString, 5, "ação!", "ação!", "ação!"},
        {ftMemo, 0, "two\nlines", "two\nlines", "two\nlines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OneField one(c.type, c.size);
        one.field->SetText(c.typed);
        EXPECT_EQ(one.field->Text(), c.text);
        EXPECT_EQ(one.field->DisplayText(), c.display);
        one.field->SetText("");
        EXPECT_TRUE(one.field->IsNull());
    }
}

// Text that cannot be parsed raises EConvertError; text that parses but is out of range, too long
// or binary raises EDatabaseError, and convert says which to expect. The EConvertError handler
// comes first, so it is taken even if that type also derives from EDatabaseError. Either way the
// field stays null and the data set unmodified.
TEST(FieldText, BadTextIsRefusedAndTheValueKept) {
    struct Case { TFieldType type; int size; const char* typed; const char* message; bool convert; };
    const Case cases[] = {
        {ftInteger, 0, "12x", "'12x' is not a valid integer value", true},
        {ftInteger, 0, "1.5", "'1.5' is not a valid integer value", true},
        {ftFloat, 0, "1,5", "'1,5' is not a valid floating point value", true},
        {ftFloat, 0, "nan", "'nan' is not a valid floating point value", true},
        {ftBoolean, 0, "maybe", "'maybe' is not a valid boolean value", true},
        {ftDate, 0, "2023-02-29", "'2023-02-29' is not a valid date", true},
        {ftTime, 0, "24:00", "'24:00' is not a valid time", true},
        {ftDateTime, 0, "2024-02-29 25:00", "'2024-02-29 25:00' is not a valid date and time", true},
        {ftSmallint, 0, "40000",
         "40000 is not a valid value for field 'Value'. The allowed range is -32768 to 32767", false},
        {ftWord, 0, "-1", "-1 is not a valid value for field 'Value'. The allowed range is 0 to 65535", false},
        {ftInteger, 0, "5000000001",
         "5000000001 is not a valid value for field 'Value'. The allowed range is -2147483648 to 2147483647", false},
        {ftString, 3, "abcd", "Value of field 'Value' is 4 characters long; at most 3 fit", false},
        {ftBlob, 0, "x", "Field 'Value' holds binary data and cannot be edited as text", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OneField one(c.type, c.size);
        try {
            one.field->SetText(c.typed);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(c.convert);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(c.convert);
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(one.field->IsNull());
        EXPECT_FALSE(one.data.Modified());
    }
}

// A string field holding "17" reads as integer and float; "abc" fails as integer. A float holding
// 3 reads as "3" and, being nonzero, as true.
TEST(FieldText, ValuesReadAsOtherTypes) {
    OneField one(ftString, 10);
    one.field->SetAsString("17");
    EXPECT_EQ(one.field->AsInteger(), 17);
    EXPECT_DOUBLE_EQ(one.field->AsFloat(), 17.0);
    one.field->SetAsString("abc");
    EXPECT_THROW(one.field->AsInteger(), EConvertError);

    OneField number(ftFloat, 0);
    number.field->SetAsInteger(3);
    EXPECT_EQ(number.field->AsString(), "3");
    EXPECT_TRUE(number.field->AsBoolean());
}

} // namespace
