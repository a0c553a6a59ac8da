/*
 * Builds nvrecord's form around one SQLite table. The constructor picks the table, declares a
 * persistent field per column plus a lookup field for each foreign key column, binds the panel and
 * shows the form. GoTo then positions the data set, and Title and Describe read the data set and
 * the panel's field specs back as text. Every data set, source, field and panel is created with
 * form_ as owner, and the destructor deletes form_ alone.
 */
#include "apps/nvrecord/RecordForm.h"

#include <algorithm>

#include "framework/controls/Application.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBLookupComboBox.h"
#include "framework/controls/DBMemo.h"
#include "framework/controls/Form.h"
#include "framework/core/Exception.h"
#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/SqliteDataSet.h"
#include "lookup_combo/nvDBLookupDlg.h"
#include "record_panel/nvFieldPane.h"

using namespace fw;

// Members initialize in their declared order, which puts form_ before data_ and panel_, the two
// that take it as owner.
TRecordForm::TRecordForm(const TRecordOptions& options)
    : options_(options), form_(new TForm(&Application())), data_(new TSqliteDataSet(form_)),
      panel_(new nv::TnvFieldPane(form_)) {
    // A constructor that throws never runs its destructor, so the catch below deletes the form
    // itself before rethrowing.
    try {
        data_->SetDatabaseName(options.database);
        std::string table = options.table;
        if (table.empty()) {
            std::vector<std::string> tables = data_->TableNames();
            if (tables.empty()) throw EDatabaseError("'" + options.database + "' has no tables");
            table = tables.front();
        }
        data_->SetTableName(table);
        // DeclareFields opens and closes data_ to read the schema, so the table name must be set
        // first and data_ must be closed again before the Open below.
        DeclareFields();
        auto* source = new TDataSource(form_);
        source->SetDataSet(data_);
        panel_->SetParent(form_);
        panel_->SetBounds(0, 0, options.width, 400);
        // The form is 20 wider and 40 taller than the panel: --width 640 gives a 640 x 400 panel
        // on a 660 x 440 form.
        form_->SetBounds(0, 0, options.width + 20, 440);
        data_->Open();
        panel_->SetDataSource(source);
        form_->Show();
        Application().ProcessMessages();
    } catch (...) {
        delete form_;
        throw;
    }
}

TRecordForm::~TRecordForm() { delete form_; }

// --- Fields ---

// The referenced table, open for reading; shared by the keys that refer to it.
TSqliteDataSet* TRecordForm::OpenLookup(const std::string& table) {
    for (int i = 0; i < form_->ComponentCount(); ++i)
        if (auto* ds = dynamic_cast<TSqliteDataSet*>(form_->Components(i)); ds && ds != data_ && ds->TableName() == table)
            return ds;
    auto* lookup = new TSqliteDataSet(form_);
    lookup->SetDatabaseName(options_.database);
    lookup->SetTableName(table);
    lookup->SetReadOnly(true);
    // Opened at once so that ShownColumn can read its FieldDefs.
    lookup->Open();
    return lookup;
}

namespace {
// What a lookup shows of a referenced row: its first text column other than
// the key, else the key itself.
std::string ShownColumn(const TSqliteDataSet& lookup, const std::string& key) {
    for (int i = 0; i < lookup.FieldDefs()->Count(); ++i) {
        TFieldDef* def = lookup.FieldDefs()->Items(i);
        // With columns id INTEGER, code INTEGER and name VARCHAR and key "id", this returns
        // "name"; a table without text columns falls back to the key.
        if (def->Name() != key && (def->DataType() == ftString || def->DataType() == ftWideString)) return def->Name();
    }
    return key;
}
} // namespace

