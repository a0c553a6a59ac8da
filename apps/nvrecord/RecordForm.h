#pragma once
// The form nvrecord shows: a table of a SQLite database in a record panel.
// Each single-column foreign key of the table is shown as a lookup field
// (a lookup combo) on the referenced table, in place of the key column.
#include <string>
#include <vector>

#include "apps/nvrecord/Options.h"

namespace fw {
class TForm;
class TSqliteDataSet;
} // namespace fw
namespace nv {
class TnvFieldPane;
}

class TRecordForm {
public:
    // Opens the table and binds the panel; raises fw::EDatabaseError when the
    // database or the table cannot be opened (naming the tables then).
    explicit TRecordForm(const TRecordOptions& options);
    ~TRecordForm();

    // Moves to the 1-based record; raises when the table has no such record.
    void GoTo(int record);
    // One line a field: caption, editor kind, bounds in the panel, value.
    std::vector<std::string> Describe() const;
    std::string Title() const;

private:
    void DeclareFields();
    fw::TSqliteDataSet* OpenLookup(const std::string& table);

    TRecordOptions options_;
    fw::TForm* form_;
    fw::TSqliteDataSet* data_;
    nv::TnvFieldPane* panel_;
};
