// The half of the fixture that looks at the scene tree.

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/support/Journey.h"
#include "ui/DesignArea.h"
#include "ui/XWindow.h"

#include <numeric>

using ::testing::AssertionResult;
using ::testing::PrintToString;

// Searches depth first and tests a node before its children, so an outer match wins over an inner
// one.
const engine::Node* DrawingOf(const engine::Node* node, std::string_view picture)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    // A null node is handed back as it is, which is already the "not found" answer; the cast above
    // yields null for it too.
    if (!node || (sprite && sprite->pictureName() == picture))
        return node;
    for (const auto& child : node->children())
        if (const engine::Node* found = DrawingOf(child.get(), picture))
            return found;
    return nullptr;
}

namespace {

// A hidden node cuts off its whole branch, even where children have their own flag set. Parents
// are appended before their children, which gives the order that the lists of texts and pictures
// rely on.
template <class T>
void CollectVisible(const engine::Node& node, std::vector<const T*>& found)
{
    if (!node.isVisible())
        return;
    if (const auto* wanted = dynamic_cast<const T*>(&node))
        found.push_back(wanted);
    for (const auto& child : node.children())
        CollectVisible(*child, found);
}

/// The visible nodes of that kind in and below `root`, which may be null.
template <class T>
std::vector<const T*> Visible(const engine::Node* root)
{
    std::vector<const T*> found;
    // The walk below tests each node's own flag alone, so hidden ancestors of the root have to be
    // ruled out here.
    if (root && root->isVisibleInTree())
        CollectVisible(*root, found);
    return found;
}

std::vector<std::string> TextsBelow(const engine::Node* root)
{
    std::vector<std::string> texts;
    for (const auto* label : Visible<engine::TextNode>(root)) {
        if (!label->text().empty())
            texts.push_back(label->text());
    }
    return texts;
}

// Puts nothing between the parts: "9" and "00" become "900".
std::string Join(const std::vector<std::string>& texts)
{
    return std::accumulate(texts.begin(), texts.end(), std::string());
}

// Searches the joined texts, so a phrase split over several labels is found; with "ab" and "cd",
// "bc" matches as well. The message lists each label in brackets to show where the borders are,
// and is attached to success too, for tests that expect a text to be gone.
AssertionResult ShowsBelow(const engine::Node* root, std::string_view text)
{
    const auto texts = TextsBelow(root);
    AssertionResult result(Join(texts).find(text) != std::string::npos);
    std::string shown;
    for (const std::string& each : texts)
        shown += " [" + each + ']';
    return result << "looked for [" << text << "] in" << shown;
}

engine::Point CenterOfNode(const engine::Node& node)
{
    const auto* window = dynamic_cast<const XWindow*>(&node);
    // A window is aimed at by its hit rectangle, which is in its own coordinates and must be
    // converted; the bounding box of other nodes is already in world coordinates.
    return window ? node.toWorld(window->GetHitRect().center()) : node.worldBoundingBox().center();
}

} // namespace

void Journey::Tap(const TagPath& path, Where where)
{
    // Reach has already failed the test when it returns null, so nothing is left to report.
    if (const engine::Node* control = Reach(path, where))
        TapAt(CenterOfNode(*control));
}

void Journey::Tap(const engine::Node* node, Where where)
{
    if (node && node->isVisibleInTree())
        TapAt(CenterOfNode(*node));
    else
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "there is nothing visible to tap";
}

void Journey::TapText(std::string_view text, Where where)
{
    const auto labels = Visible<engine::TextNode>(engine::director().runningScene());
    // Searched from the back because what is drawn later lies on top. Without a match a null goes
    // to Tap, which reports the failure at the caller's line.
    const auto label =
        std::find_if(labels.rbegin(), labels.rend(), [&](const auto* each) { return each->text() == text; });
    Tap(label == labels.rend() ? nullptr : *label, where);
}

// Returns hidden controls too; IsOpen and Reach add the test for visibility. An empty path gives
// the desktop itself, and the first tag that leads nowhere ends the walk with null.
engine::Node* Journey::Find(const TagPath& path) const
{
    const engine::Scene* scene = engine::director().runningScene();
    engine::Node* node = scene ? scene->childByTag(en_NodeIdentify_Desktop) : nullptr;
    for (const int tag : path.tags) {
        if (!node)
            break;
        // A scroll view keeps its controls one level down.
        const auto* window = dynamic_cast<const XWindow*>(node);
        engine::Node* control = window ? window->FindWindowByID(tag) : nullptr;
        // The plain child lookup serves nodes that are not windows, and windows whose own search
        // finds nothing.
        node = control ? control : node->childByTag(tag);
    }
    return node;
}

engine::Point Journey::CenterOf(const TagPath& path) const
{
    const engine::Node* control = Find(path);
    // This expectation does not stop the test, so an absent control yields a default point.
    EXPECT_TRUE(control) << "there is no control " << PrintToString(path.tags);
    return control ? CenterOfNode(*control) : engine::Point();
}

engine::Point Journey::InDesign(engine::Point screen)
{
    return DesignPoint(screen);
}

engine::Point Journey::OnScreen(engine::Point design)
{
    const engine::Point scale = DesignScale();
    // Scales without an offset, which is why it suits spans as well as points: at a scale of (1,
    // 1.2), (100, 100) becomes (100, 120).
    return {design.x * scale.x, design.y * scale.y};
}

bool Journey::IsOpen(const TagPath& path) const
{
    const engine::Node* control = Find(path);
    return control && control->isVisibleInTree();
}

int Journey::SceneTag() const
{
    const engine::Scene* scene = engine::director().runningScene();
    return scene ? scene->tag() : 0;
}

std::vector<std::string> Journey::Texts(const TagPath& path) const
{
    return TextsBelow(Find(path));
}

// Empty for a control that is absent, hidden or without text alike; use IsOpen to tell these
// apart.
std::string Journey::Text(const TagPath& path) const
{
    return Join(Texts(path));
}

AssertionResult Journey::Shows(std::string_view text) const
{
    return ShowsBelow(engine::director().runningScene(), text);
}

AssertionResult Journey::Shows(const TagPath& path, std::string_view text) const
{
    return ShowsBelow(Find(path), text);
}

std::vector<std::string> Journey::Pictures(const TagPath& path) const
{
    std::vector<std::string> names;
    for (const auto* sprite : Visible<engine::Sprite>(Find(path))) {
        // Sprites without a picture name are left out, so Picture gives the first named one.
        if (!sprite->pictureName().empty())
            names.push_back(sprite->pictureName());
    }
    return names;
}

std::string Journey::Picture(const TagPath& path) const
{
    const auto names = Pictures(path);
    return names.empty() ? std::string() : names.front();
}

// The common gate for input by path: a control is returned only if it is visible, otherwise the
// failure is logged at the test's own line.
const engine::Node* Journey::Reach(const TagPath& path, Where where) const
{
    if (IsOpen(path))
        return Find(path);
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "control " << PrintToString(path.tags) << (Find(path) ? " is hidden" : " is absent");
    return nullptr;
}
