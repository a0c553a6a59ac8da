#pragma once
// TFieldSpec says how one field of a record panel's data set is shown; once
// laid out it also holds the field's caption label and editor. TFieldSpecs is
// the panel's ordered collection of them: the order is the layout order.
#include <memory>
#include <string>

#include "framework/core/Collection.h"
#include "framework/graphics/Font.h"

namespace fw {
class TField;
class TFieldDef;
class TLabel;
class TWinControl;
class TDataSource;
class TObject;
} // namespace fw

namespace nv {

class TnvFieldPane;
class TFieldSpecs;

class TFieldSpec : public fw::TCollectionItem {
    FW_CLASS(TFieldSpec, fw::TCollectionItem)
public:
    explicit TFieldSpec(fw::TCollection* collection);
    ~TFieldSpec() override;

    // Copies FieldName, FieldTitle, MinWidth, the font, DlgButton and, while
    // no editor exists, ReadOnly. Enabled and the controls are not copied.
    void Assign(const fw::TPersistent* source) override;

    std::string FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name) { fieldName_ = name; }
    std::string FieldTitle() const { return fieldTitle_; }
    void SetFieldTitle(const std::string& title) { fieldTitle_ = title; }
    fw::TFont* Font() const { return font_.get(); }
    // Copies the attributes of `font`; a null font is ignored.
    void SetFont(const fw::TFont* font);
    // Minimum editor width in characters; 0 until a default is chosen.
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int chars) { minWidth_ = chars; }
    bool ReadOnly() const { return readOnly_; }
    // Frozen once the editor exists: an existing editor never changes its
    // read-only state.
    void SetReadOnly(bool readOnly);
    bool DlgButton() const { return dlgButton_; }
    void SetDlgButton(bool dlgButton) { dlgButton_ = dlgButton; }
    bool Enabled() const { return enabled_; }
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    fw::TLabel* Label() const { return label_; }
    fw::TWinControl* Editor() const { return editor_; }
    bool Created() const { return created_; }

    // Gives the keyboard focus to the editor, when it exists, is enabled and
    // the panel is not being designed.
    void SetFocus();
    // The handler of the font's change notification.
    void OnFontChanged(fw::TObject* sender);
    // Asks the owning panel to repaint, unless its layout is suspended.
    void Changed();

    // Creates the label and the editor once, when the panel has a data set.
    void UpdateLayout();
    // Binds the editor, if any, to `dataSource` (null unbinds it).
    void SetEditorDataSource(fw::TDataSource* dataSource);

    // The constructions UpdateLayout chooses between; each ends by making
    // the caption label.
    void CreateLabel();
    void CreateDBEditField();
    void CreateNullField();
    void CreateDBMemoField();
    void CreateDBLookUpField();
    void CreateDBLookUpDlgField();

    // Key handlers of the editors: with the panel's WantReturns, Enter moves
    // the focus on instead of reaching the editor.
    void ControlKeyPress(fw::TObject* sender, char& key);
    void ComboKeyPress(fw::TObject* sender, char& key);

    // The panel whose collection made this spec.
    TnvFieldPane* Panel() const { return panel_; }

    static void Publish(fw::TPublisher<TFieldSpec>& p);

private:
    friend class TFieldSpecs;
    using TKeyHandler = void (TFieldSpec::*)(fw::TObject*, char&);
    template <class E>
    E* BuildEditor(int defaultMinWidth, const std::string& dataField, TKeyHandler keyHandler);
    // The default width of the data set's field of this spec's name.
    int FieldMinWidth() const;

    TnvFieldPane* panel_ = nullptr;
    std::string fieldName_;
    std::string fieldTitle_;
    std::unique_ptr<fw::TFont> font_;
    fw::TLabel* label_ = nullptr;
    fw::TWinControl* editor_ = nullptr;
    int minWidth_ = 0;
    bool created_ = false;
    bool readOnly_ = false;
    bool dlgButton_ = false;
    bool enabled_ = true;
};

class TFieldSpecs : public fw::TCollection {
    FW_CLASS(TFieldSpecs, fw::TCollection)
public:
    TFieldSpecs(TnvFieldPane* ownerPanel, const fw::TClassInfo& itemClass, ItemFactory makeItem);
    explicit TFieldSpecs(TnvFieldPane* ownerPanel);

    TnvFieldPane* OwnerPanel() const { return ownerPanel_; }
    bool LayoutEnabled() const { return layoutEnabled_; }

    TFieldSpec* Specs(int index) const { return GetSpec(index); }
    TFieldSpec* GetSpec(int index) const;
    // The spec at `index` takes over the values of `value`; no item is replaced.
    void SetSpec(int index, const TFieldSpec* value);

    using fw::TCollection::Add;
    TFieldSpec* Add(const std::string& fieldName, const std::string& fieldTitle, const fw::TFont* font);
    // Index of the first spec whose FieldName equals `fieldName` ignoring
    // case (for letters beyond ASCII too), or -1.
    int IndexOf(const std::string& fieldName) const;

    // Bracket a rebuild: StartUpdate hides and unbinds the panel's fields and
    // suspends its layout; FinishUpdate lays out and shows them again. The
    // bracket does not nest.
    void StartUpdate();
    void FinishUpdate();

private:
    TnvFieldPane* ownerPanel_;
    bool layoutEnabled_ = true;
};

// A field's (or field definition's) default minimum width in characters.
int GetFieldMinWidth(const fw::TField* field);
int GetFieldMinWidth(const fw::TFieldDef* def);

} // namespace nv
