#pragma once
// Small classes that publish one property of every kind the form writer and
// reader handle, for the streaming tests. TWidget stands for a control: it
// sits in a parent widget (ReadChild) and names its children (GetChildren).
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Strings.h"

namespace streamtest {

enum TShape { shCircle, shSquare, shTriangle, shUnnamed }; // shUnnamed has no name in the table
enum TStyle { stBold, stItalic, stUnderline };
using TStyles = fw::TSet<TStyle>;

constexpr int clBlack = 0;
constexpr int clRed = 0xFF;
constexpr int clBtnFace = -16777201;

// A nested object, written as `Pen.Width = 3`.
class TPen : public fw::TPersistent {
    FW_CLASS(TPen, fw::TPersistent)
public:
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    int Color() const { return color_; }
    void SetColor(int v) { color_ = v; }
    TStyles Style() const { return style_; }
    void SetStyle(TStyles v) { style_ = v; }

    static void Publish(fw::TPublisher<TPen>& p);

private:
    int width_ = 1;
    int color_ = clBlack;
    TStyles style_;
};

class TWidget;

// An item of TWidget's Entries collection.
class TEntry : public fw::TCollectionItem {
    FW_CLASS(TEntry, fw::TCollectionItem)
public:
    explicit TEntry(fw::TCollection* c) : fw::TCollectionItem(c) {}

    std::string Key() const { return key_; }
    void SetKey(const std::string& v) { key_ = v; }
    int Size() const { return size_; }
    void SetSize(int v) { size_ = v; }
    bool Hidden() const { return hidden_; }
    void SetHidden(bool v) { hidden_ = v; }
    TPen* Pen() const { return pen_.get(); }
    TWidget* Link() const { return link_; }
    void SetLink(TWidget* v) { link_ = v; }

    static void Publish(fw::TPublisher<TEntry>& p);

private:
    std::string key_;
    int size_ = 0;
    bool hidden_ = false;
    std::unique_ptr<TPen> pen_ = std::make_unique<TPen>();
    TWidget* link_ = nullptr;
};

class TWidget : public fw::TComponent {
    FW_CLASS(TWidget, fw::TComponent)
public:
    explicit TWidget(fw::TComponent* owner);
    ~TWidget() override;

    static int Live;                         // widgets alive now
    static std::vector<std::string> Loads;   // names, in the order Loaded reached them

    int Left() const { return left_; }
    void SetLeft(int v) { left_ = v; }
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v) { checked_ = v; }
    TShape Shape() const { return shape_; }
    void SetShape(TShape v) { shape_ = v; }
    TStyles Styles() const { return styles_; }
    void SetStyles(TStyles v) { styles_ = v; }
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v) { parentColor_ = v; }
    int Color() const { return color_; }
    void SetColor(int v);
    int Limit() const { return limit_; }
    void SetLimit(int v); // refuses negative limits
    std::string Caption() const;
    void SetCaption(const std::string& v);
    TPen* Pen() const { return pen_.get(); }
    fw::TCollection* Entries() const { return entries_.get(); }
    TEntry* Entry(int i) const { return static_cast<TEntry*>(entries_->Items(i)); }
    fw::TStrings* Lines() const { return lines_.get(); }
    std::string Data() const { return data_; }
    void SetData(const std::string& v) { data_ = v; }
    fw::TComponent* Buddy() const { return buddy_; }
    void SetBuddy(fw::TComponent* v);
    fw::TNotifyEvent OnClick;

    TWidget* Parent() const { return parent_; }
    void SetParent(TWidget* parent);
    const std::vector<TWidget*>& Children() const { return children_; }

    // The component state when SetCaption last ran, and when Caption was last read.
    fw::TComponentState StateAtSetCaption;
    mutable fw::TComponentState StateAtCaption;
    fw::TComponentState StateAtLoaded;

    void Loaded() override;
    void GetChildren(const std::function<void(fw::TComponent*)>& proc, fw::TComponent* root) const override;
    void ReadChild(fw::TComponent* child) override;

    static void Publish(fw::TPublisher<TWidget>& p);

protected:
    void Notification(fw::TComponent* c, fw::TOperation op) override;

private:
    int left_ = 0;
    int width_ = 100;
    bool visible_ = true;
    bool checked_ = false;
    TShape shape_ = shCircle;
    TStyles styles_;
    bool parentColor_ = true;
    int color_ = clBtnFace;
    int limit_ = 0;
    std::string caption_;
    std::unique_ptr<TPen> pen_ = std::make_unique<TPen>();
    std::unique_ptr<fw::TCollection> entries_;
    std::unique_ptr<fw::TStrings> lines_ = std::make_unique<fw::TStrings>();
    std::string data_;
    fw::TComponent* buddy_ = nullptr;
    TWidget* parent_ = nullptr;
    std::vector<TWidget*> children_;
};

// A form: a widget that publishes the handlers its stored form names.
class TTestForm : public TWidget {
    FW_CLASS(TTestForm, TWidget)
public:
    explicit TTestForm(fw::TComponent* owner);
    int Clicks = 0;
    fw::TObject* LastSender = nullptr;
};

// A component of another kind, to refer to and to own others.
class TGadget : public fw::TComponent {
    FW_CLASS(TGadget, fw::TComponent)
public:
    explicit TGadget(fw::TComponent* owner) : fw::TComponent(owner) {}
};

// A form with one property of every kind set away from its default, a
// collection whose second item refers to a child, and two nested children:
// Button1 (whose OnClick is the form's ButtonClick) holding Inner.
TTestForm* MakeSampleForm(fw::TComponent* owner);

} // namespace streamtest
