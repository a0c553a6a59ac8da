// Lists, string lists, collections and assignment.
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Exception.h"
#include "framework/core/List.h"
#include "framework/core/Strings.h"
#include "framework/core/Text.h"
#include "framework/graphics/Font.h"

using namespace fw;

namespace {

// A collection item with one string field. Its class is registered through the macros, which is
// why its class name can appear in the error message checked in the Persistent test.
class TNamedItem : public TCollectionItem {
    FW_CLASS(TNamedItem, TCollectionItem)
public:
    explicit TNamedItem(TCollection* c) : TCollectionItem(c) {}
    std::string Text;
    // Copies Text only from another TNamedItem. Any other source goes to the base Assign, which
    // for a TFont throws EConvertError.
    void Assign(const TPersistent* source) override {
        if (auto* o = dynamic_cast<const TNamedItem*>(source)) Text = o->Text;
        else TCollectionItem::Assign(source);
    }
};
FW_DEFINE_CLASS(TNamedItem)

class TCountingCollection : public TCollection {
public:
    // The collection is given the item's class information and factory, so Add creates TNamedItem
    // objects and the static_casts below are valid.
    TCountingCollection() : TCollection(TNamedItem::StaticClassInfo(), FactoryOf<TNamedItem>()) {}
    int Updates = 0;

protected:
    // Counts Update notifications so that the tests can see how BeginUpdate and EndUpdate group
    // changes into one.
    void Update(TCollectionItem*) override { ++Updates; }
};

} // namespace

TEST(TextCompare, FoldsCaseBeyondAscii) {
    struct Case { const char* a; const char* b; bool ansiEqual; bool asciiEqual; };
    // ansiEqual expects case folding that reaches beyond ASCII, while CompareText folds ASCII
    // letters only. Strings of different lengths, such as "Straße" against "STRASSE", are unequal
    // under both.
    for (auto c : {Case{"Código", "CÓDIGO", true, false}, Case{"name", "NAME", true, true},
                   Case{"Straße", "STRASSE", false, false}, Case{"Ωμέγα", "ΩΜΈΓΑ", false, false},
                   Case{"Жук", "ЖУК", true, false}, Case{"abc", "abcd", false, false}}) {
        EXPECT_EQ(AnsiCompareText(c.a, c.b) == 0, c.ansiEqual) << c.a << " / " << c.b;
        EXPECT_EQ(CompareText(c.a, c.b) == 0, c.asciiEqual) << c.a << " / " << c.b;
    }
    // The comparison ignores case: "alpha" sorts before "Beta" even though the byte 'B' comes
    // before 'a'.
    EXPECT_LT(AnsiCompareText("alpha", "Beta"), 0);
}

TEST(TextConvert, StrToIntRejectsNonIntegers) {
    EXPECT_EQ(StrToInt(" 42 "), 42);
    // Spaces around the number are accepted, and a '$' marks hexadecimal, so "-$10" is -16.
    EXPECT_EQ(StrToInt("-$10"), -16);
    // "9999999999" is beyond the int range, so it is rejected just like text that is not an
    // integer.
    for (const char* bad : {"", "4x", "9999999999", "1.5", "-"}) {
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    }
    try {
        StrToInt("abc");
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

TEST(StringList, IndexOfMoveSortAndObjects) {
    TStringList list;
    TObject marker;
    list.Add("Código");
    list.Add("Nome", &marker);
    list.Add("nome");
    // IndexOf ignores case, non-ASCII letters included, and with two equal strings it returns the
    // lower index.
    EXPECT_EQ(list.IndexOf("CÓDIGO"), 0);
    EXPECT_EQ(list.IndexOf("NOME"), 1) << "the first of equal strings wins";
    EXPECT_EQ(list.IndexOf("absent"), -1);

    // Move(1, 2) gives Código, nome, Nome, with the marker object still attached to "Nome".
    list.Move(1, 2);
    EXPECT_EQ(list.Strings(2), "Nome");
    EXPECT_EQ(list.Objects(2), &marker) << "the object travels with its string";
    EXPECT_EQ(list.IndexOfObject(&marker), 2);

    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    // Sorting the existing strings is one change and the sorted Add is a second. The equal strings
    // "nome" and "Nome" keep the order they already had.
    list.SetSorted(true);
    list.Add("Abacaxi");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"Abacaxi", "Código", "nome", "Nome"}));
    EXPECT_EQ(changes, 2);
    // A sorted list refuses Insert at a given position, and with four strings index 4 is out of
    // range.
    EXPECT_THROW(list.Insert(0, "x"), EListError);
    EXPECT_THROW(list.Strings(4), EListError);
}

