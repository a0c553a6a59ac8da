#include "framework/db/SqliteSchema.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/Exception.h"
#include "framework/core/Text.h"
#include "framework/db/FieldDef.h"
#include "framework/db/SqliteConnection.h"

namespace fw {

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The numbers in "(n)" or "(p, s)"; none when the type has no parentheses.
std::vector<int> Lengths(const std::string& type) {
    std::vector<int> out;
    std::size_t open = type.find('(');
    if (open == std::string::npos) return out;
    // Parsing starts just past the first '(' and reads integers separated by spaces or commas,
    // stopping at ')', at the end, or at anything that is not a number: "NUMERIC(10, 2)" gives
    // {10, 2}, "CHAR(x)" gives none.
    const char* p = type.c_str() + open + 1;
    while (*p && *p != ')') {
        char* end;
        long v = std::strtol(p, &end, 10);
        if (end == p) break;
        out.push_back(int(v));
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    return out;
}

} // namespace

TSqliteColumnType MapDeclaredType(const std::string& declaredType) {
    std::string t = Upper(declaredType);
    std::string base = t.substr(0, t.find('('));
    std::vector<int> n = Lengths(t);
    // Each test is a substring test and the first match wins, so the longer integer names come
    // before plain INT, DATETIME before DATE and TIME, and "UNSIGNED BIG INT" is caught by "BIG
    // INT".
    if (Has(base, "BIGINT") || Has(base, "INT8") || Has(base, "BIG INT")) return {ftLargeint};
    if (Has(base, "SMALLINT") || Has(base, "TINYINT") || Has(base, "INT2")) return {ftSmallint};
    if (Has(base, "INT")) return {ftInteger};
    if (Has(base, "BOOL")) return {ftBoolean};
    if (Has(base, "DATETIME") || Has(base, "TIMESTAMP")) return {ftDateTime};
    if (Has(base, "DATE")) return {ftDate};
    if (Has(base, "TIME")) return {ftTime};
    if (Has(base, "MONEY") || Has(base, "CURRENCY")) return {ftCurrency};
    if (Has(base, "NUMERIC") || Has(base, "DECIMAL")) {
        if (n.empty()) return {ftFloat};
        // Precision is declared first and size second: "DECIMAL(10,2)" gives size 2 and precision
        // 10, "DECIMAL(10)" size 0 and precision 10.
        return {ftBCD, n.size() > 1 ? n[1] : 0, n[0]};
    }
    if (Has(base, "REAL") || Has(base, "FLOA") || Has(base, "DOUB")) return {ftFloat};
    if (Has(base, "CHAR") || Has(base, "CLOB") || Has(base, "TEXT")) {
        // A zero length falls through to ftMemo like no length at all: "VARCHAR(0)" and "TEXT" are
        // memos, "VARCHAR(40)" a string of size 40.
        if (!n.empty() && n[0] > 0) return {ftString, n[0]};
        return {ftMemo};
    }
    if (Has(base, "BLOB")) return {ftBlob};
    return {ftMemo};
}

std::vector<std::string> TableNames(TSqliteConnection& db) {
    std::vector<std::string> names;
    // The escaped underscore makes the pattern match only names starting with the literal
    // "sqlite_", so SQLite's own tables are left out.
    TSqliteQuery q = db.Query(
        "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name");
    while (q.Step()) names.push_back(std::get<std::string>(q.Column(0)));
    return names;
}

namespace {
// The table or view called `table`, ignoring case as SQL names do.
TSqliteQuery FindTable(TSqliteConnection& db, const std::string& table) {
    // Returned bound but not stepped: the caller's first Step tells whether the table exists.
    // Column 0 is the kind, 1 the without-rowid flag, 2 the stored name.
    TSqliteQuery q = db.Query("SELECT type, wr, name FROM pragma_table_list "
                              "WHERE schema = 'main' AND name = ?1 COLLATE NOCASE");
    q.Bind(1, table);
    return q;
}

// The name as the database spells it; empty when there is no such table.
std::string StoredTableName(TSqliteConnection& db, const std::string& table) {
    TSqliteQuery q = FindTable(db, table);
    return q.Step() ? std::get<std::string>(q.Column(2)) : std::string();
}
} // namespace

TSqliteTable ReadTable(TSqliteConnection& db, const std::string& table) {
    TSqliteTable t;
    bool withoutRowid = false;
    {
        TSqliteQuery q = FindTable(db, table);
        if (!q.Step()) {
            std::string list;
            for (const std::string& name : TableNames(db)) list += (list.empty() ? "" : ", ") + name;
            throw EDatabaseError("Table '" + table + "' not found in '" + db.Path() + "'; its tables are: " + list);
        }
        t.isView = std::get<std::string>(q.Column(0)) == "view";
        withoutRowid = std::get<long long>(q.Column(1)) != 0;
        t.name = std::get<std::string>(q.Column(2));
    }
    TSqliteQuery q = db.Query("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
    q.Bind(1, t.name);
    while (q.Step()) {
        TSqliteColumn c;
        c.name = std::get<std::string>(q.Column(0));
        c.declaredType = std::get<std::string>(q.Column(1));
        c.notNull = std::get<long long>(q.Column(2)) != 0;
        c.hasDefault = !VarIsNull(q.Column(3));
        c.pk = int(std::get<long long>(q.Column(4)));
        t.columns.push_back(c);
    }
    // Builds the key from the 1-based pk positions, stopping at the first position no column has:
    // columns a (pk 2), b (pk 0), c (pk 1) give primaryKey {2, 0}.
    for (int pos = 1;; ++pos) {
        auto it = std::find_if(t.columns.begin(), t.columns.end(), [&](auto& c) { return c.pk == pos; });
        if (it == t.columns.end()) break;
        t.primaryKey.push_back(int(it - t.columns.begin()));
    }
    if (t.isView || withoutRowid) return t;
    // The first of the three names that no column uses becomes rowidName; when columns take all
    // three, it stays empty.
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        bool hidden = std::any_of(t.columns.begin(), t.columns.end(), [&](auto& c) { return CompareText(c.name, name) == 0; });
        if (!hidden) {
            t.rowidName = name;
            break;
        }
    }
    if (t.primaryKey.size() == 1 && CompareText(t.columns[t.primaryKey[0]].declaredType, "INTEGER") == 0)
        t.rowidAlias = t.primaryKey[0];
    return t;
}

// Keys over several columns are left out: a lookup field follows one.
std::vector<TSqliteForeignKey> ForeignKeys(TSqliteConnection& db, const std::string& table) {
    std::vector<TSqliteForeignKey> keys;
    // The subquery keeps only key ids with exactly one row, so keys over several columns drop out;
    // "to" is NULL when the key names no column, which leaves refColumn empty.
    TSqliteQuery q = db.Query(
        "SELECT \"from\", \"table\", \"to\" FROM pragma_foreign_key_list(?1) "
        "WHERE id IN (SELECT id FROM pragma_foreign_key_list(?1) GROUP BY id HAVING count(*) = 1) ORDER BY seq, id");
    q.Bind(1, table);
    while (q.Step()) {
        TSqliteForeignKey key{std::get<std::string>(q.Column(0)), std::get<std::string>(q.Column(1)), {}};
        TVariant to = q.Column(2);
        if (auto* name = std::get_if<std::string>(&to)) key.refColumn = *name;
        keys.push_back(key);
    }
    // SQLite lets a key name a table that does not exist (yet): there is
    // nothing to look up then.
    for (TSqliteForeignKey& key : keys) {
        // An empty stored name means the table is missing; clearing refColumn makes erase_if drop
        // the key below.
        key.refTable = StoredTableName(db, key.refTable);
        if (key.refTable.empty()) {
            key.refColumn.clear();
            continue;
        }
        if (!key.refColumn.empty()) continue;
        // The referenced table was just found, so ReadTable does not throw here; a target with a
        // composite primary key or none leaves refColumn empty and the key is dropped.
        TSqliteTable ref = ReadTable(db, key.refTable);
        if (ref.primaryKey.size() == 1) key.refColumn = ref.columns[ref.primaryKey[0]].name;
    }
    std::erase_if(keys, [](const TSqliteForeignKey& k) { return k.refColumn.empty(); });
    TSqliteTable t = ReadTable(db, table);
    auto position = [&](const std::string& column) {
        for (std::size_t i = 0; i < t.columns.size(); ++i)
            if (t.columns[i].name == column) return i;
        return t.columns.size();
    };
    // A column not found sorts after all others; stable_sort keeps the seq, id order among keys on
    // the same column.
    std::stable_sort(keys.begin(), keys.end(), [&](auto& a, auto& b) { return position(a.column) < position(b.column); });
    return keys;
}

void TSqliteTable::DefineFields(TFieldDefs& defs) const {
    defs.Clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TSqliteColumn& c = columns[i];
        TSqliteColumnType mapped = MapDeclaredType(c.declaredType);
        // The row id alias becomes ftAutoInc and is never Required, since SQLite fills that column
        // when it is left NULL.
        bool autoInc = int(i) == rowidAlias;
        TFieldDef* def = defs.Add(c.name, autoInc ? ftAutoInc : mapped.type, mapped.size,
                                  c.notNull && !c.hasDefault && !autoInc);
        def->SetPrecision(mapped.precision);
    }
}

} // namespace fw
