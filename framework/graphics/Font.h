#pragma once
// TFont: the attributes of a typeface. A new font has the framework's default
// attributes; every change, and every Assign, fires OnChange.
#include <string>

#include "framework/core/Event.h"
#include "framework/core/Persistent.h"
#include "framework/core/Properties.h"
#include "framework/graphics/Color.h"

namespace fw {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// What a platform needs to measure and draw text in a font.
struct TFontDesc {
    std::string Name;
    int Height = -11; // negative: character height in pixels; positive: cell height
    TFontStyles Style;
    bool operator==(const TFontDesc&) const = default;
};

class TFont : public TPersistent {
    FW_CLASS(TFont, TPersistent)
public:
    TFont();

    std::string Name() const { return desc_.Name; }
    void SetName(const std::string& name);
    int Height() const { return desc_.Height; }
    void SetHeight(int height);
    // Points at 96 pixels per inch, derived from Height.
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return desc_.Style; }
    void SetStyle(TFontStyles style);
    int Charset() const { return charset_; }
    void SetCharset(int charset);

    const TFontDesc& Desc() const { return desc_; }
    bool SameAs(const TFont& other) const { return desc_ == other.desc_ && color_ == other.color_ && charset_ == other.charset_; }

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

    static void Publish(TPublisher<TFont>& p);

private:
    void Changed() { OnChange(this); }

    TFontDesc desc_;
    TColor color_;
    int charset_ = 1; // DEFAULT_CHARSET
};

const TIdentMap& FontStyleIdents();

} // namespace fw
