#pragma once
// Push buttons: TButton with a caption, TBitBtn with a glyph beside it. A
// button with a ModalResult closes its modal form with that result when it
// is clicked.
#include <memory>

#include "framework/controls/Form.h"
#include "framework/graphics/Bitmap.h"

namespace fw {

class TButton : public TWinControl {
    FW_CLASS(TButton, TWinControl)
public:
    explicit TButton(TComponent* owner);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // What a press and release on the button does: the form takes the
    // button's ModalResult, then OnClick runs. A disabled button does nothing.
    void Click() override;

    static void Publish(TPublisher<TButton>& p);

protected:
    void Paint() override;
    // Draws what lies on the face inside the frame: here the caption,
    // centred.
    virtual void PaintContent(const TRect& face);

private:
    TModalResult modalResult_ = mrNone;
};

class TBitBtn : public TButton {
    FW_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    // Drawn left of the caption, the pair centred on the face; pixels of the
    // glyph's bottom-left colour let the face show through.
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(const TBitmap* glyph);

    static void Publish(TPublisher<TBitBtn>& p);

protected:
    void PaintContent(const TRect& face) override;

private:
    std::unique_ptr<TBitmap> glyph_;
};

} // namespace fw
