#pragma once
// A connection to one SQLite database file and the prepared statements it
// keeps. SQLite's own header stays in the source files: nothing above the
// framework sees it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/db/FieldType.h"
#include "framework/db/Variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

// An error that SQLite reported: its result code and its own message.
class ESqliteError : public EDatabaseError {
public:
    ESqliteError(const std::string& message, int code, std::string sqliteMessage)
        : EDatabaseError(message), code_(code), sqliteMessage_(std::move(sqliteMessage)) {}
    int Code() const { return code_; }                          // primary result code
    const std::string& SqliteMessage() const { return sqliteMessage_; }

private:
    int code_;
    std::string sqliteMessage_;
};

class TSqliteConnection;

// A column's value exactly as SQLite stores it: bytes of a blob are told
// from text, so that the value binds back as the very same value.
struct TSqliteValue {
    TVariant value;
    bool blob = false;
};
using TSqliteRow = std::vector<TSqliteValue>;

// One use of a prepared statement: bind, step, read columns. When the use
// ends the statement is reset, so that no read lock outlives it.
class TSqliteQuery {
public:
    TSqliteQuery(TSqliteConnection& db, sqlite3_stmt* stmt, bool owned);
    TSqliteQuery(TSqliteQuery&& other) noexcept;
    TSqliteQuery& operator=(TSqliteQuery&&) = delete;
    ~TSqliteQuery();

    // 1-based, as SQLite counts parameters. Booleans bind as 0 or 1; text
    // binds as a blob when `type` is a binary type.
    TSqliteQuery& Bind(int index, const TVariant& value, TFieldType type = ftUnknown);
    // By name (":name", "@name" or "$name"; the prefix may be left out);
    // false when the statement has no such parameter.
    TSqliteQuery& Bind(int index, const TSqliteValue& value);
    bool BindByName(const std::string& name, const TVariant& value);
    // True when a row is ready; raises ESqliteError on failure.
    bool Step();
    int ColumnCount() const;
    std::string ColumnName(int i) const;
    std::string ColumnDeclType(int i) const; // empty for expressions
    // The column as stored: null, integer, double, text or bytes.
    TVariant Column(int i) const;
    TSqliteValue Stored(int i) const;
    // The column as a field of `type` holds it: 1 of a Boolean as true, 3 of
    // a Float as 3.0. A stored value that does not fit stays as stored.
    TVariant ColumnAs(int i, TFieldType type) const;
    // A value read from a column, as a field of `type` holds it.
    static TVariant AsType(TVariant value, TFieldType type);

private:
    TSqliteConnection* db_;
    sqlite3_stmt* stmt_;
    bool owned_;
};

class TSqliteConnection {
public:
    // Opens an existing database (a path, ":memory:" or a "file:" URI).
    // Raises EDatabaseError "Cannot open database 'x': ..." when it cannot,
    // also when the file is not a database.
    TSqliteConnection(const std::string& path, bool readOnly, int busyTimeoutMs);
    TSqliteConnection(const TSqliteConnection&) = delete;
    TSqliteConnection& operator=(const TSqliteConnection&) = delete;
    ~TSqliteConnection();

    const std::string& Path() const { return path_; }
    // A statement prepared once and kept; a statement already in use is
    // prepared afresh for the nested use.
    TSqliteQuery Query(const std::string& sql);
    // Runs statements that return no rows (BEGIN, PRAGMA ... = ...).
    void Exec(const std::string& sql);
    // The first statement of `sql`, up to its ';', as SQLite reads it;
    // raises ESqliteError when it is not valid, EDatabaseError when another
    // statement follows (spaces and comments may).
    std::string SingleStatement(const std::string& sql);
    bool IsReadOnly() const;
    long long LastInsertRowid() const;
    int Changes() const;
    // Changes when another connection commits to the database.
    long long DataVersion();

    [[noreturn]] void RaiseLastError(int code) const;

private:
    friend class TSqliteQuery;
    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
    std::map<sqlite3_stmt*, bool> inUse_;
};

// A write transaction (BEGIN IMMEDIATE) that rolls back unless committed.
class TSqliteTransaction {
public:
    explicit TSqliteTransaction(TSqliteConnection& db);
    ~TSqliteTransaction();
    void Commit();

private:
    TSqliteConnection& db_;
    bool done_ = false;
};

// An identifier as SQL text: in double quotes, inner quotes doubled, so that
// any name is only a name.
std::string QuoteIdent(const std::string& name);

} // namespace fw
