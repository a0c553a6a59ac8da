/*
 * Wraps one SQLite connection with a cache of prepared statements keyed by their SQL text. A
 * TSqliteQuery either borrows a cached statement, marked busy in inUse_ until the query's
 * destructor resets and frees it, or owns a fresh copy that it finalizes itself. Failures become
 * ESqliteError carrying SQLite's primary result code. TSqliteTransaction begins on construction
 * and rolls back on destruction unless Commit ran.
 */
#include "framework/db/SqliteConnection.h"

#include <cmath>
#include <sqlite3.h>

namespace fw {

// Example: a"b becomes "a""b", and an empty name becomes "".
std::string QuoteIdent(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// --- Connection ---

TSqliteConnection::TSqliteConnection(const std::string& path, bool readOnly, int busyTimeoutMs) : path_(path) {
    // A connection is only ever used from the user-interface thread, so it
    // needs no locking of its own on every call.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    // A failed sqlite3_open_v2 can still hand back a handle, so the catch below closes db_ either
    // way.
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    try {
        if (rc != SQLITE_OK) RaiseLastError(rc);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        Exec("PRAGMA foreign_keys = ON");
        // SQLite reads the file lazily: reading the schema now finds a file
        // that is not a database, or a damaged one, at open.
        Query("SELECT count(*) FROM sqlite_schema").Step();
    } catch (const ESqliteError& e) {
        // The schema check may already have cached a statement, and it must be finalized before
        // the handle closes.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        statements_.clear();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw ESqliteError("Cannot open database '" + path + "': " + e.SqliteMessage(), e.Code(), e.SqliteMessage());
    }
}

TSqliteConnection::~TSqliteConnection() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
}

void TSqliteConnection::RaiseLastError(int code) const {
    // When the connection's last error has another primary code than `code`, the message is taken
    // from the code itself, so that message and code agree.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    if (db_ && (code & 0xFF) != (sqlite3_errcode(db_) & 0xFF)) message = sqlite3_errstr(code);
    throw ESqliteError(message, code & 0xFF, message);
}

// Prepares `sql` only to learn where its first statement ends.
std::string TSqliteConnection::SingleStatement(const std::string& sql) {
    // Gives the byte length of the text's first statement, up to and including its ';', and
    // whether the text held any statement at all (spaces and comments alone prepare to none).
    auto firstLength = [&](const char* text, int size, bool* found) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db_, text, size, &stmt, &tail);
        *found = stmt != nullptr;
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) RaiseLastError(rc);
        return tail ? int(tail - text) : size;
    };
    bool found = false;
    // Example: "SELECT 1; SELECT 2" gives length 9 and a statement in the rest, so it is refused;
    // "SELECT 1; -- note" returns "SELECT 1;".
    int length = firstLength(sql.c_str(), int(sql.size()), &found);
    firstLength(sql.c_str() + length, int(sql.size()) - length, &found);
    if (found) throw EDatabaseError("Only one statement can be run as a query");
    return sql.substr(0, length);
}

// A busy cached statement (a nested use of the same SQL) gets a second copy, prepared without the
// persistent flag and owned by the returned query; only the first preparation of a text is cached.
TSqliteQuery TSqliteConnection::Query(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end() && !inUse_[it->second]) {
        inUse_[it->second] = true;
        return TSqliteQuery(*this, it->second, false);
    }
    sqlite3_stmt* stmt = nullptr;
    bool keep = it == statements_.end();
    int rc = sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr);
    if (rc != SQLITE_OK) RaiseLastError(rc);
    if (!keep) return TSqliteQuery(*this, stmt, true);
    statements_.emplace(sql, stmt);
    inUse_[stmt] = true;
    return TSqliteQuery(*this, stmt, false);
}

void TSqliteConnection::Exec(const std::string& sql) {
    char* error = nullptr;
    // Runs every statement in `sql` in turn; the error text that SQLite allocates is freed once it
    // has been copied.
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return;
    std::string message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw ESqliteError(message, rc & 0xFF, message);
}

bool TSqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }
long long TSqliteConnection::LastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }
int TSqliteConnection::Changes() const { return sqlite3_changes(db_); }

long long TSqliteConnection::DataVersion() {
    // Goes through the statement cache, so repeated checks prepare only once.
    TSqliteQuery q = Query("PRAGMA data_version");
    q.Step();
    return std::get<long long>(q.Column(0));
}

// --- Transaction ---

