#pragma once
// TFields: a data set's list of field objects, in order. It owns none of
// them: the data set frees its fields, whoever owns them.
#include <string>
#include <vector>

namespace fw {

class TDataSet;
class TField;

class TFields {
public:
    explicit TFields(TDataSet* dataSet) : dataSet_(dataSet) {}

    TDataSet* DataSet() const { return dataSet_; }
    int Count() const { return int(fields_.size()); }
    // Raises EListError when `index` is out of range.
    TField* Fields(int index) const;
    // The field named `name` ignoring case, or nullptr.
    TField* FindField(const std::string& name) const;
    int IndexOf(const TField* field) const;

    void Add(TField* field);
    void Remove(TField* field);
    void Clear() { fields_.clear(); }

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    TDataSet* dataSet_;
    std::vector<TField*> fields_;
};

} // namespace fw
