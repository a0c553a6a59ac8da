// Field specs and their collection: lookup by name, copying, the rebuild
// bracket and the font-change rules.
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "tests/record_panel/PanelFixture.h"

using namespace nv;

// Case folding covers non-ASCII letters (DESCRIÇÃO finds Descrição) but not accents (Descricao
// finds nothing). Of two names differing only in case, index 0 wins; an empty name matches
// nothing.
TEST_F(PanelFixture, IndexOfFoldsCaseAndTheFirstMatchWins) {
    TFieldSpecs* specs = panel->FieldSpecs();
    EXPECT_EQ(specs->IndexOf("Code"), -1) << "empty collection";
    specs->Add("Code", "", panel->Font());
    specs->Add("Descrição", "", panel->Font());
    specs->Add("code", "", panel->Font());
    struct Case { const char* name; int index; };
    for (auto c : {Case{"CODE", 0}, Case{"code", 0}, Case{"DESCRIÇÃO", 1}, Case{"Descricao", -1}, Case{"", -1}})
        EXPECT_EQ(specs->IndexOf(c.name), c.index) << c.name;
}

// The spec gets its own font object with the given values, so later changes to font do not reach
// it. Everything else starts blank, with no editor made.
TEST_F(PanelFixture, AddGivesAFreshSpec) {
    fw::TFont font;
    font.SetHeight(-20);
    TFieldSpec* spec = panel->FieldSpecs()->Add("Code", "Código", &font);
    EXPECT_EQ(spec->FieldName(), "Code");
    EXPECT_EQ(spec->FieldTitle(), "Código");
    EXPECT_EQ(spec->Font()->Height(), -20);
    EXPECT_NE(spec->Font(), &font);
    EXPECT_EQ(spec->MinWidth(), 0);
    EXPECT_FALSE(spec->ReadOnly());
    EXPECT_FALSE(spec->DlgButton());
    EXPECT_TRUE(spec->GetEnabled());
    EXPECT_EQ(spec->Editor(), nullptr);
    EXPECT_FALSE(spec->Created());
}

// Everything stored is copied, FieldName included, but Enabled stays as it was.
TEST_F(PanelFixture, AssignCopiesTheStoredValuesOnly) {
    TFieldSpecs* specs = panel->FieldSpecs();
    TFieldSpec* from = specs->Add("Name", "Nome", panel->Font());
    from->SetMinWidth(-3);
    from->Font()->SetStyle({fw::fsBold});
    from->SetDlgButton(true);
    from->SetReadOnly(true);
    from->SetEnabled(false);
    TFieldSpec* to = specs->Add("Other", "", panel->Font());
    to->Assign(from);
    EXPECT_EQ(to->FieldName(), "Name");
    EXPECT_EQ(to->FieldTitle(), "Nome");
    EXPECT_EQ(to->MinWidth(), -3);
    EXPECT_TRUE(to->Font()->Style().Contains(fw::fsBold));
    EXPECT_TRUE(to->DlgButton());
    EXPECT_TRUE(to->ReadOnly());
    EXPECT_TRUE(to->GetEnabled()) << "Enabled is not copied";
}

// The error names both classes, and the spec keeps its name. Specs(1) throwing shows no second
// spec was added.
TEST_F(PanelFixture, AssigningAnythingButASpecFailsAndChangesNothing) {
    TFieldSpec* spec = panel->FieldSpecs()->Add("Name", "Nome", panel->Font());
    fw::TFont font;
    try {
        spec->Assign(&font);
        FAIL();
    } catch (const fw::EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TFont to a TFieldSpec");
    }
    EXPECT_EQ(spec->FieldName(), "Name");
    EXPECT_THROW(panel->FieldSpecs()->Specs(1), fw::EListError);
}

// SetSpec copies into the existing item instead of replacing it, so the pointer first stays valid.
// The source collection keeps its spec.
TEST_F(PanelFixture, SetSpecKeepsTheItemAndCopiesIntoIt) {
    TFieldSpecs* specs = panel->FieldSpecs();
    TFieldSpec* first = specs->Add("A", "", panel->Font());
    TFieldSpecs other(panel);
    TFieldSpec* source = other.Add("B", "Bee", panel->Font());
    specs->SetSpec(0, source);
    EXPECT_EQ(specs->Specs(0), first);
    EXPECT_EQ(first->FieldName(), "B");
    EXPECT_EQ(other.Count(), 1);
}

