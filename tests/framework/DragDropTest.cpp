// Dragging between controls of one form, as the application delivers the
// mouse: a drag starts by itself only in automatic mode and only once the
// pointer has moved far enough, the control under the pointer is asked, and
// the drop reaches it only when it accepted.
#include <gtest/gtest.h>

#include "framework/controls/Application.h"
#include "framework/controls/Form.h"
#include "framework/controls/Panel.h"

using namespace fw;

namespace {

struct Dragging : ::testing::Test {
    TForm* form = new TForm(&Application());
    TPanel* source = Panel(10, 10);
    TPanel* box = Panel(100, 10);
    // The box is at (100, 10) and the target at (5, 5) inside it, so the target's origin is (105,
    // 15) in form coordinates; the log's leave coordinates depend on this.
    TPanel* target = Panel(5, 5, box); // at (105, 15) in the form
    std::vector<std::string> log;
    int sourceMoves = 0;
    bool accept = true;

    TPanel* Panel(int left, int top, TWinControl* parent = nullptr) {
        auto* p = new TPanel(form);
        p->SetParent(parent ? parent : form);
        p->SetBounds(left, top, 50, 50);
        return p;
    }
    void SetUp() override {
        form->Show();
        source->SetDragMode(dmAutomatic);
        source->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++sourceMoves; };
        // The array is indexed by the drag state in the order enter, leave, move. Coordinates are
        // the target's own, and a source other than the source panel is marked in the log.
        target->OnDragOver = [&](TObject*, TObject* src, int x, int y, TDragState state, bool& ok) {
            const char* names[] = {"enter", "leave", "move"};
            log.push_back(std::string(names[state]) + " " + std::to_string(x) + "," + std::to_string(y) +
                          (src == source ? "" : " from elsewhere"));
            // Whether the drag is accepted decides if the drop is delivered; tests switch it
            // through accept.
            ok = accept;
        };
        target->OnDragDrop = [&](TObject*, TObject* src, int x, int y) {
            log.push_back("drop " + std::to_string(x) + "," + std::to_string(y) + (src == source ? "" : " ?"));
        };
    }
    void TearDown() override { delete form; }
};

} // namespace

TEST_F(Dragging, StartsPastTheThresholdAndDropsWhereAccepted) {
    Application().MouseDown(*source, 20, 20);
    // (24, 23) is 4 and 3 pixels from the press, which is below the threshold, so the move is an
    // ordinary mouse move.
    Application().MouseMove(*source, 24, 23);
    EXPECT_EQ(Application().Drag().Source(), nullptr) << "four pixels are not yet a drag";
    EXPECT_EQ(sourceMoves, 1) << "the move went to the control";
    // (25, 20) is 5 pixels from the press, which starts the drag; from then on the source's
    // OnMouseMove is no longer called.
    Application().MouseMove(*source, 25, 20);
    EXPECT_EQ(Application().Drag().Source(), source);
    EXPECT_EQ(sourceMoves, 1) << "moves during a drag are the drag's";
    Application().MouseMove(*target, 7, 8);
    // (20, 20) in the box, minus the target's offset of (5, 5), is (15, 15) in the target. The
    // release at the same point logs a second move before the drop.
    Application().MouseMove(*box, 20, 20); // (15, 15) of the target
    Application().MouseUp(*box, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 7,8", "move 15,15", "move 15,15", "drop 15,15"}));
    EXPECT_EQ(Application().Drag().Source(), nullptr);
}

TEST_F(Dragging, RefusedOrManualDragDropsNothing) {
    accept = false;
    Application().MouseDown(*source, 20, 20);
    Application().MouseMove(*target, 10, 10);
    // Back over the source, the pointer is at (30, 30) in the form, which is (30 - 105, 30 - 15) =
    // (-75, 15) in the target's coordinates.
    Application().MouseMove(*source, 20, 20);
    Application().MouseUp(*source, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 10,10", "leave -75,15"}))
        << "the target heard the pointer leave, with its own coordinates; nothing was dropped";

    log.clear();
    accept = true;
    // In manual mode no drag starts however far the pointer moves, so the target hears nothing.
    source->SetDragMode(dmManual);
    Application().MouseDown(*source, 20, 20);
    Application().MouseMove(*target, 10, 10);
    Application().MouseUp(*target, 10, 10);
    EXPECT_TRUE(log.empty()) << "a manual drag never starts by itself";
}

TEST_F(Dragging, ControlDestroyedDuringADragEndsIt) {
    Application().MouseDown(*source, 20, 20);
    Application().MouseMove(*target, 10, 10);
    // Deleting the source in the middle of a drag ends the drag, so the later release delivers no
    // drop.
    delete source;
    EXPECT_EQ(Application().Drag().Source(), nullptr);
    Application().MouseUp(*target, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 10,10"}));
}