// Persistent fields: one per column as the schema defines it, the key
// column of each foreign key hidden behind a lookup field in its place.
void TRecordForm::DeclareFields() {
    data_->Open();
    TFieldDefs copy;
    copy.Assign(data_->FieldDefs());
    // The defs are copied from the open table and the set is closed again, so the fields below are
    // added while it is closed.
    data_->Close();
    std::vector<TSqliteForeignKey> keys = data_->ForeignKeys();
    for (int i = 0; i < copy.Count(); ++i) {
        TFieldDef* def = copy.Items(i);
        // Each column gets its field, including a key column, which is only hidden at the end of
        // the loop.
        TField* field = def->CreateField(form_);
        field->SetDataSet(data_);
        // Only the first foreign key naming this column is used.
        auto key = std::find_if(keys.begin(), keys.end(), [&](auto& k) { return k.column == def->Name(); });
        if (key == keys.end()) continue;
        TSqliteDataSet* lookup = OpenLookup(key->refTable);
        auto* shown = new TField(form_);
        // A column CityId referring to Cities becomes the field "CityId (Cities)", labelled
        // "CityId" and showing ShownColumn of Cities.
        shown->SetFieldName(def->Name() + " (" + key->refTable + ")");
        shown->SetDisplayLabel(def->Name());
        shown->SetFieldKind(fkLookup);
        shown->SetDataType(ftString);
        shown->SetSize(40);
        shown->SetLookupDataSet(lookup);
        shown->SetKeyFields(def->Name());
        shown->SetLookupKeyFields(key->refColumn);
        shown->SetLookupResultField(ShownColumn(*lookup, key->refColumn));
        shown->SetDataSet(data_);
        field->SetVisible(false);
    }
}

// --- Describing ---

void TRecordForm::GoTo(int record) {
    int count = data_->RecordCount();
    // ParseOptions only lets records from 1 up through, so only the upper end is checked; an empty
    // table rejects record 1 as having 0.
    if (record > count)
        throw EDatabaseError("There is no record " + std::to_string(record) + ": table '" + data_->TableName() +
                             "' has " + std::to_string(count));
    data_->First();
    // Record 3 is First and then MoveBy(2).
    data_->MoveBy(record - 1);
    Application().ProcessMessages();
}

std::string TRecordForm::Title() const {
    // Reads like "Table big of sample.db, record 1 of 10, panel 640 wide".
    return "Table " + data_->TableName() + " of " + data_->DatabaseName() + ", record " + std::to_string(data_->RecNo()) +
           " of " + std::to_string(data_->RecordCount()) + ", panel " + std::to_string(panel_->Width()) + " wide";
}

namespace {
std::string KindOf(const TWinControl* editor) {
    // The first matching test wins, so the order decides the kind of an editor that matches more
    // than one of these classes.
    if (dynamic_cast<const nv::TnvDBLookupDlg*>(editor)) return "lookup combo with dialog button";
    if (dynamic_cast<const TDBLookupComboBox*>(editor)) return "lookup combo";
    if (dynamic_cast<const TDBMemo*>(editor)) return "memo";
    // A TDBEdit with no DataField counts as a null field.
    if (auto* edit = dynamic_cast<const TDBEdit*>(editor)) return edit->DataField().empty() ? "null field" : "edit";
    return "none";
}

// Line breaks of a memo shown as \n, so that a field stays on one line.
std::string OneLine(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}
} // namespace

std::vector<std::string> TRecordForm::Describe() const {
    std::vector<std::string> lines;
    std::size_t captionWidth = 0;
    // A first pass finds the longest title so that every caption can be padded to the same width.
    for (int i = 0; i < panel_->FieldSpecs()->Count(); ++i)
        captionWidth = std::max(captionWidth, panel_->FieldSpecs()->Specs(i)->FieldTitle().size());
    for (int i = 0; i < panel_->FieldSpecs()->Count(); ++i) {
        nv::TFieldSpec* spec = panel_->FieldSpecs()->Specs(i);
        const TWinControl* editor = spec->Editor();
        std::string caption = spec->FieldTitle();
        caption.resize(captionWidth, ' ');
        std::string kind = KindOf(editor);
        // 31 is the length of "lookup combo with dialog button", the longest kind.
        kind.resize(31, ' ');
        std::string bounds = editor ? "(" + std::to_string(editor->Left()) + ", " + std::to_string(editor->Top()) + ", " +
                                          std::to_string(editor->Width()) + ", " + std::to_string(editor->Height()) + ")"
                                    : "()";
        // "(8, 4, 120, 21)" is 15 characters and gets 5 trailing spaces.
        bounds.resize(20, ' ');
        lines.push_back(caption + "  " + kind + "  " + bounds + "  " + OneLine(editor ? editor->Text() : ""));
    }
    return lines;
}
