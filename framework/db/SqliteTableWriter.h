#pragma once
// Writes records to one SQLite table: every change in a transaction, through
// prepared statements with quoted names and bound values. A row is found by
// its primary key, or its row id when it has none, and an update or a delete
// applies only while the row still holds the values that were read, so that
// a change made meanwhile by someone else is never overwritten unseen.
#include <string>
#include <vector>

#include "framework/db/DataSet.h"
#include "framework/db/SqliteConnection.h"
#include "framework/db/SqliteSchema.h"

namespace fw {


class TSqliteTableWriter {
public:
    TSqliteTableWriter(TSqliteConnection& db, TSqliteTable table, std::vector<TFieldType> types);

    // Why the table cannot be written (no key to find a row by, a read-only
    // database); empty when it can.
    std::string ReadOnlyReason() const;

    // `original`: the row as read; `stored`: the same exactly as stored;
    // `key`: its cursor key. Returns the
    // cursor key of the row as written. Each raises EDatabaseError naming
    // the table (and the field, when SQLite names one) with SQLite's message.
    std::vector<TVariant> Update(const TRecordBuffer& original, const TSqliteRow& stored,
                                 const std::vector<TVariant>& key, const TRecordBuffer& row);
    std::vector<TVariant> Insert(const TRecordBuffer& row);
    void Delete(const TSqliteRow& stored, const std::vector<TVariant>& key);

private:
    std::string Identity(int firstParam) const;
    void BindIdentity(TSqliteQuery& q, int firstParam, const TSqliteRow& stored,
                      const std::vector<TVariant>& key) const;
    std::string Unchanged(int firstParam) const;
    void BindUnchanged(TSqliteQuery& q, int firstParam, const TSqliteRow& stored) const;
    void CheckApplied(const char* action, const TSqliteRow& stored, const std::vector<TVariant>& key);
    std::vector<TVariant> KeyOf(const TRecordBuffer& row, const std::vector<TVariant>& oldKey) const;
    [[noreturn]] void Raise(const char* action, const ESqliteError& e, const TRecordBuffer& row) const;
    std::vector<std::string> FieldsNamedIn(const ESqliteError& e, const TRecordBuffer& row) const;

    TSqliteConnection& db_;
    TSqliteTable table_;
    std::vector<TFieldType> types_;
    std::string from_; // the quoted table name
};

} // namespace fw
