/*
 * Keeps a font's name, height and style in a TFontDesc beside its colour and charset. Each setter
 * skips an unchanged value, so OnChange fires only on a real change, while Assign always fires it.
 * Publish names the stored properties, with charsets, colours and styles written by name.
 */
#include "framework/graphics/Font.h"

#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TFont)

const TIdentMap& FontStyleIdents() {
    static const TIdentMap map{{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
                               {"fsStrikeOut", fsStrikeOut}};
    return map;
}

namespace {
const TIdentMap& CharsetIdents() {
    static const TIdentMap map{{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2},
                               {"OEM_CHARSET", 255}};
    return map;
}
} // namespace

void TFont::Publish(TPublisher<TFont>& p) {
    p.Ordinal("Charset", &TFont::Charset, &TFont::SetCharset, &CharsetIdents());
    p.Ordinal("Color", &TFont::Color, &TFont::SetColor, &ColorIdents());
    p.Ordinal("Height", &TFont::Height, &TFont::SetHeight);
    p.String("Name", &TFont::Name, &TFont::SetName);
    p.Ordinal("Style", &TFont::Style, &TFont::SetStyle, &FontStyleIdents());
}

TFont::TFont() : color_(clWindowText) { desc_.Name = "MS Sans Serif"; }

void TFont::SetName(const std::string& name) {
    // An empty name is ignored and leaves the current one.
    if (name.empty() || name == desc_.Name) return;
    desc_.Name = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == desc_.Height) return;
    desc_.Height = height;
    Changed();
}

// Points are -Height * 72 / 96, rounded half up. Height -11 gives 792 / 96 = 8 with 24 left over,
// which is under half, so 8.
int TFont::Size() const { return -desc_.Height * 72 / 96 + ((-desc_.Height * 72) % 96 * 2 >= 96 ? 1 : 0); }

// The +36 rounds to the nearest pixel: 8 points gives -(768 + 36) / 72 = -11, the default height.
void TFont::SetSize(int points) { SetHeight(-(points * 96 + 36) / 72); }

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == desc_.Style) return;
    desc_.Style = style;
    Changed();
}

void TFont::SetCharset(int charset) {
    if (charset == charset_) return;
    charset_ = charset;
    Changed();
}

// Copies every attribute and fires OnChange once, even when nothing differs:
// those who listen rely on Assign as a change.
void TFont::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TFont*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    desc_ = other->desc_;
    color_ = other->color_;
    charset_ = other->charset_;
    Changed();
}

} // namespace fw
