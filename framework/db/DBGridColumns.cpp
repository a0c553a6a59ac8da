/*
 * Publishes and copies the grid column classes. Each column owns a title and a cell font, and the
 * title keeps a pointer back to its column so that an empty caption falls back to the field name.
 * Assign copies value by value, fonts through TFont::Assign, and hands any other source type to
 * the base class.
 */
#include "framework/db/DBGridColumns.h"

#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TColumnTitle)
FW_DEFINE_CLASS(TColumn)
FW_DEFINE_CLASS(TDBGridColumns)

// --- Title ---

void TColumnTitle::Publish(TPublisher<TColumnTitle>& p) {
    // Only a caption set by hand is stored; one derived from the field name is not written out.
    p.String("Caption", &TColumnTitle::Caption, &TColumnTitle::SetCaption).StoredWhile(&TColumnTitle::HasCaption);
    p.Object("Font", &TColumnTitle::Font);
}

void TColumnTitle::SetFont(const TFont* font) {
    if (font) font_->Assign(font);
}

std::string TColumnTitle::Caption() const {
    // A title without a column has nothing to fall back on and returns the empty caption.
    if (!caption_.empty() || !column_) return caption_;
    return column_->FieldName();
}

void TColumnTitle::Assign(const TPersistent* source) {
    auto* title = dynamic_cast<const TColumnTitle*>(source);
    if (!title) return TPersistent::Assign(source);
    caption_ = title->caption_;
    font_->Assign(title->font_.get());
}

// --- Column ---

void TColumn::Publish(TPublisher<TColumn>& p) {
    p.String("FieldName", &TColumn::FieldName, &TColumn::SetFieldName);
    p.Object("Font", &TColumn::Font);
    p.Object("Title", &TColumn::Title);
}

void TColumn::SetFont(const TFont* font) {
    if (font) font_->Assign(font);
}

TColumn::TColumn(TCollection* collection)
    : TCollectionItem(collection), title_(std::make_unique<TColumnTitle>(this)), font_(std::make_unique<TFont>()) {}

TColumn::~TColumn() = default;

void TColumn::Assign(const TPersistent* source) {
    auto* column = dynamic_cast<const TColumn*>(source);
    if (!column) return TCollectionItem::Assign(source);
    fieldName_ = column->fieldName_;
    title_->Assign(column->title_.get());
    font_->Assign(column->font_.get());
}

// --- Columns ---

TDBGridColumns::TDBGridColumns() : TCollection(TColumn::StaticClassInfo(), FactoryOf<TColumn>()) {}

} // namespace fw
