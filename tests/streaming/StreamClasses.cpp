/*
 * Implements the streaming test classes: each Publish lists its properties in the order they are
 * written, with the defaults used to leave values out. Name tables turn ordinal and set values
 * into identifiers. The file also registers the classes by a static initializer and builds the
 * shared sample form. TWidget keeps its own parent and child links apart from ownership, and these
 * drive which children are written and how read children are reattached. It also records component
 * state from the Caption accessors and Loaded for the tests.
 */
#include "StreamClasses.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exception.h"

namespace streamtest {

FW_DEFINE_CLASS(TPen)
FW_DEFINE_CLASS(TEntry)
FW_DEFINE_CLASS(TWidget)
FW_DEFINE_CLASS(TTestForm)
FW_DEFINE_CLASS(TGadget)

namespace {
// Values missing from these tables, such as shUnnamed or clRed, have no identifier; the test files
// expect a number for 255 and an exception for shUnnamed.
const fw::TIdentMap ShapeIdents{{"shCircle", shCircle}, {"shSquare", shSquare}, {"shTriangle", shTriangle}};
const fw::TIdentMap StyleIdents{{"stBold", stBold}, {"stItalic", stItalic}, {"stUnderline", stUnderline}};
const fw::TIdentMap ColorIdents{{"clBlack", clBlack}, {"clBtnFace", clBtnFace}};

// Runs once at static initialization, so the classes are registered before any test body runs.
const bool registered = [] {
    fw::RegisterClass(TWidget::StaticClassInfo());
    fw::RegisterClass(TTestForm::StaticClassInfo());
    fw::RegisterClass(TGadget::StaticClassInfo());
    fw::RegisterClass(TPen::StaticClassInfo());
    return true;
}();
} // namespace

void TPen::Publish(fw::TPublisher<TPen>& p) {
    // Each Default matches the field initializer, so a fresh pen writes nothing.
    p.Ordinal("Width", &TPen::Width, &TPen::SetWidth).Default(1);
    p.Ordinal("Color", &TPen::Color, &TPen::SetColor, &ColorIdents).Default(clBlack);
    p.Ordinal("Style", &TPen::Style, &TPen::SetStyle, &StyleIdents).Default(0);
}

void TEntry::Publish(fw::TPublisher<TEntry>& p) {
    // No Defaults here, so Size = 0 and Hidden = False still appear in the sample's first item.
    p.String("Key", &TEntry::Key, &TEntry::SetKey);
    p.Ordinal("Size", &TEntry::Size, &TEntry::SetSize);
    p.Ordinal("Hidden", &TEntry::Hidden, &TEntry::SetHidden);
    p.Object("Pen", &TEntry::Pen);
    p.Component("Link", &TEntry::Link, &TEntry::SetLink);
}

// --- TWidget ---

int TWidget::Live = 0;
std::vector<std::string> TWidget::Loads;

void TWidget::Publish(fw::TPublisher<TWidget>& p) {
    p.Ordinal("Left", &TWidget::Left, &TWidget::SetLeft);
    p.Ordinal("Width", &TWidget::Width, &TWidget::SetWidth).Default(100);
    p.Ordinal("Visible", &TWidget::Visible, &TWidget::SetVisible).Default(true);
    p.Ordinal("Checked", &TWidget::Checked, &TWidget::SetChecked);
    p.Ordinal("Shape", &TWidget::Shape, &TWidget::SetShape, &ShapeIdents).Default(shCircle);
    p.Ordinal("Styles", &TWidget::Styles, &TWidget::SetStyles, &StyleIdents).Default(0);
    p.Ordinal("ParentColor", &TWidget::ParentColor, &TWidget::SetParentColor).Default(true);
    // Written only while ParentColor is false, which appears just before it in the output.
    p.Ordinal("Color", &TWidget::Color, &TWidget::SetColor, &ColorIdents).StoredUnless(&TWidget::ParentColor);
    p.Ordinal("Limit", &TWidget::Limit, &TWidget::SetLimit).Default(0);
    p.String("Caption", &TWidget::Caption, &TWidget::SetCaption);
    p.Object("Pen", &TWidget::Pen);
    p.Collection("Entries", &TWidget::Entries);
    p.Object("Lines", &TWidget::Lines);
    p.Binary("Data", &TWidget::Data, &TWidget::SetData);
    p.Component("Buddy", &TWidget::Buddy, &TWidget::SetBuddy);
    p.Event("OnClick", &TWidget::OnClick);
}

TWidget::TWidget(fw::TComponent* owner)
    : fw::TComponent(owner),
      entries_(std::make_unique<fw::TCollection>(TEntry::StaticClassInfo(), fw::TCollection::FactoryOf<TEntry>())) {
    ++Live;
}

TWidget::~TWidget() {
    SetParent(nullptr);
    // Children are not deleted here, since ownership belongs to the owner. Only their back
    // pointers are cleared, so none points at a destroyed parent.
    for (TWidget* c : children_) c->parent_ = nullptr;
    --Live;
}

void TWidget::SetColor(int v) {
    color_ = v;
    // An explicit color turns off inheriting the parent's color.
    parentColor_ = false;
}

void TWidget::SetLimit(int v) {
    // For example -1 throws EConvertError and leaves limit_ unchanged.
    if (v < 0) throw fw::EConvertError("Limit must not be negative");
    limit_ = v;
}

std::string TWidget::Caption() const {
    StateAtCaption = ComponentState();
    return caption_;
}

void TWidget::SetCaption(const std::string& v) {
    StateAtSetCaption = ComponentState();
    caption_ = v;
}

void TWidget::SetBuddy(fw::TComponent* v) {
    buddy_ = v;
    // Asks v to notify this widget when it is removed, so Notification can clear buddy_.
    if (v) v->FreeNotification(this);
}

void TWidget::Notification(fw::TComponent* c, fw::TOperation op) {
    fw::TComponent::Notification(c, op);
    if (op == fw::opRemove && c == buddy_) buddy_ = nullptr;
}

void TWidget::SetParent(TWidget* parent) {
    // Erasing before pushing means setting the same parent twice leaves one entry, not two.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

void TWidget::Loaded() {
    StateAtLoaded = ComponentState();
    Loads.push_back(Name());
    fw::TComponent::Loaded();
}

void TWidget::GetChildren(const std::function<void(fw::TComponent*)>& proc, fw::TComponent*) const {
    // Visits parent links in insertion order; root is unused, so nesting follows parents, not
    // owners.
    for (TWidget* c : children_) proc(c);
}

void TWidget::ReadChild(fw::TComponent* child) {
    // Non-widget children are accepted without being given a parent.
    if (auto* w = dynamic_cast<TWidget*>(child)) w->SetParent(this);
}

// --- TTestForm ---

TTestForm::TTestForm(fw::TComponent* owner) : TWidget(owner) {
    // The lambda captures this, so it is valid only while the form lives.
    PublishMethod("ButtonClick", std::function<void(fw::TObject*)>([this](fw::TObject* sender) {
                      ++Clicks;
                      LastSender = sender;
                  }));
}

// --- The sample form ---

TTestForm* MakeSampleForm(fw::TComponent* owner) {
    auto* form = new TTestForm(owner);
    form->SetName("Form1");
    form->SetLeft(8);
    form->SetShape(shSquare);
    form->SetStyles({stBold, stUnderline});
    form->SetParentColor(false);
    form->SetCaption("it's\r\nok");
    form->Pen()->SetWidth(3);
    form->Pen()->SetStyle({stItalic});
    // Add returns the base item type; the collection's TEntry factory makes the cast hold.
    auto* code = static_cast<TEntry*>(form->Entries()->Add());
    code->SetKey("Code");
    code->Pen()->SetColor(clRed);
    auto* name = static_cast<TEntry*>(form->Entries()->Add());
    name->SetKey("Name");
    name->SetSize(12);
    name->SetHidden(true);
    form->Lines()->SetLines({"a", "", "C\u00f3digo"});
    form->SetData(std::string("\x00\x01\xAB", 3));

    auto* button = new TWidget(form);
    button->SetName("Button1");
    button->SetParent(form);
    button->SetWidth(75);
    button->SetVisible(false);
    button->SetChecked(true);
    button->SetBuddy(form);
    // FindMethod's result is cast back to the exact function type. The name given is the one
    // written as OnClick = ButtonClick.
    button->OnClick = fw::TNotifyEvent(*std::any_cast<std::function<void(fw::TObject*)>>(form->FindMethod("ButtonClick")),
                                       "ButtonClick");
    // Owned by the form but parented to button, so it is written nested inside Button1.
    auto* inner = new TWidget(form);
    inner->SetName("Inner");
    inner->SetParent(button);
    // Set after button is named, so the item writes Link = Button1.
    name->SetLink(button);
    return form;
}

} // namespace streamtest