TSqliteTransaction::TSqliteTransaction(TSqliteConnection& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

TSqliteTransaction::~TSqliteTransaction() {
    if (done_) return;
    try {
        // A failed COMMIT leaves done_ false, so this still tries ROLLBACK, and a failing ROLLBACK
        // is swallowed.
        db_.Exec("ROLLBACK");
    } catch (const EDatabaseError&) {
        // SQLite has already rolled the transaction back (a full disk, an
        // I/O error): there is nothing left to undo.
    }
}

void TSqliteTransaction::Commit() {
    db_.Exec("COMMIT");
    done_ = true;
}

// --- Query ---

TSqliteQuery::TSqliteQuery(TSqliteConnection& db, sqlite3_stmt* stmt, bool owned)
    : db_(&db), stmt_(stmt), owned_(owned) {}

TSqliteQuery::TSqliteQuery(TSqliteQuery&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), owned_(other.owned_) {
    other.stmt_ = nullptr;
}

TSqliteQuery::~TSqliteQuery() {
    if (!stmt_) return;
    if (owned_) {
        sqlite3_finalize(stmt_);
        return;
    }
    // Resetting ends the statement's read and releases its lock; clearing the bindings gives the
    // next borrower all parameters null.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    db_->inUse_[stmt_] = false;
}

TSqliteQuery& TSqliteQuery::Bind(int index, const TVariant& value, TFieldType type) {
    int rc = SQLITE_OK;
    // A string binds as a blob only when `type` is binary; SQLITE_TRANSIENT makes SQLite copy the
    // bytes, so `value` need not outlive the call.
    if (auto* i = std::get_if<long long>(&value)) rc = sqlite3_bind_int64(stmt_, index, *i);
    else if (auto* d = std::get_if<double>(&value)) rc = sqlite3_bind_double(stmt_, index, *d);
    else if (auto* b = std::get_if<bool>(&value)) rc = sqlite3_bind_int(stmt_, index, *b ? 1 : 0);
    else if (auto* s = std::get_if<std::string>(&value))
        rc = IsBinaryType(type) ? sqlite3_bind_blob64(stmt_, index, s->data(), s->size(), SQLITE_TRANSIENT)
                                : sqlite3_bind_text64(stmt_, index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) db_->RaiseLastError(rc);
    return *this;
}

TSqliteQuery& TSqliteQuery::Bind(int index, const TSqliteValue& value) {
    return Bind(index, value.value, value.blob ? ftBlob : ftUnknown);
}

bool TSqliteQuery::BindByName(const std::string& name, const TVariant& value) {
    // The empty prefix comes first, so "@nv_limit" matches as given; "id" is tried as ":id", "@id"
    // and "$id". An index of 0 means no such parameter.
    for (const char* prefix : {"", ":", "@", "$"}) {
        int index = sqlite3_bind_parameter_index(stmt_, (prefix + name).c_str());
        if (index > 0) {
            Bind(index, value);
            return true;
        }
    }
    return false;
}

bool TSqliteQuery::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_->RaiseLastError(rc);
}

int TSqliteQuery::ColumnCount() const { return sqlite3_column_count(stmt_); }
std::string TSqliteQuery::ColumnName(int i) const { return sqlite3_column_name(stmt_, i); }

std::string TSqliteQuery::ColumnDeclType(int i) const {
    const char* t = sqlite3_column_decltype(stmt_, i);
    return t ? t : "";
}

TVariant TSqliteQuery::Column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return static_cast<long long>(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, i);
    case SQLITE_TEXT: {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return std::string(p, sqlite3_column_bytes(stmt_, i));
    }
    // An empty blob can come back as a null pointer, so the empty string is built without it.
    case SQLITE_BLOB: {
        auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        int n = sqlite3_column_bytes(stmt_, i);
        return n ? std::string(p, n) : std::string();
    }
    default: return {};
    }
}

TSqliteValue TSqliteQuery::Stored(int i) const {
    return {Column(i), sqlite3_column_type(stmt_, i) == SQLITE_BLOB};
}

TVariant TSqliteQuery::ColumnAs(int i, TFieldType type) const { return AsType(Column(i), type); }

// Example: integer 3 for a Float gives 3.0; double 3.0 for an Integer gives 3, while 3.5 stays
// 3.5; the 9e18 bound keeps the cast within long long.
TVariant TSqliteQuery::AsType(TVariant v, TFieldType type) {
    TValueFamily family = FamilyOf(type);
    if (auto* n = std::get_if<long long>(&v)) {
        if (family == TValueFamily::Boolean) return *n != 0;
        if (family == TValueFamily::Float) return double(*n);
    } else if (auto* d = std::get_if<double>(&v)) {
        if (family == TValueFamily::Boolean) return *d != 0;
        if (family == TValueFamily::Integer && *d == std::floor(*d) && std::fabs(*d) < 9e18) return static_cast<long long>(*d);
    }
    return v;
}

} // namespace fw
