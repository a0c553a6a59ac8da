#pragma once
// The columns of a data grid: which field each shows and under which title.
// A record panel can take its fields over from them.
#include <memory>
#include <string>

#include "framework/core/Collection.h"
#include "framework/core/Properties.h"
#include "framework/graphics/Font.h"

namespace fw {

class TColumn;

class TColumnTitle : public TPersistent {
    FW_CLASS(TColumnTitle, TPersistent)
public:
    explicit TColumnTitle(const TColumn* column) : column_(column), font_(std::make_unique<TFont>()) {}

    // The column's field name until a caption is set.
    std::string Caption() const;
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool HasCaption() const { return !caption_.empty(); }
    TFont* Font() const { return font_.get(); }
    // Copies the attributes of `font`; null is ignored.
    void SetFont(const TFont* font);

    void Assign(const TPersistent* source) override;

    static void Publish(TPublisher<TColumnTitle>& p);

private:
    const TColumn* column_;
    std::string caption_;
    std::unique_ptr<TFont> font_;
};

class TColumn : public TCollectionItem {
    FW_CLASS(TColumn, TCollectionItem)
public:
    explicit TColumn(TCollection* collection);
    ~TColumn() override;

    std::string FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name) { fieldName_ = name; }
    TColumnTitle* Title() const { return title_.get(); }
    // The font of the column's cells.
    TFont* Font() const { return font_.get(); }
    // Copies the attributes of `font`; null is ignored.
    void SetFont(const TFont* font);

    std::string DisplayName() const override { return fieldName_.empty() ? ClassName() : fieldName_; }
    void Assign(const TPersistent* source) override;

    static void Publish(TPublisher<TColumn>& p);

private:
    std::string fieldName_;
    std::unique_ptr<TColumnTitle> title_;
    std::unique_ptr<TFont> font_;
};

class TDBGridColumns : public TCollection {
    FW_CLASS(TDBGridColumns, TCollection)
public:
    TDBGridColumns();

    TColumn* Add() { return static_cast<TColumn*>(TCollection::Add()); }
    TColumn* Items(int index) const { return static_cast<TColumn*>(TCollection::Items(index)); }
};

} // namespace fw
