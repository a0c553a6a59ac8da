#pragma once
// A shown form with a record panel and an in-memory data set of three
// fields (Code, Name, Notes) behind a data source.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/StandardClasses.h"
#include "framework/db/DataSource.h"
#include "framework/db/FieldDef.h"
#include "framework/db/MemDataSet.h"
#include "record_panel/nvFieldPane.h"

// A panel that counts its reactions to its data set.
class TCountingPane : public nv::TnvFieldPane {
public:
    using nv::TnvFieldPane::TnvFieldPane;
    int Paints = 0;
    using nv::TnvFieldPane::Canvas;

protected:
    void Paint() override {
        ++Paints;
        nv::TnvFieldPane::Paint();
    }
};

struct PanelFixture : ::testing::Test {
    fw::TForm* form = new fw::TForm(&fw::Application());
    fw::TMemDataSet* data = new fw::TMemDataSet(form);
    fw::TDataSource* source = new fw::TDataSource(form);
    TCountingPane* panel = new TCountingPane(form);

    PanelFixture() {
        fw::RegisterStandardClasses();
        nv::RegisterFieldPaneClasses();
        data->SetName("Data");
        source->SetName("Source");
        panel->SetName("Pane");
        data->FieldDefs()->Add("Code", fw::ftInteger);
        data->FieldDefs()->Add("Name", fw::ftString, 30);
        data->FieldDefs()->Add("Notes", fw::ftMemo);
        source->SetDataSet(data);
        panel->SetParent(form);
        form->Show();
        fw::Application().ProcessMessages();
    }
    ~PanelFixture() override { delete form; }

    std::vector<std::string> SpecNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < panel->FieldSpecs()->Count(); ++i) names.push_back(panel->FieldSpecs()->Specs(i)->FieldName());
        return names;
    }
};
