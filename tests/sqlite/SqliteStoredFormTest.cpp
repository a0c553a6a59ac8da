// A form stored as text declares SQLite data sets, persistent fields and a
// lookup field; reading it opens the data sets with those fields.
#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/Form.h"
#include "framework/controls/StandardClasses.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"

using namespace fw;

namespace {

// NV_SAMPLE_DB is joined to the quotes by literal concatenation. Both data sets are stored active
// and read-only. Orders declares only two fields: a hidden customer_id and a lookup on customers.
std::string FormText() {
    std::string db = "'" NV_SAMPLE_DB "'";
    return "object OrderForm: TForm\n"
           "  object Customers: TSqliteDataSet\n"
           "    DatabaseName = " + db + "\n"
           "    TableName = 'customers'\n"
           "    ReadOnly = True\n"
           "    Active = True\n"
           "  end\n"
           "  object Orders: TSqliteDataSet\n"
           "    DatabaseName = " + db + "\n"
           "    TableName = 'orders'\n"
           "    ReadOnly = True\n"
           "    Active = True\n"
           "  end\n"
           "  object OrdersCustomerId: TField\n"
           "    DataSet = Orders\n"
           "    FieldName = 'customer_id'\n"
           "    Visible = False\n"
           "  end\n"
           "  object OrdersCustomer: TField\n"
           "    DataSet = Orders\n"
           "    FieldName = 'customer'\n"
           "    FieldKind = fkLookup\n"
           "    DataType = ftString\n"
           "    Size = 40\n"
           "    DisplayLabel = 'Customer'\n"
           "    LookupDataSet = Customers\n"
           "    KeyFields = 'customer_id'\n"
           "    LookupKeyFields = 'id'\n"
           "    LookupResultField = 'name'\n"
           "  end\n"
           "end\n";
}

TEST(SqliteStoredForm, ReadingOpensTheDataSetsWithTheirDeclaredFields) {
    // The classes named in the text are registered before it is read.
    RegisterStandardClasses();
    std::unique_ptr<TComponent> form(ReadComponentText(FormText(), nullptr));
    auto* orders = dynamic_cast<TSqliteDataSet*>(form->FindComponent("Orders"));
    ASSERT_NE(orders, nullptr);
    EXPECT_TRUE(orders->Active());
    EXPECT_FALSE(orders->DefaultFields());
    // Orders has exactly its two declared fields; no default field is added for the other columns.
    ASSERT_EQ(orders->FieldCount(), 2);
    TField* customer = orders->FieldByName("customer");
    EXPECT_EQ(customer->DisplayLabel(), "Customer");
    EXPECT_EQ(customer->AsString(), "Rita Gomes"); // order 1 belongs to customer 18
    EXPECT_FALSE(orders->FieldByName("customer_id")->Visible());

    // Writing the read form and reading that text back must write the same text again.
    std::unique_ptr<TComponent> again(ReadComponentText(WriteComponentText(*form), nullptr));
    EXPECT_EQ(WriteComponentText(*again), WriteComponentText(*form));
}

} // namespace
