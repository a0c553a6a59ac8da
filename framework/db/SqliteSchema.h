#pragma once
// What a SQLite table looks like to a data set: its columns with the field
// types their declared types map to, and how one of its rows is found again
// (its primary key, or its row id).
//
// Declared types map to field types as follows (case ignored, first rule
// that matches wins):
//   BIGINT, INT8, UNSIGNED BIG INT        ftLargeint
//   SMALLINT, TINYINT, INT2               ftSmallint
//   INTEGER PRIMARY KEY (the row id)      ftAutoInc
//   any other type containing INT         ftInteger
//   BOOL, BOOLEAN                         ftBoolean
//   DATETIME, TIMESTAMP                   ftDateTime
//   DATE                                  ftDate
//   TIME                                  ftTime
//   MONEY, CURRENCY                       ftCurrency
//   NUMERIC(p,s), DECIMAL(p,s)            ftBCD, Size s (0 without s), Precision p
//   NUMERIC, DECIMAL without (p)          ftFloat
//   REAL, FLOAT, DOUBLE                   ftFloat
//   CHAR(n), VARCHAR(n), TEXT(n), ...     ftString of Size n (any type containing CHAR, CLOB or TEXT)
//   the same without a length             ftMemo
//   BLOB                                  ftBlob
//   no declared type, any other type      ftMemo (shown and edited as text)
// NOT NULL without a DEFAULT makes the field Required.
#include <string>
#include <vector>

#include "framework/db/FieldType.h"

namespace fw {

class TSqliteConnection;
class TFieldDefs;

struct TSqliteColumnType {
    TFieldType type = ftMemo;
    int size = 0;
    int precision = 0;
};

TSqliteColumnType MapDeclaredType(const std::string& declaredType);

struct TSqliteColumn {
    std::string name;
    std::string declaredType;
    bool notNull = false;
    bool hasDefault = false;
    int pk = 0; // position in the primary key, from 1; 0 when not part of it
};

struct TSqliteTable {
    std::string name;
    bool isView = false;
    std::vector<TSqliteColumn> columns;
    std::vector<int> primaryKey; // column indexes, in key order
    // The name under which the row id can be selected ("rowid", "_rowid_"
    // or "oid", whichever no column hides); empty when there is none.
    std::string rowidName;
    int rowidAlias = -1; // the INTEGER PRIMARY KEY column, or -1

    // Fills `defs` with one definition per column.
    void DefineFields(TFieldDefs& defs) const;
};

// One column of a table that refers to a row of another table.
struct TSqliteForeignKey {
    std::string column;
    std::string refTable;
    std::string refColumn; // the referenced table's primary key when the schema names none
};

// The single-column foreign keys of `table`, in column order, each naming
// its table as the database spells it; keys to a table that does not exist
// are left out.
std::vector<TSqliteForeignKey> ForeignKeys(TSqliteConnection& db, const std::string& table);

// Raises EDatabaseError naming the tables of the database when there is no
// table or view of that name. Names match ignoring case, as in SQL; the
// result carries the name as the database spells it.
TSqliteTable ReadTable(TSqliteConnection& db, const std::string& table);
// The tables and views of the database, by name.
std::vector<std::string> TableNames(TSqliteConnection& db);

} // namespace fw
