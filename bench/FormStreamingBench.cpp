// Writing and reading a text form of many components: a form of `n` nodes
// in rows of ten, each node with a caption, a few integers and a string list.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/core/ClassInfo.h"
#include "framework/core/Component.h"
#include "framework/core/FormReader.h"
#include "framework/core/FormWriter.h"
#include "framework/core/Strings.h"

namespace {

// A component with two integers, a caption and a string list published for streaming, and child
// nodes it reports to the writer and collects from ReadChild to form a tree.
class TNode : public fw::TComponent {
    FW_CLASS(TNode, fw::TComponent)
public:
    explicit TNode(fw::TComponent* owner) : fw::TComponent(owner) {}

    int Left() const { return left_; }
    void SetLeft(int v) { left_ = v; }
    int Top() const { return top_; }
    void SetTop(int v) { top_ = v; }
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    fw::TStrings* Items() const { return items_.get(); }

    // Children are reported in the order they were added; the second parameter is not used.
    void GetChildren(const std::function<void(fw::TComponent*)>& proc, fw::TComponent*) const override {
        for (TNode* c : children_) proc(c);
    }
    // MakeForm uses this to build the tree as well as the reader; the static_cast expects every
    // child to be a TNode.
    void ReadChild(fw::TComponent* child) override { children_.push_back(static_cast<TNode*>(child)); }

    static void Publish(fw::TPublisher<TNode>& p) {
        p.Ordinal("Left", &TNode::Left, &TNode::SetLeft);
        p.Ordinal("Top", &TNode::Top, &TNode::SetTop);
        p.String("Caption", &TNode::Caption, &TNode::SetCaption);
        // Items is published with a getter only; the list itself belongs to the node.
        p.Object("Items", &TNode::Items);
    }

private:
    int left_ = 0;
    int top_ = 0;
    std::string caption_;
    std::unique_ptr<fw::TStrings> items_ = std::make_unique<fw::TStrings>();
    // Plain pointers: the nodes are created with the form as owner in MakeForm.
    std::vector<TNode*> children_;
};

FW_DEFINE_CLASS(TNode)

std::unique_ptr<TNode> MakeForm(int n) {
    // Runs on every MakeForm call; each benchmark calls MakeForm before it writes or reads.
    fw::RegisterClass(TNode::StaticClassInfo());
    auto form = std::make_unique<TNode>(nullptr);
    form->SetName("Form1");
    TNode* row = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* node = new TNode(form.get());
        node->SetName("Node" + std::to_string(i));
        node->SetLeft(i * 8);
        node->SetCaption("Field number " + std::to_string(i));
        node->Items()->SetLines({"one", "two", "three"});
        // Every tenth node starts a row under the form: with n = 25, Node0, Node10 and Node20 hang
        // from the form, and Node21 to Node24 from Node20. Because i starts at 0, row is set
        // before it is first used.
        if (i % 10 == 0) {
            form->ReadChild(node);
            row = node;
        } else {
            row->ReadChild(node);
        }
    }
    return form;
}

void BM_WriteForm(benchmark::State& state) {
    auto form = MakeForm(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fw::WriteComponentText(*form));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadForm(benchmark::State& state) {
    // The text is written once before timing starts, and each iteration reads a fresh tree from it
    // and deletes it.
    std::string text = fw::WriteComponentText(*MakeForm(int(state.range(0))));
    state.counters["bytes"] = double(text.size());
    for (auto _ : state) delete fw::ReadComponentText(text, nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_WriteForm)->Arg(100)->Arg(1000);
BENCHMARK(BM_ReadForm)->Arg(100)->Arg(1000);

} // namespace
