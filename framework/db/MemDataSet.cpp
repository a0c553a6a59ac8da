/*
 * Keeps a data set's rows in memory as a vector of record buffers, one value per field definition,
 * in definition order. cursor_ indexes the current row, and -1 means there is none. The Internal
 * methods move cursor_ and copy the current row into the buffer they are given; posts and deletes
 * change the vector at the cursor. Every row that enters through AppendRow or a post has its
 * AutoInc columns filled first.
 */
#include "framework/db/MemDataSet.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"
#include "framework/db/Field.h"
#include "framework/db/FieldValue.h"

namespace fw {

FW_DEFINE_CLASS(TMemDataSet)

void TMemDataSet::Publish(TPublisher<TMemDataSet>& p) {
    p.Collection("FieldDefs", &TMemDataSet::FieldDefs);
    p.Ordinal("ReadOnly", &TMemDataSet::ReadOnly, &TMemDataSet::SetReadOnly).Default(false);
}

TMemDataSet::TMemDataSet(TComponent* owner) : TDataSet(owner) {}

TMemDataSet::~TMemDataSet() { ShutDown(); }

void TMemDataSet::AppendRow(const TRecordBuffer& values) {
    TFieldDefs* defs = FieldDefs();
    // For two values against three definitions the message reads: A row of 2 values for 3 field
    // definitions.
    if (int(values.size()) != defs->Count())
        throw EDatabaseError("A row of " + std::to_string(values.size()) + " values for " +
                             std::to_string(defs->Count()) + " field definitions");
    TRecordBuffer row(values.size());
    // Each value is stored as its column's type holds it: the text 12 in an integer column becomes
    // the integer 12.
    for (int i = 0; i < defs->Count(); ++i) row[i] = CoerceValue(defs->Items(i)->DataType(), values[i]);
    FillAutoInc(row);
    rows_.push_back(std::move(row));
}

void TMemDataSet::ClearRows() {
    CheckInactive();
    rows_.clear();
    // Clearing the counters makes AutoInc start again at 1.
    nextAutoInc_.clear();
}

void TMemDataSet::InternalOpen() {
    TFieldDefs* defs = FieldDefs();
    // With no definitions, they are built from the data fields only, so calculated and lookup
    // fields get no column.
    if (defs->Count() == 0)
        for (TField* f : *Fields())
            if (f->FieldKind() == fkData) defs->Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
    cursor_ = -1;
}

bool TMemDataSet::InternalMove(TMove move, TRecordBuffer& row) {
    int last = int(rows_.size()) - 1;
    // Any move other than first, last or next steps back one row; from cursor 0 that gives -1, so
    // the move fails and the cursor stays.
    int target = move == mvFirst ? 0 : move == mvLast ? last : move == mvNext ? cursor_ + 1 : cursor_ - 1;
    if (rows_.empty() || target < 0 || target > last) return false;
    cursor_ = target;
    row = rows_[cursor_];
    return true;
}

int TMemDataSet::InternalMoveBy(int distance, TRecordBuffer& row) {
    // With 5 rows and the cursor at 3, a distance of 4 is clamped to row 4 and 1 is returned.
    int target = std::clamp(cursor_ + distance, 0, int(rows_.size()) - 1);
    int moved = target - cursor_;
    cursor_ = target;
    row = rows_[cursor_];
    return moved;
}

bool TMemDataSet::Matches(const TRecordBuffer& row, const TLocateKey& key) const {
    bool ignoreCase = key.options.Contains(loCaseInsensitive);
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        const TVariant& have = row[key.columns[i]];
        const TVariant& want = key.values[i];
        auto* h = std::get_if<std::string>(&have);
        auto* w = std::get_if<std::string>(&want);
        // A partial key applies only when both values are text: a wanted Sm matches a stored
        // Smith, while other values still compare whole.
        if (key.options.Contains(loPartialKey) && h && w) {
            if (h->size() < w->size() || !SameValue(h->substr(0, w->size()), *w, ignoreCase)) return false;
        } else if (!SameValue(have, want, ignoreCase)) {
            return false;
        }
    }
    return true;
}

bool TMemDataSet::InternalLocate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!Matches(rows_[i], key)) continue;
        // The first matching row in row order wins; with moveCursor false the row is copied and
        // the cursor stays.
        if (moveCursor) cursor_ = int(i);
        row = rows_[i];
        return true;
    }
    return false;
}

// An AutoInc column left null takes one more than the largest so far.
void TMemDataSet::FillAutoInc(TRecordBuffer& row) {
    TFieldDefs* defs = FieldDefs();
    nextAutoInc_.resize(defs->Count(), 1);
    for (int c = 0; c < defs->Count(); ++c) {
        if (defs->Items(c)->DataType() != ftAutoInc) continue;
        if (VarIsNull(row[c])) row[c] = nextAutoInc_[c];
        // An explicit value pushes the counter past it, and the counter never falls: after a row
        // holding 5, the next null gets 6.
        nextAutoInc_[c] = std::max(nextAutoInc_[c], VarToInteger(row[c]) + 1);
    }
}

bool TMemDataSet::InternalPost(TPostMode mode, const TRecordBuffer&, TRecordBuffer& row) {
    FillAutoInc(row);
    switch (mode) {
    case pmEdit:
        rows_[cursor_] = row;
        break;
    case pmInsert:
        // Insert puts the row before the current one and makes it current; with no current row it
        // goes first.
        cursor_ = std::max(cursor_, 0);
        rows_.insert(rows_.begin() + cursor_, row);
        break;
    case pmAppend:
        rows_.push_back(row);
        cursor_ = int(rows_.size()) - 1;
        break;
    }
    return true;
}

bool TMemDataSet::InternalDelete(TRecordBuffer& row) {
    rows_.erase(rows_.begin() + cursor_);
    if (rows_.empty()) {
        cursor_ = -1;
        return false;
    }
    // Deleting the last row makes the new last row current.
    cursor_ = std::min(cursor_, int(rows_.size()) - 1);
    row = rows_[cursor_];
    return true;
}

void TMemDataSet::CheckCanModify() const {
    if (readOnly_) throw EDatabaseError("Cannot modify a read-only data set");
}

} // namespace fw
