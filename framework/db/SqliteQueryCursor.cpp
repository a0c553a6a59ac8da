/*
 * Walks a query's result by row position: a window of rows fetched with LIMIT and OFFSET around
 * the current one, with the current row at start_ + pos_. Every move first checks the connection's
 * data version, and it forgets the window and the count when another connection has committed.
 * Locate finds a row through a numbered copy of the query and moves the window to that position.
 */
#include "framework/db/SqliteQueryCursor.h"

#include <algorithm>
#include <climits>

#include "framework/db/SqliteConnection.h"

namespace fw {

TSqliteQueryCursor::TSqliteQueryCursor(TSqliteConnection& db, std::string sql,
                                       std::vector<std::pair<std::string, TVariant>> params,
                                       std::vector<std::string> names, std::vector<TFieldType> types)
    : db_(db), sql_(std::move(sql)), params_(std::move(params)), names_(std::move(names)), types_(std::move(types)) {}

TSqliteQuery TSqliteQueryCursor::Prepare(const std::string& sql) {
    TSqliteQuery q = db_.Query(sql);
    for (auto& [name, value] : params_) q.BindByName(name, value);
    return q;
}

// `first` skips leading columns; Locate passes 1 to skip nv_position.
TRecordBuffer TSqliteQueryCursor::ReadRow(const TSqliteQuery& q, int first) const {
    TRecordBuffer row(types_.size());
    for (std::size_t c = 0; c < types_.size(); ++c) row[c] = q.ColumnAs(first + int(c), types_[c]);
    return row;
}

std::vector<TRecordBuffer> TSqliteQueryCursor::Fetch(int offset, int limit) {
    TSqliteQuery q = Prepare("SELECT * FROM (" + sql_ + ") LIMIT @nv_limit OFFSET @nv_offset");
    q.BindByName("@nv_limit", static_cast<long long>(limit));
    q.BindByName("@nv_offset", static_cast<long long>(offset));
    std::vector<TRecordBuffer> rows;
    while (q.Step()) rows.push_back(ReadRow(q, 0));
    return rows;
}

// Reads a window that holds row `index`: starting there when moving on,
// ending there when moving back.
bool TSqliteQueryCursor::GoTo(int index, int direction, TRecordBuffer& row) {
    // Example: with a batch of 16, index 100 reads rows 100 to 115 when moving on and rows 85 to
    // 100 when moving back. An index past the last row returns false and leaves the window as it
    // was.
    if (index < 0) return false;
    int inWindow = index - start_;
    if (inWindow < 0 || inWindow >= int(window_.size())) {
        int batch = NextBatch(direction);
        int start = direction < 0 ? std::max(0, index - batch + 1) : index;
        auto rows = Fetch(start, batch);
        if (index - start >= int(rows.size())) return false;
        window_ = std::move(rows);
        start_ = start;
        inWindow = index - start;
    }
    pos_ = inWindow;
    row = window_[pos_];
    return true;
}

bool TSqliteQueryCursor::Move(TMove move, TRecordBuffer& row) {
    CheckVersion();
    int current = start_ + pos_;
    switch (move) {
    case mvFirst: ResetBatch(); return GoTo(0, 1, row);
    case mvLast: ResetBatch(); return GoTo(RecordCount() - 1, -1, row);
    case mvNext: return GoTo(current + 1, 1, row);
    case mvPrior: return GoTo(current - 1, -1, row);
    }
    return false;
}

int TSqliteQueryCursor::MoveBy(int distance, TRecordBuffer& row) {
    CheckVersion();
    int current = start_ + pos_;
    // In 64 bits: a distance of INT_MAX or INT_MIN must not overflow.
    int target = int(std::clamp(static_cast<long long>(current) + distance, 0LL, static_cast<long long>(INT_MAX)));
    if (distance > 0 && !GoTo(target, 1, row)) {
        target = RecordCount() - 1;
        GoTo(target, -1, row);
    } else if (distance < 0) {
        GoTo(target, -1, row);
    }
    return target - current;
}

bool TSqliteQueryCursor::Locate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) {
    CheckVersion();
    std::string where;
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        std::string cond = LocateCondition(QuoteIdent(names_[key.columns[i]]), key.values[i], key.options,
                                           "@nv_key" + std::to_string(i));
        where += (i ? " AND " : " WHERE ") + cond;
    }
    // row_number() OVER () - 1 gives each row its 0-based position, which becomes start_ when the
    // cursor moves; LIMIT 1 takes the first match.
    TSqliteQuery q = Prepare("SELECT * FROM (SELECT row_number() OVER () - 1 AS nv_position, * FROM (" + sql_ + "))" +
                             where + " LIMIT 1");
    for (std::size_t i = 0; i < key.values.size(); ++i)
        if (!VarIsNull(key.values[i])) q.BindByName("@nv_key" + std::to_string(i), key.values[i]);
    if (!q.Step()) return false;
    row = ReadRow(q, 1);
    if (moveCursor) {
        ResetBatch();
        window_ = {row};
        start_ = int(std::get<long long>(q.Column(0)));
        pos_ = 0;
    }
    return true;
}

// Rows are known only by position: the current position stays, and every
// row is read again, the current one too.
void TSqliteQueryCursor::Forget() {
    count_ = -1;
    ResetBatch();
    // With pos_ below 0 there is no position to keep, so the window is left as it is.
    if (pos_ < 0) return;
    start_ += pos_;
    pos_ = 0;
    window_.clear();
}

// Another connection committed: what was read may have changed.
void TSqliteQueryCursor::CheckVersion() {
    long long version = db_.DataVersion();
    if (version == dataVersion_) return;
    dataVersion_ = version;
    Forget();
}

int TSqliteQueryCursor::RecordCount() {
    CheckVersion();
    // The count is cached until Forget, directly or through CheckVersion, sets count_ back to -1.
    if (count_ < 0) {
        TSqliteQuery q = Prepare("SELECT count(*) FROM (" + sql_ + ")");
        q.Step();
        count_ = int(std::get<long long>(q.Column(0)));
    }
    return count_;
}

} // namespace fw
