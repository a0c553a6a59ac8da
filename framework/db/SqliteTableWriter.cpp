#include "framework/db/SqliteTableWriter.h"

#include "framework/db/SqliteConnection.h"

namespace fw {

namespace {
constexpr int kConstraint = 19; // SQLITE_CONSTRAINT

// A table's rows are found by the row id when it has one.
bool ByRowid(const TSqliteTable& t) { return !t.rowidName.empty(); }
int IdentityParams(const TSqliteTable& t) { return ByRowid(t) ? 1 : int(t.primaryKey.size()); }
} // namespace

TSqliteTableWriter::TSqliteTableWriter(TSqliteConnection& db, TSqliteTable table, std::vector<TFieldType> types)
    : db_(db), table_(std::move(table)), types_(std::move(types)), from_(QuoteIdent(table_.name)) {}

std::string TSqliteTableWriter::ReadOnlyReason() const {
    std::string prefix = "Cannot modify table '" + table_.name + "': ";
    if (table_.primaryKey.empty() && table_.rowidName.empty())
        return prefix + "it has neither a primary key nor a row id";
    if (db_.IsReadOnly()) return prefix + "attempt to write a readonly database";
    return {};
}

// --- Finding the row again ---

// By the row id, which no two rows share: SQLite allows NULL, and so
// duplicates, in the primary key of a table with a row id. Else by the
// primary key as read (a table without row ids refuses NULL in it).
std::string TSqliteTableWriter::Identity(int firstParam) const {
    if (ByRowid(table_)) return table_.rowidName + " = ?" + std::to_string(firstParam);
    std::string s;
    for (std::size_t k = 0; k < table_.primaryKey.size(); ++k)
        s += (k ? " AND " : "") + QuoteIdent(table_.columns[table_.primaryKey[k]].name) + " IS ?" +
             std::to_string(firstParam + int(k));
    return s;
}

void TSqliteTableWriter::BindIdentity(TSqliteQuery& q, int firstParam, const TSqliteRow& stored,
                                      const std::vector<TVariant>& key) const {
    if (ByRowid(table_)) {
        q.Bind(firstParam, key.at(0));
        return;
    }
    for (std::size_t k = 0; k < table_.primaryKey.size(); ++k) q.Bind(firstParam + int(k), stored[table_.primaryKey[k]]);
}

// Every column still holds the value that was read, compared as stored:
// a field's reading of it (a blob in an untyped column as text, -1 of a
// BOOLEAN as true, a large NUMERIC as a double) would not match.
std::string TSqliteTableWriter::Unchanged(int firstParam) const {
    std::string s;
    for (std::size_t c = 0; c < table_.columns.size(); ++c)
        s += " AND " + QuoteIdent(table_.columns[c].name) + " IS ?" + std::to_string(firstParam + int(c));
    return s;
}

void TSqliteTableWriter::BindUnchanged(TSqliteQuery& q, int firstParam, const TSqliteRow& stored) const {
    for (std::size_t c = 0; c < table_.columns.size(); ++c) q.Bind(firstParam + int(c), stored[c]);
}

// No row was touched: tell a row changed meanwhile from one deleted.
void TSqliteTableWriter::CheckApplied(const char* action, const TSqliteRow& stored,
                                      const std::vector<TVariant>& key) {
    if (db_.Changes() > 0) return;
    TSqliteQuery q = db_.Query("SELECT 1 FROM " + from_ + " WHERE " + Identity(1));
    BindIdentity(q, 1, stored, key);
    bool exists = q.Step();
    throw EDatabaseError(std::string(action) + " table '" + table_.name + "': the record was " +
                         (exists ? "changed by another user since it was read" : "deleted by another user"));
}

std::vector<TVariant> TSqliteTableWriter::KeyOf(const TRecordBuffer& row, const std::vector<TVariant>& oldKey) const {
    if (table_.rowidAlias >= 0) return {row[table_.rowidAlias]};
    if (!table_.rowidName.empty()) return oldKey;
    std::vector<TVariant> key;
    for (int c : table_.primaryKey) key.push_back(row[c]);
    return key;
}

// --- Writing ---

std::vector<TVariant> TSqliteTableWriter::Update(const TRecordBuffer& original, const TSqliteRow& stored,
                                                 const std::vector<TVariant>& key, const TRecordBuffer& row) {
    const char* action = "Cannot post the record to";
    std::vector<int> changed;
    for (std::size_t c = 0; c < row.size(); ++c)
        if (row[c] != original[c]) changed.push_back(int(c));
    if (changed.empty()) return key;
    try {
        TSqliteTransaction transaction(db_);
        std::string sql = "UPDATE " + from_ + " SET ";
        for (std::size_t i = 0; i < changed.size(); ++i)
            sql += (i ? ", " : "") + QuoteIdent(table_.columns[changed[i]].name) + " = ?" + std::to_string(i + 1);
        int identity = int(changed.size()) + 1;
        int unchanged = identity + IdentityParams(table_);
        sql += " WHERE " + Identity(identity) + Unchanged(unchanged);
        {
            TSqliteQuery q = db_.Query(sql);
            for (std::size_t i = 0; i < changed.size(); ++i) q.Bind(int(i + 1), row[changed[i]], types_[changed[i]]);
            BindIdentity(q, identity, stored, key);
            BindUnchanged(q, unchanged, stored);
            q.Step();
        }
        CheckApplied(action, stored, key);
        transaction.Commit();
    } catch (const ESqliteError& e) {
        Raise(action, e, row);
    }
    return KeyOf(row, key);
}

std::vector<TVariant> TSqliteTableWriter::Insert(const TRecordBuffer& row) {
    const char* action = "Cannot post the record to";
    std::vector<int> given;
    for (std::size_t c = 0; c < row.size(); ++c)
        if (!VarIsNull(row[c])) given.push_back(int(c));
    std::vector<TVariant> key;
    try {
        TSqliteTransaction transaction(db_);
        std::string names, params;
        for (std::size_t i = 0; i < given.size(); ++i) {
            names += (i ? ", " : "") + QuoteIdent(table_.columns[given[i]].name);
            params += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        std::string sql = "INSERT INTO " + from_ + (given.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + params + ")");
        // A table without a row id is found by its primary key, which a
        // DEFAULT may have filled: SQLite returns it as stored.
        bool byPrimaryKey = table_.rowidName.empty() && table_.rowidAlias < 0;
        if (byPrimaryKey) {
            sql += " RETURNING ";
            for (std::size_t k = 0; k < table_.primaryKey.size(); ++k)
                sql += (k ? ", " : "") + QuoteIdent(table_.columns[table_.primaryKey[k]].name);
        }
        {
            TSqliteQuery q = db_.Query(sql);
            for (std::size_t i = 0; i < given.size(); ++i) q.Bind(int(i + 1), row[given[i]], types_[given[i]]);
            bool returned = q.Step();
            if (byPrimaryKey && returned)
                for (std::size_t k = 0; k < table_.primaryKey.size(); ++k) key.push_back(q.Column(int(k)));
        }
        if (!byPrimaryKey) key = {db_.LastInsertRowid()};
        transaction.Commit();
    } catch (const ESqliteError& e) {
        Raise(action, e, row);
    }
    return key;
}

void TSqliteTableWriter::Delete(const TSqliteRow& stored, const std::vector<TVariant>& key) {
    const char* action = "Cannot delete the record from";
    try {
        TSqliteTransaction transaction(db_);
        int unchanged = 1 + IdentityParams(table_);
        {
            TSqliteQuery q = db_.Query("DELETE FROM " + from_ + " WHERE " + Identity(1) + Unchanged(unchanged));
            BindIdentity(q, 1, stored, key);
            BindUnchanged(q, unchanged, stored);
            q.Step();
        }
        // A row that someone else deleted first is gone as asked.
        if (db_.Changes() == 0) {
            TSqliteQuery q = db_.Query("SELECT 1 FROM " + from_ + " WHERE " + Identity(1));
            BindIdentity(q, 1, stored, key);
            if (q.Step()) CheckApplied(action, stored, key);
        }
        transaction.Commit();
    } catch (const ESqliteError& e) {
        Raise(action, e, {});
    }
}

// --- Errors ---

// The fields that a failure concerns: the columns SQLite names in a
// constraint message ("NOT NULL constraint failed: t.name"), or for a broken
// foreign key the referencing columns that hold a value.
std::vector<std::string> TSqliteTableWriter::FieldsNamedIn(const ESqliteError& e, const TRecordBuffer& row) const {
    std::vector<std::string> fields;
    if (e.Code() != kConstraint) return fields;
    const std::string& m = e.SqliteMessage();
    auto isColumn = [&](const std::string& name) {
        for (const TSqliteColumn& c : table_.columns)
            if (c.name == name) return true;
        return false;
    };
    if (m.find("FOREIGN KEY") != std::string::npos) {
        if (row.empty()) return fields;
        TSqliteQuery q = db_.Query("SELECT \"from\" FROM pragma_foreign_key_list(?1)");
        q.Bind(1, table_.name);
        while (q.Step()) {
            std::string from = std::get<std::string>(q.Column(0));
            for (std::size_t c = 0; c < table_.columns.size(); ++c)
                if (table_.columns[c].name == from && !VarIsNull(row[c])) fields.push_back(from);
        }
        return fields;
    }
    std::size_t at = m.find("failed: ");
    if (at == std::string::npos) return fields;
    std::string rest = m.substr(at + 8);
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find(", ", start);
        std::string token = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string prefix = table_.name + ".";
        if (token.compare(0, prefix.size(), prefix) == 0) token = token.substr(prefix.size());
        if (isColumn(token)) fields.push_back(token);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return fields;
}

void TSqliteTableWriter::Raise(const char* action, const ESqliteError& e, const TRecordBuffer& row) const {
    std::string message = std::string(action) + " table '" + table_.name + "'";
    std::vector<std::string> fields = FieldsNamedIn(e, row);
    for (std::size_t i = 0; i < fields.size(); ++i) message += (i ? ", '" : ", field '") + fields[i] + "'";
    throw ESqliteError(message + ": " + e.SqliteMessage(), e.Code(), e.SqliteMessage());
}

} // namespace fw
