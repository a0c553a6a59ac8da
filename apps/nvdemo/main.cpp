// nvdemo: a record panel bound to an in-memory data set on the headless
// platform. Prints the panel's fields and its stored form.
#include <cstdio>
#include <exception>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/core/FormWriter.h"
#include "framework/db/DataSource.h"
#include "framework/db/FieldDef.h"
#include "framework/db/MemDataSet.h"
#include "record_panel/nvFieldPane.h"

// The data set, source and panel are all created with the form as owner, and only the form is
// deleted at the end; the panel is bound to the source before the data set opens.
int main() {
    try {
        auto* form = new fw::TForm(&fw::Application());
        form->SetName("DemoForm");
        auto* data = new fw::TMemDataSet(form);
        data->SetName("Customers");
        data->FieldDefs()->Add("Code", fw::ftInteger);
        data->FieldDefs()->Add("Name", fw::ftString, 30);
        data->FieldDefs()->Add("Notes", fw::ftMemo);
        // Values follow the FieldDefs order: Code as a long long for ftInteger, Name within its
        // size of 30, Notes for the memo.
        data->AppendRow({1LL, std::string("Ana Código"), std::string("First customer")});
        auto* source = new fw::TDataSource(form);
        source->SetName("CustomerSource");
        source->SetDataSet(data);
        auto* panel = new nv::TnvFieldPane(form);
        panel->SetName("CustomerPane");
        panel->SetParent(form);
        panel->SetDataSource(source);
        form->Show();
        data->Open();
        // Handles the messages queued by showing the form and opening the data set before the
        // panel's field specs are read below.
        fw::Application().ProcessMessages();

        std::printf("Fields of %s:\n", panel->Name().c_str());
        for (int i = 0; i < panel->FieldSpecs()->Count(); ++i) {
            nv::TFieldSpec* spec = panel->FieldSpecs()->Specs(i);
            // %-8s left-aligns each field name in eight columns, so "Code" prints as "Code" plus
            // four spaces before its title.
            std::printf("  %-8s %s\n", spec->FieldName().c_str(), spec->FieldTitle().c_str());
        }
        std::printf("\nStored form:\n%s", fw::WriteComponentText(*form).c_str());
        delete form;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvdemo: %s\n", e.what());
        return 1;
    }
}
