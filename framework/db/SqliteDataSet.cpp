/*
 * Connects TDataSet to SQLite. Opening makes a connection, fills the field definitions from the
 * table's schema or from the query's first row, and picks a cursor. A keyed table gets a
 * TSqliteTableCursor, also kept as tableCursor_, and its posts go through TSqliteTableWriter
 * before the cursor repositions. Other tables and queries get a TSqliteQueryCursor. Each read
 * wraps SQLite errors with the name of its source, and closing releases the writer, the cursor and
 * the connection in that order.
 */
#include "framework/db/SqliteDataSet.h"

#include <cctype>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/db/SqliteConnection.h"
#include "framework/db/SqliteQueryCursor.h"
#include "framework/db/SqliteSchema.h"
#include "framework/db/SqliteTableCursor.h"
#include "framework/db/SqliteTableWriter.h"

namespace fw {

FW_DEFINE_CLASS(TSqliteDataSet)

void TSqliteDataSet::Publish(TPublisher<TSqliteDataSet>& p) {
    p.String("DatabaseName", &TSqliteDataSet::DatabaseName, &TSqliteDataSet::SetDatabaseName);
    p.String("TableName", &TSqliteDataSet::TableName, &TSqliteDataSet::SetTableName);
    p.String("SQL", &TSqliteDataSet::SQL, &TSqliteDataSet::SetSQL);
    p.Ordinal("ReadOnly", &TSqliteDataSet::ReadOnly, &TSqliteDataSet::SetReadOnly).Default(false);
    p.Ordinal("BusyTimeout", &TSqliteDataSet::BusyTimeout, &TSqliteDataSet::SetBusyTimeout).Default(5000);
}

TSqliteDataSet::TSqliteDataSet(TComponent* owner) : TDataSet(owner) {}

TSqliteDataSet::~TSqliteDataSet() { ShutDown(); }

// --- Properties ---

void TSqliteDataSet::SetDatabaseName(const std::string& name) { CheckInactive(); databaseName_ = name; }
void TSqliteDataSet::SetTableName(const std::string& name) { CheckInactive(); tableName_ = name; }
void TSqliteDataSet::SetSQL(const std::string& sql) { CheckInactive(); sql_ = sql; }
void TSqliteDataSet::SetReadOnly(bool readOnly) { CheckInactive(); readOnly_ = readOnly; }
void TSqliteDataSet::SetBusyTimeout(int ms) { CheckInactive(); busyTimeout_ = ms; }

// Replaces the value of a parameter already set, or else appends it; params_ keeps the order in
// which names were first set.
void TSqliteDataSet::SetParam(const std::string& name, const TVariant& value) {
    CheckInactive();
    for (auto& [n, v] : params_)
        if (n == name) {
            v = value;
            return;
        }
    params_.emplace_back(name, value);
}

// A name never set gives an empty variant.
TVariant TSqliteDataSet::Param(const std::string& name) const {
    for (auto& [n, v] : params_)
        if (n == name) return v;
    return {};
}

void TSqliteDataSet::ExecSQL(const std::string& sql) {
    if (!db_) throw EDatabaseError("Cannot perform this operation on a closed data set");
    db_->Exec(sql);
    // A change made on the data set's own connection does not move SQLite's data version, so the
    // cursor is told to forget what it read.
    cursor_->Forget();
}

std::vector<std::string> TSqliteDataSet::TableNames() const {
    if (db_) return fw::TableNames(*db_);
    // When closed, it opens a read-only connection of its own, which closes again when the
    // function returns.
    TSqliteConnection db(databaseName_, true, busyTimeout_);
    return fw::TableNames(db);
}

std::vector<TSqliteForeignKey> TSqliteDataSet::ForeignKeys() const {
    if (db_) return fw::ForeignKeys(*db_, tableName_);
    TSqliteConnection db(databaseName_, true, busyTimeout_);
    return fw::ForeignKeys(db, tableName_);
}

// --- Opening ---

std::vector<TFieldType> TSqliteDataSet::DefinedTypes() const {
    std::vector<TFieldType> types;
    for (int i = 0; i < FieldDefs()->Count(); ++i) types.push_back(FieldDefs()->Items(i)->DataType());
    return types;
}

void TSqliteDataSet::InternalOpen() {
    if (databaseName_.empty()) throw EDatabaseError("No database name given");
    if (tableName_.empty() && sql_.empty()) throw EDatabaseError("Neither a table name nor SQL given");
    db_ = std::make_unique<TSqliteConnection>(databaseName_, readOnly_, busyTimeout_);
    try {
        if (tableName_.empty()) OpenQuery();
        else OpenTable();
    } catch (...) {
        // Closing drops whatever cursor, writer and connection were made, so a failed open leaves
        // nothing behind.
        InternalClose();
        throw;
    }
}

// A table with a key gets the keyed cursor and can be written; a view, or
// a table without a key, is read by position and stays read-only.
void TSqliteDataSet::OpenTable() {
    TSqliteTable table = ReadTable(*db_, tableName_);
    table.DefineFields(*FieldDefs());
    std::vector<TFieldType> types = DefinedTypes();
    // A rowid, a column standing for it, or a primary key makes the table keyed.
    bool keyed = !table.rowidName.empty() || table.rowidAlias >= 0 || !table.primaryKey.empty();
    if (keyed) {
        auto cursor = std::make_unique<TSqliteTableCursor>(*db_, table, types);
        tableCursor_ = cursor.get();
        cursor_ = std::move(cursor);
    } else {
        std::vector<std::string> names;
        for (const TSqliteColumn& c : table.columns) names.push_back(c.name);
        cursor_ = std::make_unique<TSqliteQueryCursor>(*db_, "SELECT * FROM " + QuoteIdent(table.name),
                                                       std::vector<std::pair<std::string, TVariant>>{}, names, types);
    }
    // The writer is made for a table without a key too; its ReadOnlyReason says why it cannot
    // write, and the ReadOnly property takes precedence over it.
    writer_ = std::make_unique<TSqliteTableWriter>(*db_, table, types);
    readOnlyReason_ = readOnly_ ? "Cannot modify a read-only data set" : writer_->ReadOnlyReason();
}

// The query's one statement without the semicolon and spaces that may end
// it, so that it can stand inside a larger SELECT (which also refuses
// anything but a query). It ends with a line break: a comment on its last
// line must not swallow the ')' that closes it.
std::string TSqliteDataSet::QueryText() const {
    // Example: "SELECT 1 ;  " becomes "SELECT 1" plus a line break; SingleStatement has already
    // refused any second statement.
    std::string sql = db_->SingleStatement(sql_);
    while (!sql.empty() && (sql.back() == ';' || std::isspace(static_cast<unsigned char>(sql.back())))) sql.pop_back();
    return sql + "\n";
}

// Columns of expressions have no declared type: the first row's values say
// what they hold.
void TSqliteDataSet::OpenQuery() {
    std::string sql;
    std::vector<std::string> names;
    FieldDefs()->Clear();
    try {
        sql = QueryText();
        // LIMIT 1 reads at most one row, which is enough for the names, the declared types and the
        // sample values below.
        TSqliteQuery q = db_->Query("SELECT * FROM (" + sql + ") LIMIT 1");
        for (auto& [name, value] : params_) q.BindByName(name, value);
        bool row = q.Step();
        for (int i = 0; i < q.ColumnCount(); ++i) {
            std::string declared = q.ColumnDeclType(i);
            TSqliteColumnType t = MapDeclaredType(declared);
            if (declared.empty()) {
                TVariant v = row ? q.Column(i) : TVariant();
                // An integer gives ftLargeint and a double gives ftFloat; text, a blob, a null, or
                // no row at all gives ftMemo.
                t.type = std::holds_alternative<long long>(v) ? ftLargeint
                         : std::holds_alternative<double>(v)  ? ftFloat
                                                              : ftMemo;
            }
            names.push_back(q.ColumnName(i));
            FieldDefs()->Add(names.back(), t.type, t.size)->SetPrecision(t.precision);
        }
    } catch (const ESqliteError& e) {
        // SQLite errors are raised again, naming the query as the thing that failed.
        throw ESqliteError("Cannot open the query: " + e.SqliteMessage(), e.Code(), e.SqliteMessage());
    }
    // The cursor takes its own copy of params_, the same statement text and the types just
    // defined.
    cursor_ = std::make_unique<TSqliteQueryCursor>(*db_, sql, params_, names, DefinedTypes());
    readOnlyReason_ = "Cannot modify the result of a query; open its table to edit records";
}

void TSqliteDataSet::InternalClose() {
    // The writer and the cursors hold the connection by reference, so they go before it;
    // tableCursor_ points into cursor_ and is cleared with it.
    writer_.reset();
    tableCursor_ = nullptr;
    cursor_.reset();
    db_.reset();
    readOnlyReason_.clear();
}

// --- Reading ---

namespace {
// A failure while reading (a damaged file, a lock held too long) says what
// was being read.
template <class F>
auto Reading(const std::string& source, F read) {
    // Only ESqliteError is rewrapped; other exceptions pass through unchanged.
    try {
        return read();
    } catch (const ESqliteError& e) {
        throw ESqliteError("Cannot read " + source + ": " + e.SqliteMessage(), e.Code(), e.SqliteMessage());
    }
}
} // namespace

std::string TSqliteDataSet::SourceName() const {
    return tableName_.empty() ? "the query" : "table '" + tableName_ + "'";
}

bool TSqliteDataSet::InternalMove(TMove move, TRecordBuffer& row) {
    return Reading(SourceName(),
                   [&] { return cursor_->Move(move, row); });
}

int TSqliteDataSet::InternalMoveBy(int distance, TRecordBuffer& row) {
    return Reading(SourceName(),
                   [&] { return cursor_->MoveBy(distance, row); });
}

bool TSqliteDataSet::InternalLocate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) {
    return Reading(SourceName(),
                   [&] { return cursor_->Locate(key, moveCursor, row); });
}