TEST(List, MoveAndOutOfRangeIndexInMessage) {
    int a = 1, b = 2, c = 3;
    // The list holds pointers to the ints, so the checks compare addresses.
    TList<int> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // Move(0, 2) takes a out of the front and puts it at the end, leaving b, c, a.
    list.Move(0, 2);
    EXPECT_EQ(list.Items(0), &b);
    EXPECT_EQ(list.Items(2), &a);
    try {
        list.Items(7);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (7)");
    }
}

TEST(Collection, AddClearAssignAndUpdateBracket) {
    TCountingCollection source;
    static_cast<TNamedItem*>(source.Add())->Text = "a";
    static_cast<TNamedItem*>(source.Add())->Text = "b";
    EXPECT_EQ(source.Count(), 2);
    EXPECT_EQ(source.Items(1)->Index(), 1);

    TCountingCollection copy;
    // The copy starts with an item of its own, so Assign must replace the items, not append to
    // them. Updates is reset so that only Assign's notifications are counted.
    copy.Add();
    copy.Updates = 0;
    copy.Assign(&source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(static_cast<TNamedItem*>(copy.Items(0))->Text, "a");
    EXPECT_NE(copy.Items(0), source.Items(0)) << "copies are items of their own";
    EXPECT_EQ(copy.Updates, 1) << "Assign is one change";

    // Inside BeginUpdate and EndUpdate, neither Add nor Delete calls Update; EndUpdate then sends
    // a single notification.
    copy.BeginUpdate();
    copy.Add();
    copy.Delete(0);
    EXPECT_EQ(copy.Updates, 1);
    copy.EndUpdate();
    EXPECT_EQ(copy.Updates, 2);

    try {
        copy.Items(2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_NE(std::string(e.what()).find("(2)"), std::string::npos);
    }
    // Deleting an item directly removes it from its collection, so Count drops from 2 to 1.
    delete copy.Items(0);
    EXPECT_EQ(copy.Count(), 1) << "an item destroyed on its own leaves its collection";
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
}

TEST(Persistent, AssigningAnUnsuitableObjectNamesBothClasses) {
    TCountingCollection specs;
    TFont font;
    try {
        specs.Add()->Assign(&font);
        FAIL();
    } catch (const EConvertError& e) {
        // The message names the source class and the target class.
        EXPECT_STREQ(e.what(), "Cannot assign a TFont to a TNamedItem");
    }
    EXPECT_THROW(font.Assign(nullptr), EConvertError);
}

TEST(Component, OwnerDeletesOwnedAndFreeNotificationReachesWatcher) {
    struct TWatcher : TComponent {
        using TComponent::TComponent;
        std::vector<TComponent*> removed;
        void Notification(TComponent* c, TOperation op) override {
            if (op == opRemove) removed.push_back(c);
        }
    };
    TWatcher watcher(nullptr);
    auto* owner = new TComponent(nullptr);
    auto* child = new TComponent(owner);
    child->SetName("Child");
    // The watcher is owned by nobody and is not the child's owner; FreeNotification is what makes
    // it hear the child's destruction.
    watcher.FreeNotification(child);
    // FindComponent ignores case, so "CHILD" finds the component named "Child".
    EXPECT_EQ(owner->FindComponent("CHILD"), child);
    // A second "Child" under the same owner is refused, and so is a name that starts with a digit.
    // The unnamed component stays owned by owner and goes with it.
    EXPECT_THROW((new TComponent(owner))->SetName("Child"), EComponentError);
    EXPECT_THROW(child->SetName("1bad"), EComponentError);
    // Deleting the owner deletes both components it owns, but the watcher hears only about the
    // child it asked to watch.
    delete owner;
    ASSERT_EQ(watcher.removed.size(), 1u);
    EXPECT_EQ(watcher.removed[0], child);
}
