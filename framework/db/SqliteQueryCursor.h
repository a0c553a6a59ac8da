#pragma once
// The cursor of a query data set (or of a view, which has no key). Rows are
// found by their position in the query's result: a window of rows is read
// at an offset, so moving far costs SQLite a walk over the rows skipped,
// and Last counts the rows first.
#include <string>
#include <utility>
#include <vector>

#include "framework/db/SqliteCursor.h"

namespace fw {

class TSqliteConnection;
class TSqliteQuery;

class TSqliteQueryCursor : public TSqliteCursor {
public:
    // `sql`: a SELECT; `params`: values for its named parameters; `names`
    // and `types`: the result's columns and their field types.
    TSqliteQueryCursor(TSqliteConnection& db, std::string sql, std::vector<std::pair<std::string, TVariant>> params,
                       std::vector<std::string> names, std::vector<TFieldType> types);

    bool Move(TMove move, TRecordBuffer& row) override;
    int MoveBy(int distance, TRecordBuffer& row) override;
    bool Locate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) override;
    int RecordCount() override;
    void Forget() override;
    int RecNo() override { return start_ + pos_ + 1; }

private:
    // Reads up to `limit` rows from 0-based position `offset`.
    std::vector<TRecordBuffer> Fetch(int offset, int limit);
    bool GoTo(int index, int direction, TRecordBuffer& row);
    TSqliteQuery Prepare(const std::string& sql);
    TRecordBuffer ReadRow(const TSqliteQuery& q, int first) const;
    void CheckVersion();

    TSqliteConnection& db_;
    std::string sql_;
    std::vector<std::pair<std::string, TVariant>> params_;
    std::vector<std::string> names_;
    std::vector<TFieldType> types_;
    std::vector<TRecordBuffer> window_;
    int start_ = 0; // position of the window's first row
    int pos_ = -1;
    int count_ = -1;
    long long dataVersion_ = -1;
};

} // namespace fw