int TSqliteDataSet::InternalRecordCount() {
    return Reading(SourceName(), [&] { return cursor_->RecordCount(); });
}

int TSqliteDataSet::InternalRecNo() {
    return Reading(SourceName(), [&] { return cursor_->RecNo(); });
}

// --- Writing ---

void TSqliteDataSet::CheckCanModify() const {
    if (!readOnlyReason_.empty()) throw EDatabaseError(readOnlyReason_);
}

// A trigger may take the written row away again: the cursor then lands on
// the nearest row, or on none when the table is left empty.
bool TSqliteDataSet::InternalPost(TPostMode mode, const TRecordBuffer& original, TRecordBuffer& row) {
    using C = TSqliteTableCursor;
    if (mode == pmEdit) {
        // The old key is read before the update, because the writer needs it to find the row; when
        // the key it returns differs, the cursor repositions as for a changed key.
        std::vector<TVariant> oldKey = tableCursor_->CurrentKey();
        std::vector<TVariant> key = writer_->Update(original, tableCursor_->CurrentStored(), oldKey, row);
        return tableCursor_->Reposition(key, row, key == oldKey ? C::awEdited : C::awKeyChanged);
    }
    return tableCursor_->Reposition(writer_->Insert(row), row, C::awInserted);
}

bool TSqliteDataSet::InternalDelete(TRecordBuffer& row) {
    // The key and the stored values are taken before the delete, while the cursor still has the
    // row.
    std::vector<TVariant> key = tableCursor_->CurrentKey();
    writer_->Delete(tableCursor_->CurrentStored(), key);
    return tableCursor_->Reposition(key, row, TSqliteTableCursor::awDeleted);
}

} // namespace fw
