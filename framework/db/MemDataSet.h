#pragma once
// TMemDataSet: a data set whose rows live in memory, for tests and for data
// an application builds. Define FieldDefs (or declare persistent fields),
// add rows with AppendRow, open, then browse and edit as with any data set.
// The rows stay when the data set closes.
#include "framework/db/DataSet.h"

namespace fw {

class TMemDataSet : public TDataSet {
    FW_CLASS(TMemDataSet, TDataSet)
public:
    explicit TMemDataSet(TComponent* owner);
    ~TMemDataSet() override;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Adds a row at the end, one value per field definition, converted to
    // the definitions' types. Open or closed; an open data set's cursor
    // stays where it is.
    void AppendRow(const TRecordBuffer& values);
    void ClearRows();
    int RowCount() const { return int(rows_.size()); }

    static void Publish(TPublisher<TMemDataSet>& p);

protected:
    // Without field definitions, takes them from the persistent data fields.
    void InternalOpen() override;
    void InternalClose() override {}
    bool InternalMove(TMove move, TRecordBuffer& row) override;
    int InternalMoveBy(int distance, TRecordBuffer& row) override;
    bool InternalLocate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) override;
    int InternalRecordCount() override { return int(rows_.size()); }
    int InternalRecNo() override { return cursor_ + 1; }
    bool InternalPost(TPostMode mode, const TRecordBuffer& original, TRecordBuffer& row) override;
    bool InternalDelete(TRecordBuffer& row) override;
    void CheckCanModify() const override;

private:
    bool Matches(const TRecordBuffer& row, const TLocateKey& key) const;
    void FillAutoInc(TRecordBuffer& row);

    std::vector<TRecordBuffer> rows_;
    std::vector<long long> nextAutoInc_; // per field definition
    int cursor_ = -1;
    bool readOnly_ = false;
};

} // namespace fw
