/*
 * Keeps the link joined to at most one data source and turns that source's events into calls on
 * the link's virtual handlers. UpdateState compares the source's state with the cached active_ and
 * editing_ flags, so handlers fire only on transitions. DataEvent routes other events only while
 * the link is active.
 */
#include "framework/db/DataLink.h"

#include "framework/db/DataSource.h"

namespace fw {

TDataLink::~TDataLink() {
    if (dataSource_) dataSource_->RemoveDataLink(this);
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_) return;
    // The old source is left and the state updated before joining the new one, so moving between
    // two open sources gives ActiveChanged twice, inactive then active.
    if (dataSource_) {
        dataSource_->RemoveDataLink(this);
        dataSource_ = nullptr;
        UpdateState();
    }
    dataSource_ = source;
    if (dataSource_) {
        dataSource_->AddDataLink(this);
        UpdateState();
    }
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

bool TDataLink::Edit() {
    if (!readOnly_ && dataSource_) dataSource_->Edit();
    // The result is whatever state the source's Edit left behind; a read-only link only reports
    // the current state.
    return editing_;
}

// The one place where the active and editing states change, so that their
// handlers run exactly when the state differs from what the link last saw.
void TDataLink::UpdateState() {
    TDataSetState state = dataSource_ ? dataSource_->State() : dsInactive;
    bool active = state != dsInactive;
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    }
    bool editing = state == dsEdit || state == dsInsert;
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent event, TField* field, int distance) {
    // State updates pass even while inactive, since they are what makes the link active.
    if (event == deUpdateState) return UpdateState();
    if (!active_) return;
    switch (event) {
    case deFieldChange: RecordChanged(field); break;
    case deRecordChange: RecordChanged(nullptr); break;
    case deDataSetChange: DataSetChanged(); break;
    case deDataSetScroll: DataSetScrolled(distance); break;
    case deLayoutChange: LayoutChanged(); break;
    case deUpdateRecord: UpdateData(); break;
    case deUpdateState: break;
    }
}

} // namespace fw
