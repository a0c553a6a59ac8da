#pragma once
// TDataLink: what a data-aware control or panel holds to follow a data
// source. The link knows whether it is active (it has an enabled data source
// whose data set is open) and is told, through its virtual handlers, of every
// change of that and of the data set's records and state.
#include "framework/db/DataSet.h"

namespace fw {

class TDataSource;
class TField;

class TDataLink {
public:
    TDataLink() = default;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;
    // Leaves its data source; no handler is called.
    virtual ~TDataLink();

    TDataSource* DataSource() const { return dataSource_; }
    // Leaves the old source and joins the new one; ActiveChanged follows each
    // change of the active state on the way.
    void SetDataSource(TDataSource* source);
    // The data source's data set, or nullptr.
    TDataSet* DataSet() const;
    // The data source is set and enabled and its data set is open.
    bool Active() const { return active_; }
    // Active, and the data set is in the edit or insert state.
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Puts the data set into the edit state when the link is not read-only
    // and the data source's AutoEdit allows; returns Editing().
    bool Edit();
    // Writes this link's pending edit into its field (UpdateData).
    void UpdateRecord() { UpdateData(); }

protected:
    // Called at every change of Active(), and never otherwise.
    virtual void ActiveChanged() {}
    // One field of the current record changed, or the whole record (null).
    virtual void RecordChanged(TField* field) { (void)field; }
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    // The cursor moved by `distance` records.
    virtual void DataSetScrolled(int distance) { (void)distance; DataSetChanged(); }
    // Fields were added or removed.
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void EditingChanged() {}
    // Before a post: write what the control holds into its field.
    virtual void UpdateData() {}

private:
    friend class TDataSource;
    void DataEvent(TDataEvent event, TField* field, int distance);
    void UpdateState();

    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
};

} // namespace fw
