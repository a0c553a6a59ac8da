/*
 * Keeps the list as one vector of text and object pairs. Each changing method checks its indexes,
 * edits the vector, then calls Changed, which fires OnChange at once or, between BeginUpdate and
 * EndUpdate, only records that a change is owed. Sorted lists place each Add by binary search
 * under AnsiCompareText, after checking the duplicates setting with IndexOf. SetLines and Assign
 * rebuild the whole list inside one update, so listeners hear a single OnChange.
 */
#include "framework/core/Strings.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/List.h"
#include "framework/core/Text.h"

namespace fw {

FW_DEFINE_CLASS(TStrings)

void TStrings::Publish(TPublisher<TStrings>& p) {
    // Streams the list as plain lines, so reading it back goes through SetLines and replaces the
    // whole content.
    p.StringList("Strings", &TStrings::Lines, &TStrings::SetLines);
}

void TStrings::Check(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
}

void TStrings::Changed() {
    // Inside an update only the fact of a change is kept: one OnChange is owed, however many
    // changes happen.
    if (updateCount_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    OnChange(this);
}

void TStrings::EndUpdate() {
    // The count check keeps an unmatched EndUpdate from going below zero; only the outermost
    // EndUpdate fires, and only if something changed.
    if (updateCount_ > 0 && --updateCount_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        OnChange(this);
    }
}

const std::string& TStrings::Strings(int index) const { Check(index); return items_[index].text; }

void TStrings::SetString(int index, const std::string& s) {
    Check(index);
    items_[index].text = s;
    Changed();
}

TObject* TStrings::Objects(int index) const { Check(index); return items_[index].object; }

void TStrings::SetObject(int index, TObject* object) {
    Check(index);
    items_[index].object = object;
    Changed();
}

int TStrings::SortedInsertPoint(const std::string& s) const {
    // upper_bound puts a new string after every existing one that compares equal ignoring case:
    // with a, b, b, c, adding B gives index 3.
    auto it = std::upper_bound(items_.begin(), items_.end(), s,
                               [](const std::string& a, const Item& b) { return AnsiCompareText(a, b.text) < 0; });
    return int(it - items_.begin());
}

int TStrings::Add(const std::string& s, TObject* object) {
    if (!sorted_) {
        items_.push_back({s, object});
        Changed();
        return Count() - 1;
    }
    if (duplicates_ != dupAccept) {
        int existing = IndexOf(s);
        if (existing >= 0) {
            if (duplicates_ == dupIgnore) return existing;
            throw EListError("String list does not allow duplicates");
        }
    }
    int at = SortedInsertPoint(s);
    items_.insert(items_.begin() + at, {s, object});
    Changed();
    return at;
}

void TStrings::Insert(int index, const std::string& s, TObject* object) {
    if (sorted_) throw EListError("Operation not allowed on sorted string list");
    if (index < 0 || index > Count()) RaiseListIndexError(index);
    items_.insert(items_.begin() + index, {s, object});
    Changed();
}

void TStrings::Delete(int index) {
    Check(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

void TStrings::Move(int from, int to) {
    // `to` indexes the list after the removal, so Move(0, 2) on A B C gives B C A. Both checks run
    // before erase, so `to` stays inside the shortened list.
    if (from == to) return;
    Check(from);
    Check(to);
    Item item = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(item));
    Changed();
}

void TStrings::Exchange(int a, int b) {
    Check(a);
    Check(b);
    std::swap(items_[a], items_[b]);
    Changed();
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(items_[i].text, s)) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i].object == object) return i;
    return -1;
}

void TStrings::SetSorted(bool sorted) {
    // Turning sorting off keeps the current order; turning it on sorts once with a stable sort,
    // and later Adds keep that order.
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    if (sorted) Sort();
}

void TStrings::Sort() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return AnsiCompareText(a.text, b.text) < 0; });
    Changed();
}

std::string TStrings::Text() const {
    std::string out;
    for (const Item& i : items_) {
        out += i.text;
        out += "\n";
    }
    return out;
}

void TStrings::SetText(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // A trailing break adds no empty line: "a\n\n" gives "a" and "", and Text() turns those back
    // into "a\n\n".
    if (!line.empty()) lines.push_back(line);
    SetLines(lines);
}

std::vector<std::string> TStrings::Lines() const {
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const Item& i : items_) out.push_back(i.text);
    return out;
}

void TStrings::SetLines(const std::vector<std::string>& lines) {
    BeginUpdate();
    Clear();
    for (const std::string& s : lines) Add(s);
    // Forces one OnChange at the end, even when an empty list is set to no lines.
    changedWhileUpdating_ = true;
    EndUpdate();
}

void TStrings::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TStrings*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Assigning to itself would otherwise clear the source before copying it.
    if (other == this) return;
    BeginUpdate();
    items_.clear();
    // Copying through Add applies this list's sorted and duplicates settings to the incoming
    // items; the object pointers are copied, not the objects.
    for (const Item& i : other->items_) Add(i.text, i.object);
    changedWhileUpdating_ = true;
    EndUpdate();
}

} // namespace fw
