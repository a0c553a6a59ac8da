#pragma once
// TStrings: an ordered list of strings, each with an attached object that the
// list does not own. Sorted lists keep their order on Add; IndexOf folds case,
// for letters beyond ASCII too.
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Persistent.h"
#include "framework/core/Properties.h"

namespace fw {

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
    FW_CLASS(TStrings, TPersistent)
public:
    TStrings() = default;

    int Count() const { return int(items_.size()); }
    const std::string& Strings(int index) const;
    void SetString(int index, const std::string& s);
    TObject* Objects(int index) const;
    void SetObject(int index, TObject* object);

    int Add(const std::string& s, TObject* object = nullptr);
    void Insert(int index, const std::string& s, TObject* object = nullptr);
    void Delete(int index);
    void Clear();
    // Takes the string (and its object) out at `from` and puts it back at `to`.
    void Move(int from, int to);
    void Exchange(int a, int b);
    // First index whose string equals `s` ignoring case, or -1.
    int IndexOf(const std::string& s) const;
    int IndexOfObject(const TObject* object) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    void Sort();
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }

    // Lines joined by line breaks; setting splits on CR, LF or CR LF.
    std::string Text() const;
    void SetText(const std::string& text);
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);

    // Change notifications are held back between these two.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

    static void Publish(TPublisher<TStrings>& p);

private:
    struct Item {
        std::string text;
        TObject* object;
    };
    void Check(int index) const;
    void Changed();
    int SortedInsertPoint(const std::string& s) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    TDuplicates duplicates_ = dupAccept;
    int updateCount_ = 0;
    bool changedWhileUpdating_ = false;
};

using TStringList = TStrings;

} // namespace fw
