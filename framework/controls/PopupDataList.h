#pragma once
// TPopupDataList: the list that a lookup combo box drops down. It shows a
// window of at most RowCount rows of a data set, one list-field value a row,
// and keeps the data set's cursor on the selected row. It never holds more of
// the data set than the rows it shows: it reads them through the data set's
// navigation around the cursor, so that a list of a million rows drops down
// as fast as one of ten.
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/CustomControl.h"
#include "framework/db/Variant.h"

namespace fw {

class TDataSet;
class TDataSource;
class TEventDataLink;
class TField;

class TPopupDataList : public TCustomControl {
    FW_CLASS(TPopupDataList, TCustomControl)
public:
    explicit TPopupDataList(TComponent* owner);
    ~TPopupDataList() override;

    // Follows `source`'s data set, moves its cursor to the row whose
    // `keyField` holds `key` (the first row, with nothing selected, when
    // none does) and reads up to `rowCount` rows from there. Raises
    // EDatabaseError when the data set lacks either field. Does nothing
    // while the data set is closed.
    void Open(TDataSource* source, const std::string& keyField, const std::string& listField, const TVariant& key,
              int rowCount);
    // Stops following the data set and forgets the rows.
    void Close();

    int RowCount() const { return int(rows_.size()); }
    std::string RowText(int row) const { return rows_.at(row).text; }
    // The selected row of those shown; -1 when none is.
    int Selected() const { return selected_; }
    TVariant SelectedKey() const { return selected_ < 0 ? TVariant() : rows_[selected_].key; }
    std::string SelectedText() const { return selected_ < 0 ? std::string() : rows_[selected_].text; }
    // Moves the selection by `delta` rows, scrolling the shown rows at the
    // ends; stops at the data set's first and last rows.
    void MoveSelection(int delta);
    // Height of one row: the font's text height.
    int ItemHeight() const;
    // The list moves the data set's cursor itself: notifications that this
    // causes are no news to those who watch the same data set.
    bool Navigating() const { return navigating_; }

    // A row was clicked: the owner takes it as the choice.
    TNotifyEvent OnAccept;
    // The data set closed under the open list.
    TNotifyEvent OnDataClosed;

protected:
    void Paint() override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    struct Row {
        TVariant key;
        std::string text;
    };
    Row ReadRow() const;
    // Reads the rows around the cursor, with the cursor's row `above` rows
    // from the top where the data set allows, and leaves the cursor there.
    void ReadWindow(int above);
    void Step(int direction);
    void DataChanged();

    std::unique_ptr<TEventDataLink> link_;
    TField* keyField_ = nullptr;
    TField* listField_ = nullptr;
    std::vector<Row> rows_;
    int maxRows_ = 0;
    int selected_ = -1;
    bool navigating_ = false;
};

} // namespace fw
