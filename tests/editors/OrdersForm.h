/*
 * Sets up a shown form with two in-memory tables: cities, counted for reads, and orders, whose
 * lookup field City shows the Name of the city whose Id equals the order's CityId. The constructor
 * fills both tables, attaches the order fields, including the lookup field, before anything opens,
 * then opens cities ahead of orders and shows the form. Tests reach the parts through the public
 * pointers and read the order's key with CityId. The form owns every component, so the destructor
 * deletes only the form.
 */
#pragma once
// A shown form with orders whose lookup field City shows the name of the
// order's city. Cities are numbered 1.. and named "City 1", "City 2", ...
#include <gtest/gtest.h>

#include <string>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/StandardClasses.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/MemDataSet.h"

// A data set that counts the rows its engine copies out, so that a test can
// see how much of it a control reads.
class TCountingDataSet : public fw::TMemDataSet {
public:
    using fw::TMemDataSet::TMemDataSet;
    // Public so that a test can reset it before the reads it wants to count.
    int RowsRead = 0;

protected:
    // One single-row move counts as one row read.
    bool InternalMove(fw::TMove move, fw::TRecordBuffer& row) override {
        ++RowsRead;
        return fw::TMemDataSet::InternalMove(move, row);
    }
    // A jump counts as one read, whatever its distance, so a long skip costs the counter no more
    // than one step.
    int InternalMoveBy(int distance, fw::TRecordBuffer& row) override {
        ++RowsRead;
        return fw::TMemDataSet::InternalMoveBy(distance, row);
    }
};

struct OrdersForm : ::testing::Test {
    fw::TForm* form = new fw::TForm(&fw::Application());
    TCountingDataSet* cities = new TCountingDataSet(form);
    fw::TMemDataSet* orders = new fw::TMemDataSet(form);
    fw::TDataSource* source = new fw::TDataSource(form);
    fw::TField* city = nullptr;

    // Defaults to 20 cities; a larger count tests reading from a long lookup table.
    explicit OrdersForm(int cityCount = 20) {
        fw::RegisterStandardClasses();
        cities->FieldDefs()->Add("Id", fw::ftInteger);
        cities->FieldDefs()->Add("Name", fw::ftString, 20);
        for (long long i = 1; i <= cityCount; ++i) cities->AppendRow({i, "City " + std::to_string(i)});
        orders->FieldDefs()->Add("No", fw::ftInteger);
        orders->FieldDefs()->Add("CityId", fw::ftInteger);
        // Order 100 points at City 3; order 101 has a null key, so it shows no city.
        orders->AppendRow({100LL, 3LL});
        orders->AppendRow({101LL, fw::TVariant()});
        // Each TField gets the form as owner and joins the orders through SetDataSet before the
        // data set opens.
        for (const char* name : {"No", "CityId"}) {
            auto* f = new fw::TField(form);
            f->SetFieldName(name);
            f->SetDataSet(orders);
        }
        // City holds no value of its own: it finds the cities row whose Id equals the order's
        // CityId and shows that row's Name, so its size of 20 matches Name.
        city = new fw::TField(form);
        city->SetFieldName("City");
        city->SetFieldKind(fw::fkLookup);
        city->SetDataType(fw::ftString);
        city->SetSize(20);
        city->SetLookupDataSet(cities);
        city->SetKeyFields("CityId");
        city->SetLookupKeyFields("Id");
        city->SetLookupResultField("Name");
        city->SetDataSet(orders);
        source->SetDataSet(orders);
        // The lookup table is opened first, so City can be resolved as soon as the orders open.
        cities->Open();
        orders->Open();
        // At 400 by 300 the form holds a combo's dropped-down list, which needs 41 + 93 = 134
        // pixels of height.
        form->SetBounds(0, 0, 400, 300);
        form->Show();
        fw::Application().ProcessMessages();
    }
    ~OrdersForm() override { delete form; }

    int CityId() const { return orders->FieldByName("CityId")->AsInteger(); }
};
