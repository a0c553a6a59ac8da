#pragma once
// How a SQLite data set walks its rows: a small window of rows read around
// the current one, refilled from the database as the cursor moves, so that
// no table is ever read whole into memory.
#include <string>

#include "framework/db/DataSet.h"

namespace fw {

class TSqliteCursor {
public:
    virtual ~TSqliteCursor() = default;

    // As TDataSet's engine functions of the same names.
    virtual bool Move(TMove move, TRecordBuffer& row) = 0;
    virtual int MoveBy(int distance, TRecordBuffer& row) = 0;
    virtual bool Locate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) = 0;
    virtual int RecordCount() = 0;
    virtual int RecNo() = 0;
    // The rows may have changed behind the cursor (a statement run on the
    // data set's own connection, which SQLite's data version does not
    // report): forgets the counts and the rows read around the current
    // one, and stays where it is.
    virtual void Forget() = 0;

protected:
    // Rows to read at the next refill: a few at first, more while the
    // cursor keeps moving the same way, so that a scan reads in large
    // batches and a single step reads little.
    int NextBatch(int direction);
    void ResetBatch() { batch_ = 0; direction_ = 0; }

private:
    int batch_ = 0;
    int direction_ = 0;
};

// The SQL condition a search puts on one (quoted) column: equal, equal
// ignoring case, or starting with the value bound as `param`.
std::string LocateCondition(const std::string& column, const TVariant& value, TLocateOptions options,
                            const std::string& param);

} // namespace fw
