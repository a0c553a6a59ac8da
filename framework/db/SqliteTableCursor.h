#pragma once
// The cursor of a table data set. Rows are kept in the order of a key (the
// row id, or the primary key of a table without one); every read asks for
// the rows just before or after the current key, which SQLite finds through
// its b-tree however large the table is. The record number is counted only
// when someone asks for it.
#include <string>
#include <vector>

#include "framework/db/SqliteConnection.h"
#include "framework/db/SqliteCursor.h"
#include "framework/db/SqliteSchema.h"

namespace fw {

class TSqliteTableCursor : public TSqliteCursor {
public:
    // `types`: the field type of each column, to read values as fields hold them.
    TSqliteTableCursor(TSqliteConnection& db, const TSqliteTable& table, std::vector<TFieldType> types);

    bool Move(TMove move, TRecordBuffer& row) override;
    int MoveBy(int distance, TRecordBuffer& row) override;
    bool Locate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) override;
    int RecordCount() override;
    void Forget() override;
    int RecNo() override;

    // The key of the current row (the values of KeyNames()).
    std::vector<TVariant> CurrentKey() const;
    // The current row's column values exactly as stored, which a write compares the row
    // with to learn that nobody changed it meanwhile.
    TSqliteRow CurrentStored() const;
    // After this data set wrote to the table: goes to the row with `key`,
    // or the first after it, else the last, and loads it into `row`; false
    // when the table is now empty.
    enum TAfterWrite { awEdited, awKeyChanged, awInserted, awDeleted };
    bool Reposition(const std::vector<TVariant>& key, TRecordBuffer& row, TAfterWrite what);

private:
    // Most columns are stored as their fields hold them; only those stored
    // otherwise (numbers a field reads in another type, bytes) are kept a
    // second time, as stored, so that a scan copies each text once.
    struct TRow {
        TRecordBuffer values;                           // as fields hold them, then key values
        std::vector<std::pair<int, TSqliteValue>> apart; // columns stored otherwise
    };
    enum TFrom { fromStart, fromEnd, fromAfter, fromBefore, fromAtOrAfter };
    TRow Read(const TSqliteQuery& q) const;
    std::vector<TRow> Fetch(TFrom from, const std::vector<TVariant>* key, int limit);
    std::string KeyList(bool desc) const;
    std::string KeyCompare(const char* op) const;
    void Deliver(TRecordBuffer& row) const;
    void Load(std::vector<TRow> rows, bool descending);
    void CheckVersion();
    int Jump(int distance, TRecordBuffer& row);

    TSqliteConnection& db_;
    std::vector<TFieldType> types_;
    std::string from_;             // quoted table name
    std::string select_;           // "SELECT columns, keys FROM table"
    std::vector<std::string> names_; // column names
    std::vector<std::string> keys_;  // key expressions
    int columns_ = 0;
    std::vector<TRow> window_; // in key order
    int pos_ = -1;
    int recNo_ = 0;  // 0: not known
    int count_ = -1; // -1: not known
    long long dataVersion_ = -1;
};

} // namespace fw
