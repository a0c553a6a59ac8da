#include "framework/db/DBGridColumns.h"

#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TColumnTitle)
FW_DEFINE_CLASS(TColumn)
FW_DEFINE_CLASS(TDBGridColumns)

// --- Title ---

void TColumnTitle::Publish(TPublisher<TColumnTitle>& p) {
    p.String("Caption", &TColumnTitle::Caption, &TColumnTitle::SetCaption).StoredWhile(&TColumnTitle::HasCaption);
}

std::string TColumnTitle::Caption() const {
    if (!caption_.empty() || !column_) return caption_;
    return column_->FieldName();
}

void TColumnTitle::Assign(const TPersistent* source) {
    auto* title = dynamic_cast<const TColumnTitle*>(source);
    if (!title) return TPersistent::Assign(source);
    caption_ = title->caption_;
}

// --- Column ---

void TColumn::Publish(TPublisher<TColumn>& p) {
    p.String("FieldName", &TColumn::FieldName, &TColumn::SetFieldName);
    p.Object("Title", &TColumn::Title);
}

TColumn::TColumn(TCollection* collection)
    : TCollectionItem(collection), title_(std::make_unique<TColumnTitle>(this)) {}

TColumn::~TColumn() = default;

void TColumn::Assign(const TPersistent* source) {
    auto* column = dynamic_cast<const TColumn*>(source);
    if (!column) return TCollectionItem::Assign(source);
    fieldName_ = column->fieldName_;
    title_->Assign(column->title_.get());
}

// --- Columns ---

TDBGridColumns::TDBGridColumns() : TCollection(TColumn::StaticClassInfo(), FactoryOf<TColumn>()) {}

} // namespace fw
