#pragma once
// TEventDataLink: a data link that hands what it hears to functions, for a
// control that follows a whole data set rather than one field (the list of
// a lookup combo box). A notification without a function assigned takes the
// data link's ordinary course.
#include <functional>

#include "framework/db/DataLink.h"

namespace fw {

class TEventDataLink : public TDataLink {
public:
    std::function<void()> OnActiveChanged;
    // One field of the current record (or, with null, the whole record).
    std::function<void(TField*)> OnRecordChanged;
    // The rows changed, or fields were added or removed.
    std::function<void()> OnDataSetChanged;
    std::function<void(int)> OnDataSetScrolled;

protected:
    void ActiveChanged() override {
        if (OnActiveChanged) OnActiveChanged();
    }
    void RecordChanged(TField* field) override {
        if (OnRecordChanged) OnRecordChanged(field);
    }
    void DataSetChanged() override {
        if (OnDataSetChanged) OnDataSetChanged();
        else TDataLink::DataSetChanged();
    }
    void DataSetScrolled(int distance) override {
        if (OnDataSetScrolled) OnDataSetScrolled(distance);
        else TDataLink::DataSetScrolled(distance);
    }
};

} // namespace fw
