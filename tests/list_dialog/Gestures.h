#pragma once
// What a person does with the list of the list form, through the
// application's mouse delivery.
#include "framework/controls/Application.h"
#include "framework/controls/ListBox.h"

namespace listtest {

// A point on row `row` of the list; a row past the last item gives a point
// below it.
inline fw::TPoint OnRow(const fw::TListBox& list, int row) {
    fw::TRect r = list.ItemRect(row);
    return {r.Left + 10, r.Top + r.Height() / 2};
}

// Presses on `from` (a point of `source`), moves onto `to` (a point of the
// list) by way of a point beyond the drag threshold, and releases there.
inline void Drag(fw::TControl& source, fw::TPoint from, fw::TListBox& list, fw::TPoint to) {
    fw::Application().MouseDown(source, from.X, from.Y);
    fw::Application().MouseMove(source, from.X + 20, from.Y + 20);
    fw::Application().MouseMove(list, to.X, to.Y);
    fw::Application().MouseUp(list, to.X, to.Y);
}

inline void DragRow(fw::TListBox& list, int from, int to) { Drag(list, OnRow(list, from), list, OnRow(list, to)); }

} // namespace listtest
