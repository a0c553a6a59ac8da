/*
 * Pages through a table in the order of its key, holding a window of the rows read at one time.
 * Fetch builds one SELECT from select_, a row-value comparison against a key and a LIMIT. Load
 * puts the fetched rows into key order, and pos_ indexes the current one. Deliver and CurrentKey
 * split a row into its column values and the key values that follow them. recNo_ and count_ are
 * caches, 0 and -1 while unknown; CheckVersion clears them when the connection's data version
 * changes, and Forget clears them too. RecNo and RecordCount count them on demand, and after a
 * write Reposition rebuilds the window around the written key.
 */
#include "framework/db/SqliteTableCursor.h"

#include <algorithm>

#include "framework/db/SqliteConnection.h"

namespace fw {

TSqliteTableCursor::TSqliteTableCursor(TSqliteConnection& db, const TSqliteTable& table, std::vector<TFieldType> types)
    : db_(db), types_(std::move(types)), from_(QuoteIdent(table.name)), columns_(int(table.columns.size())) {
    // The row id is preferred; the alias column stands in only when columns hide all three row id
    // names, and otherwise the primary key columns form the key.
    if (!table.rowidName.empty()) keys_ = {table.rowidName};
    else if (table.rowidAlias >= 0) keys_ = {QuoteIdent(table.columns[table.rowidAlias].name)};
    else
        for (int c : table.primaryKey) keys_.push_back(QuoteIdent(table.columns[c].name));
    select_ = "SELECT ";
    for (const TSqliteColumn& c : table.columns) {
        select_ += QuoteIdent(c.name) + ", ";
        names_.push_back(c.name);
    }
    // Key expressions follow the columns: for a table t(a, b) with a row id the query is SELECT
    // "a", "b", rowid FROM "t", and key values start at index columns_.
    for (std::size_t k = 0; k < keys_.size(); ++k) select_ += (k ? ", " : "") + keys_[k];
    select_ += " FROM " + from_;
}

// --- Reading ---

std::string TSqliteTableCursor::KeyList(bool desc) const {
    std::string s;
    for (std::size_t k = 0; k < keys_.size(); ++k) s += (k ? ", " : "") + keys_[k] + (desc ? " DESC" : "");
    return s;
}

// "(k1, k2) > (?1, ?2)": SQLite compares row values in key order.
std::string TSqliteTableCursor::KeyCompare(const char* op) const {
    std::string left = "(", right = "(";
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        left += (k ? ", " : "") + keys_[k];
        right += std::string(k ? ", " : "") + "?" + std::to_string(k + 1);
    }
    return left + ") " + op + " " + right + ")";
}

TSqliteTableCursor::TRow TSqliteTableCursor::Read(const TSqliteQuery& q) const {
    int width = columns_ + int(keys_.size());
    TRow row{TRecordBuffer(width), {}};
    for (int c = 0; c < columns_; ++c) {
        TSqliteValue stored = q.Stored(c);
        // Text stored as text is moved in unchanged; anything else is converted to the field type,
        // and the stored value is kept in apart only when it was a blob or the conversion changed
        // it.
        if (!stored.blob && std::holds_alternative<std::string>(stored.value)) {
            row.values[c] = std::move(stored.value);
            continue;
        }
        row.values[c] = TSqliteQuery::AsType(stored.value, types_[c]);
        if (stored.blob || row.values[c] != stored.value) row.apart.emplace_back(c, std::move(stored));
    }
    // Key values are taken without conversion, because they are bound back into later key
    // comparisons.
    for (int c = columns_; c < width; ++c) row.values[c] = q.Column(c);
    return row;
}

std::vector<TSqliteTableCursor::TRow> TSqliteTableCursor::Fetch(TFrom from, const std::vector<TVariant>* key, int limit) {
    // Descending reads return the rows nearest the end, or those just before the key, and Load
    // turns them back into key order. The limit always takes the parameter after the key's.
    bool desc = from == fromEnd || from == fromBefore;
    std::string sql = select_;
    if (from == fromAfter) sql += " WHERE " + KeyCompare(">");
    if (from == fromBefore) sql += " WHERE " + KeyCompare("<");
    if (from == fromAtOrAfter) sql += " WHERE " + KeyCompare(">=");
    sql += " ORDER BY " + KeyList(desc) + " LIMIT ?" + std::to_string(keys_.size() + 1);
    TSqliteQuery q = db_.Query(sql);
    if (key)
        for (std::size_t k = 0; k < key->size(); ++k) q.Bind(int(k + 1), (*key)[k]);
    q.Bind(int(keys_.size() + 1), static_cast<long long>(limit));
    std::vector<TRow> rows;
    while (q.Step()) rows.push_back(Read(q));
    return rows;
}

// Rows read in descending key order are turned around: the window is
// always in key order.
void TSqliteTableCursor::Load(std::vector<TRow> rows, bool descending) {
    if (descending) std::reverse(rows.begin(), rows.end());
    window_ = std::move(rows);
}

