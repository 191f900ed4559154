/*
 * Finds visible nodes by name, text or picture, and writes the visible tree out as text. A search
 * resolves whatever stands left of the last " > " first, and the nodes found there become the
 * scopes in which the rest is looked for. Both jobs start from the Director's running scene, and
 * without one they give an empty result. The nodes are returned as plain pointers that do not keep
 * them alive.
 */
#include "engine/scene/Search.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NinePatch.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

std::string_view pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->frame().name;
    if (const auto* patch = dynamic_cast<const NinePatch*>(&node)) return patch->frame().name;
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->frame().name;
    return {};
}

std::string_view textOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? std::string_view(label->text()) : std::string_view();
}

bool answersTo(const Node& node, std::string_view what) {
    // Without this an empty search would match the nodes that have no name or no text.
    if (what.empty()) return false;
    if (node.name() == what || textOf(node) == what) return true;
    const std::string_view picture = pictureOf(node);
    // A match on the ending must begin right after a slash. For "cat.png", "ui/cat.png" has its
    // slash at 10 - 7 - 1 = 2 and matches, while "ui/bobcat.png" has a "b" at 5 and does not. The
    // index cannot fall below zero, because an equal string was accepted before.
    return picture == what || (picture.ends_with(what) && picture[picture.size() - what.size() - 1] == '/');
}

/// Takes a closing "#n" off `what`; 0 without one.
std::size_t takeOrdinal(std::string_view& what) {
    const auto mark = what.rfind('#');
    if (mark == std::string_view::npos) return 0;
    std::size_t ordinal = 0;
    const char* end = what.data() + what.size();
    // The digits must run to the end and give more than zero. "cat#2" becomes "cat" and 2, while
    // "cat#", "cat#0", "cat#2b" and a number too large to hold leave the text whole, to be
    // searched for as it stands.
    if (std::from_chars(what.data() + mark + 1, end, ordinal).ptr != end || ordinal == 0) return 0;
    what = what.substr(0, mark);
    return ordinal;
}

// Walks the children from last to first and puts a node's descendants before the node, which gives
// the front-to-back order. The parent itself is not tested, so a scope never matches inside
// itself. A hidden node hides its whole subtree, but one whose middle is off screen still has its
// children searched.
void collect(const Node& parent, std::string_view what, std::vector<Node*>& found) {
    for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
        Node* node = *child;
        if (!node->isVisible()) continue;
        collect(*node, what, found);
        if (answersTo(*node, what) && Rect::of(visibleSize()).contains(middleOf(*node)) &&
            std::ranges::count(found, node) == 0) {
            found.push_back(node);
        }
    }
}

// Goes parent first and through the children in list order, the reverse of collect, and also shows
// nodes that are off screen. A node at depth 2 may read "    - (100, 50) 40x20 [cat]", with the
// centre before the size.
void describe(const Node& node, std::size_t depth, std::string& out) {
    if (!node.isVisible()) return;
    const Rect box = node.worldBox();
    out += fmt::format("{}- ({:.0f}, {:.0f}) {:.0f}x{:.0f}", std::string(2 * depth, ' '), box.centre().x,
                       box.centre().y, box.width, box.height);
    if (!node.name().empty()) out += fmt::format(" [{}]", node.name());
    if (!textOf(node).empty()) out += fmt::format(" \"{}\"", textOf(node));
    if (!pictureOf(node).empty()) out += fmt::format(" {}", pictureOf(node));
    if (node.opacity() != 255) out += fmt::format(" opacity {}", node.opacity());
    out += '\n';
    for (const auto& child : node.children()) describe(*child, depth + 1, out);
}

}  // namespace

std::vector<Node*> findAllShown(std::string_view what) {
    constexpr std::string_view kInside = " > ";
    std::vector<Node*> scopes;
    // Splitting at the last separator turns "a > b > c" into a search for "a > b" and then for "c"
    // inside its results. Each part may carry its own ordinal, so "board#2 > cat" looks in the
    // second board alone.
    if (const auto split = what.rfind(kInside); split != std::string_view::npos) {
        scopes = findAllShown(what.substr(0, split));
        what.remove_prefix(split + kInside.size());
    } else if (Scene* scene = Director::get().runningScene()) {
        scopes = {scene};
    }

    const std::size_t ordinal = takeOrdinal(what);
    std::vector<Node*> found;
    // The ordinal counts through the joined matches of all scopes, not within each one.
    for (const Node* scope : scopes) collect(*scope, what, found);
    if (ordinal == 0) return found;
    if (ordinal > found.size()) return {};
    return {found[ordinal - 1]};
}

Node* findShown(std::string_view what) {
    const auto found = findAllShown(what);
    return found.empty() ? nullptr : found.front();
}

Vec2 middleOf(const Node& node) { return node.toWorld(node.centre()); }

std::string describeStage() {
    std::string out;
    if (const Scene* scene = Director::get().runningScene()) describe(*scene, 0, out);
    return out;
}

}  // namespace engine