// Once ProcessMessages clears pending paints, a font change on a spec with no editor queues
// nothing. StartUpdate disables layout and hides fields. One FinishUpdate ends two StartUpdates,
// since calls are not counted.
TEST_F(PanelFixture, SpecWithoutControlsAsksNoRepaintAndTheBracketDoesNotNest) {
    TFieldSpec* spec = panel->FieldSpecs()->Add("Name", "", panel->Font());
    fw::Application().ProcessMessages();
    spec->Font()->SetHeight(-20);
    EXPECT_FALSE(fw::Application().PaintPending(*panel)) << "a spec without controls asks nothing";

    panel->FieldSpecs()->StartUpdate();
    EXPECT_FALSE(panel->FieldSpecs()->LayoutEnabled());
    EXPECT_TRUE(panel->FieldsHidden());
    panel->FieldSpecs()->StartUpdate();
    panel->FieldSpecs()->FinishUpdate();
    EXPECT_TRUE(panel->FieldSpecs()->LayoutEnabled()) << "the bracket does not nest";
}

// SetFieldSpecs copies each spec into the panel's own collection. Later changes to other, a new
// title or an added spec, do not show in the panel.
TEST_F(PanelFixture, AssignedSpecsAreIndependentCopies) {
    TnvFieldPane other(nullptr);
    other.FieldSpecs()->Add("Name", "Nome", other.Font());
    panel->SetFieldSpecs(other.FieldSpecs());
    TFieldSpecs* before = panel->FieldSpecs();
    ASSERT_EQ(before->Count(), 1);
    EXPECT_NE(before->Specs(0), other.FieldSpecs()->Specs(0));
    other.FieldSpecs()->Specs(0)->SetFieldTitle("Changed");
    other.FieldSpecs()->Add("More", "", other.Font());
    EXPECT_EQ(panel->FieldSpecs()->Specs(0)->FieldTitle(), "Nome");
    EXPECT_EQ(panel->FieldSpecs()->Count(), 1);
    EXPECT_EQ(panel->FieldSpecs(), before) << "the panel's collection is never replaced";
}

// SetFocus matches names case-insensitively even without a data set. ClearAllFields drops the
// active spec, and a new spec of the same name does not revive it. SetActiveField keeps an unknown
// name while no spec is active.
TEST_F(PanelFixture, ActiveSpecNeverOutlivesItsSpec) {
    panel->FieldSpecs()->Add("Name", "", panel->Font());
    panel->SetFocus("NAME");
    EXPECT_EQ(panel->ActiveSpec(), panel->FieldSpecs()->Specs(0));
    panel->SetFocus("absent");
    EXPECT_EQ(panel->ActiveSpec(), panel->FieldSpecs()->Specs(0)) << "an unknown name keeps the active spec";
    panel->ClearAllFields();
    EXPECT_EQ(panel->ActiveSpec(), nullptr);
    panel->FieldSpecs()->Add("Name", "", panel->Font());
    EXPECT_EQ(panel->ActiveSpec(), nullptr) << "a new spec of the same name is not active";

    panel->SetActiveField("Nowhere");
    EXPECT_EQ(panel->ActiveField(), "Nowhere");
    EXPECT_EQ(panel->ActiveSpec(), nullptr);
}

// SetLabelFont copies, and nullptr leaves the label font as it was. A label font change queues no
// paint, while a panel font change does.
TEST_F(PanelFixture, LabelFontGoesToLabelsAndPanelFontToEditorsByPolicy) {
    fw::TFont bold;
    bold.SetStyle({fw::fsBold});
    panel->SetLabelFont(&bold);
    panel->SetLabelFont(nullptr);
    EXPECT_TRUE(panel->LabelFont()->Style().Contains(fw::fsBold));
    fw::Application().ProcessMessages();
    panel->LabelFont()->SetHeight(-30);
    EXPECT_FALSE(fw::Application().PaintPending(*panel)) << "a label font change asks for no layout";
    panel->Font()->SetHeight(-30);
    EXPECT_TRUE(fw::Application().PaintPending(*panel));
}