void TSqliteTableCursor::Deliver(TRecordBuffer& row) const {
    const TRecordBuffer& current = window_[pos_].values;
    row.assign(current.begin(), current.begin() + columns_);
}

std::vector<TVariant> TSqliteTableCursor::CurrentKey() const {
    const TRecordBuffer& current = window_[pos_].values;
    return std::vector<TVariant>(current.begin() + columns_, current.end());
}

TSqliteRow TSqliteTableCursor::CurrentStored() const {
    const TRow& current = window_[pos_];
    TSqliteRow stored(columns_);
    for (int c = 0; c < columns_; ++c) stored[c].value = current.values[c];
    for (const auto& [c, value] : current.apart) stored[c] = value;
    return stored;
}

// Another connection committed: the counts known so far may be wrong.
void TSqliteTableCursor::CheckVersion() {
    long long version = db_.DataVersion();
    if (version != dataVersion_) {
        dataVersion_ = version;
        count_ = -1;
        recNo_ = 0;
    }
}

// The current row stays as the place to move on from: its key still
// orders it among the rows, even if it is gone.
void TSqliteTableCursor::Forget() {
    count_ = -1;
    recNo_ = 0;
    ResetBatch();
    if (pos_ < 0) return;
    // The window shrinks to the current row alone, so the next Move fetches from its key.
    window_ = {std::move(window_[pos_])};
    pos_ = 0;
}

// --- Moving ---

bool TSqliteTableCursor::Move(TMove move, TRecordBuffer& row) {
    CheckVersion();
    switch (move) {
    case mvFirst: case mvLast: {
        ResetBatch();
        bool last = move == mvLast;
        // First and Last read from one end without a key; for Last the rows come in descending
        // order and are reversed.
        auto rows = Fetch(last ? fromEnd : fromStart, nullptr, NextBatch(last ? -1 : 1));
        if (rows.empty()) return false;
        Load(std::move(rows), last);
        pos_ = last ? int(window_.size()) - 1 : 0;
        // Last knows its number only when the count is known: max turns an unknown count of -1
        // into 0, which recNo_ reads as unknown.
        recNo_ = last ? std::max(count_, 0) : 1;
        break;
    }
    case mvNext: case mvPrior: {
        bool next = move == mvNext;
        int target = pos_ + (next ? 1 : -1);
        // Leaving the window fetches the next batch beyond the current key; an empty result leaves
        // the cursor where it was and returns false.
        if (target < 0 || target >= int(window_.size())) {
            std::vector<TVariant> key = CurrentKey();
            auto rows = Fetch(next ? fromAfter : fromBefore, &key, NextBatch(next ? 1 : -1));
            if (rows.empty()) return false;
            Load(std::move(rows), !next);
            target = next ? 0 : int(window_.size()) - 1;
        }
        pos_ = target;
        if (recNo_) recNo_ += next ? 1 : -1;
        break;
    }
    }
    Deliver(row);
    return true;
}

int TSqliteTableCursor::MoveBy(int distance, TRecordBuffer& row) {
    long long target = static_cast<long long>(pos_) + distance; // distance may be INT_MAX
    // Inside the window a move needs no query; steps of one go through Move, and longer ones
    // through Jump.
    if (target >= 0 && target < static_cast<long long>(window_.size())) {
        pos_ = int(target);
        if (recNo_) recNo_ += distance;
        Deliver(row);
        return distance;
    }
    if (distance == 1 || distance == -1) return Move(distance > 0 ? mvNext : mvPrior, row) ? distance : 0;
    return Jump(distance, row);
}

