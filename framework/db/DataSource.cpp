/*
 * Implements TDataSource, which registers itself with one data set and passes that data set's
 * notifications on to its attached data links, then raises the matching OnStateChange,
 * OnUpdateData or OnDataChange event. Links join and leave through AddDataLink and RemoveDataLink,
 * and the data set calls DataEvent. Switching the data set or the enabled flag is sent as
 * deUpdateState, so the links read State() again, which is dsInactive while disabled or without a
 * data set. A free notification detaches the source when its data set is destroyed.
 */
#include "framework/db/DataSource.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/db/DataLink.h"

namespace fw {

FW_DEFINE_CLASS(TDataSource)

void TDataSource::Publish(TPublisher<TDataSource>& p) {
    p.Ordinal("AutoEdit", &TDataSource::AutoEdit, &TDataSource::SetAutoEdit).Default(true);
    p.Component("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
    p.Ordinal("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).Default(true);
    p.Event("OnDataChange", &TDataSource::OnDataChange);
    p.Event("OnStateChange", &TDataSource::OnStateChange);
    p.Event("OnUpdateData", &TDataSource::OnUpdateData);
}

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
    Destroying();
    while (!links_.empty()) links_.back()->SetDataSource(nullptr);
    if (dataSet_) dataSet_->RemoveDataSource(this);
}

// The links first see the old data set go, then the new one come: a switch
// between two open data sets is a deactivation and an activation.
void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        dataSet_->RemoveDataSource(this);
        dataSet_->RemoveFreeNotification(this);
        // The pointer is cleared before UpdateLinks so that during this notification State()
        // reports dsInactive for the old data set.
        dataSet_ = nullptr;
        UpdateLinks();
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->AddDataSource(this);
        // Registers for free notification so that Notification below learns when this data set is
        // destroyed.
        dataSet_->FreeNotification(this);
        UpdateLinks();
    }
}

void TDataSource::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    UpdateLinks();
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Detaching through SetDataSet also tells the links they are inactive, so none of them keeps a
    // dangling data set.
    if (operation == opRemove && component == dataSet_) SetDataSet(nullptr);
}

TDataSetState TDataSource::State() const { return enabled_ && dataSet_ ? dataSet_->State() : dsInactive; }

void TDataSource::Edit() {
    if (autoEdit_ && State() == dsBrowse) dataSet_->Edit();
}

void TDataSource::AddDataLink(TDataLink* link) {
    // A second registration of the same link is ignored, so each link hears each event once.
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveDataLink(TDataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::UpdateLinks() { DataEvent(deUpdateState, nullptr, 0); }

// A link's handler may detach links (a panel freeing its editors): each link
// is told only while it is still attached.
void TDataSource::DataEvent(TDataEvent event, TField* field, int distance) {
    // While disabled, only deUpdateState gets through: the links learn that State() is now
    // dsInactive, and OnStateChange still fires, but no data events reach them.
    if (!enabled_ && event != deUpdateState) return;
    std::vector<TDataLink*> links = links_;
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->DataEvent(event, field, distance);
    // Only deFieldChange names a field; the record, row, scroll and layout events pass null,
    // meaning the whole record.
    switch (event) {
    case deUpdateState: OnStateChange(this); break;
    case deUpdateRecord: OnUpdateData(this); break;
    case deFieldChange: OnDataChange(this, field); break;
    case deRecordChange: case deDataSetChange: case deDataSetScroll: case deLayoutChange:
        OnDataChange(this, nullptr);
        break;
    }
}

} // namespace fw
