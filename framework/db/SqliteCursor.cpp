/*
 * Builds the WHERE condition for one located column and sizes the batches in which cursors refill
 * their windows.
 */
#include "framework/db/SqliteCursor.h"

#include <algorithm>

namespace fw {

std::string LocateCondition(const std::string& column, const TVariant& value, TLocateOptions options,
                            const std::string& param) {
    bool text = std::holds_alternative<std::string>(value);
    bool nocase = text && options.Contains(loCaseInsensitive);
    // A null gives IS NULL, so `param` is then not used.
    if (VarIsNull(value)) return column + " IS NULL";
    if (text && options.Contains(loPartialKey))
        return nocase ? "lower(substr(" + column + ", 1, length(" + param + "))) = lower(" + param + ")"
                      : "substr(" + column + ", 1, length(" + param + ")) = " + param;
    return column + " = " + param + (nocase ? " COLLATE NOCASE" : "");
}

int TSqliteCursor::NextBatch(int direction) {
    constexpr int first = 16, most = 512;
    // Refills in one direction read 16, 32, 64 and so on up to 512 rows; a change of direction
    // starts again at 16.
    batch_ = direction == direction_ && batch_ > 0 ? std::min(batch_ * 2, most) : first;
    direction_ = direction;
    return batch_;
}

} // namespace fw