// A long move asks SQLite for the key `distance` rows away; when there are
// fewer rows, for how many there are, and lands on the first or last row.
int TSqliteTableCursor::Jump(int distance, TRecordBuffer& row) {
    CheckVersion();
    bool forward = distance > 0;
    long long steps = forward ? distance : -static_cast<long long>(distance); // also for INT_MIN
    std::vector<TVariant> key = CurrentKey();
    std::string where = " FROM " + from_ + " WHERE " + KeyCompare(forward ? ">" : "<") + " ORDER BY " + KeyList(!forward);
    std::string limit = std::to_string(keys_.size() + 1);
    std::vector<TVariant> landing;
    {
        std::string keyNames;
        for (std::size_t k = 0; k < keys_.size(); ++k) keyNames += (k ? ", " : "") + keys_[k];
        // OFFSET steps - 1 after the current key lands exactly `steps` rows away: for distance 5
        // the offset is 4, which is the fifth row after.
        TSqliteQuery q = db_.Query("SELECT " + keyNames + where + " LIMIT 1 OFFSET ?" + limit);
        for (std::size_t k = 0; k < key.size(); ++k) q.Bind(int(k + 1), key[k]);
        q.Bind(int(keys_.size() + 1), steps - 1);
        if (q.Step())
            for (std::size_t k = 0; k < keys_.size(); ++k) landing.push_back(q.Column(int(k)));
    }
    if (landing.empty()) {
        // With too few rows, the inner LIMIT stops the count at `steps`, so only the rows that
        // remain beyond the current one are counted.
        TSqliteQuery q = db_.Query("SELECT count(*) FROM (SELECT 1" + where + " LIMIT ?" + limit + ")");
        for (std::size_t k = 0; k < key.size(); ++k) q.Bind(int(k + 1), key[k]);
        q.Bind(int(keys_.size() + 1), steps);
        q.Step();
        int moved = int(std::get<long long>(q.Column(0))); // fewer rows than `steps`
        if (moved == 0) return 0;
        int recNo = recNo_;
        // At record 3 of 10, MoveBy(100) finds no landing row, counts 7, lands on the last row and
        // sets the number to 10; a number unknown before keeps whatever Move set.
        Move(forward ? mvLast : mvFirst, row);
        recNo_ = recNo ? recNo + (forward ? moved : -moved) : recNo_;
        return forward ? moved : -moved;
    }
    ResetBatch();
    if (forward) {
        Load(Fetch(fromAtOrAfter, &landing, NextBatch(1)), false);
        pos_ = 0;
    } else {
        // The rows before the landing row, then the landing row itself, so
        // that moving on backwards needs no read.
        Load(Fetch(fromBefore, &landing, NextBatch(-1)), true);
        // at(0) throws when the landing row found just above is no longer there.
        window_.push_back(std::move(Fetch(fromAtOrAfter, &landing, 1).at(0)));
        pos_ = int(window_.size()) - 1;
    }
    if (recNo_) recNo_ += distance;
    Deliver(row);
    return distance;
}

bool TSqliteTableCursor::Locate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) {
    std::string where;
    // Each condition uses placeholder ?i+1 by its position; null values are left unbound below, so
    // the numbering keeps gaps for them.
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        std::string cond = LocateCondition(QuoteIdent(names_[key.columns[i]]), key.values[i], key.options,
                                           "?" + std::to_string(i + 1));
        where += (i ? " AND " : " WHERE ") + cond;
    }
    TSqliteQuery q = db_.Query(select_ + where + " ORDER BY " + KeyList(false) + " LIMIT 1");
    for (std::size_t i = 0; i < key.values.size(); ++i)
        if (!VarIsNull(key.values[i])) q.Bind(int(i + 1), key.values[i], types_[key.columns[i]]);
    if (!q.Step()) return false;
    TRow found = Read(q);
    row.assign(found.values.begin(), found.values.begin() + columns_);
    // Without moveCursor only `row` is filled and the window stays; moving leaves the record
    // number unknown, for RecNo to count.
    if (moveCursor) {
        ResetBatch();
        window_ = {std::move(found)};
        pos_ = 0;
        recNo_ = 0;
    }
    return true;
}

// --- Counting ---

int TSqliteTableCursor::RecordCount() {
    CheckVersion();
    if (count_ < 0) {
        TSqliteQuery q = db_.Query("SELECT count(*) FROM " + from_);
        q.Step();
        count_ = int(std::get<long long>(q.Column(0)));
    }
    return count_;
}

int TSqliteTableCursor::RecNo() {
    if (pos_ < 0 || window_.empty()) return 0;
    CheckVersion();
    if (recNo_ == 0) {
        std::vector<TVariant> key = CurrentKey();
        // The number is the count of keys before the current one, plus one: with keys 10, 20, 30
        // and the cursor at 30, the count is 2 and the number 3.
        TSqliteQuery q = db_.Query("SELECT count(*) FROM " + from_ + " WHERE " + KeyCompare("<"));
        for (std::size_t k = 0; k < key.size(); ++k) q.Bind(int(k + 1), key[k]);
        q.Step();
        recNo_ = int(std::get<long long>(q.Column(0))) + 1;
    }
    return recNo_;
}

bool TSqliteTableCursor::Reposition(const std::vector<TVariant>& key, TRecordBuffer& row, TAfterWrite what) {
    int recNo = recNo_;
    // A known count follows the write; awEdited and awKeyChanged leave it unchanged.
    if (count_ >= 0) count_ += what == awInserted ? 1 : what == awDeleted ? -1 : 0;
    ResetBatch();
    auto rows = Fetch(fromAtOrAfter, &key, NextBatch(1));
    bool atEnd = rows.empty();
    // Nothing at or after the key, as when the last row was deleted, falls back to the last rows.
    if (atEnd) rows = Fetch(fromEnd, nullptr, NextBatch(-1));
    if (rows.empty()) {
        window_.clear();
        pos_ = -1;
        recNo_ = 0;
        return false;
    }
    Load(std::move(rows), atEnd);
    // Deleting record 5 of 5 lands on the new last row, numbered 4; an insert or key change leaves
    // the number unknown.
    pos_ = atEnd ? int(window_.size()) - 1 : 0;
    // The row after a deleted one takes its number; after the last one was
    // deleted, the new last row is one before.
    recNo_ = what == awEdited ? recNo : what == awDeleted && recNo ? recNo - (atEnd ? 1 : 0) : 0;
    Deliver(row);
    return true;
}

} // namespace fw
