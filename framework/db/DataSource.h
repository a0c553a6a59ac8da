#pragma once
// TDataSource: the component that data-aware controls and panels bind to. It
// passes its data set's notifications on to its data links, and keeps the
// links' active state true to what they can reach.
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/db/DataSet.h"

namespace fw {

class TDataLink;
class TField;

using TDataChangeEvent = TEvent<TObject*, TField*>;

class TDataSource : public TComponent {
    FW_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* owner);
    // Detaches every link, each of which learns that it is no longer active.
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    // A disabled source shows its links an inactive data set.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Data-aware controls may put the data set into the edit state.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    // The data set's state; dsInactive without a data set or while disabled.
    TDataSetState State() const;
    // Puts the data set into the edit state when AutoEdit allows and it is
    // browsing.
    void Edit();
    int DataLinkCount() const { return int(links_.size()); }

    TNotifyEvent OnStateChange;
    TDataChangeEvent OnDataChange; // field: the one changed, or null for the whole record
    TNotifyEvent OnUpdateData;

    static void Publish(TPublisher<TDataSource>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void AddDataLink(TDataLink* link);
    void RemoveDataLink(TDataLink* link);
    void DataEvent(TDataEvent event, TField* field, int distance);
    void UpdateLinks();

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
    std::vector<TDataLink*> links_;
};

} // namespace fw
