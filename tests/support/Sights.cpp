/*
 * Walks the running scene once, in the constructor, and keeps a flat list of the visible nodes
 * whose centre lies on screen. The queries then filter that list and return boxes or points in
 * world coordinates, without walking the tree again. The list holds bare node pointers and string
 * views, so a Sights is good only until the scene changes; look again after each step of the
 * clock.
 */
#include "support/Sights.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "homework/letters/LetterStrokes.h"

namespace testing_support {

using namespace engine;

Sights::Sights() {
    if (const Scene* scene = Director::get().runningScene()) look(*scene, {}, Rect::of(visibleSize()));
}

void Sights::look(const Node& parent, const Transform& toWorld, const Rect& screen) {
    for (const Ref<Node>& child : parent.children()) {
        const Node* node = child;
        // Leaves out the whole subtree, as children of a hidden node are not drawn either.
        if (!node->isVisible()) continue;
        const Transform transform = toWorld * node->toParentTransform();
        // Comes before the checks on this node's own box: a node without width can still hold
        // children that are on screen.
        look(*node, transform, screen);
        Sight sight{node, transform.bounds(Rect::of(node->size()))};
        if (sight.box.width <= 0 || !screen.contains(sight.box.centre())) continue;

        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            sight.picture = sprite->frame().name;
            // Without a slash rfind gives npos, and npos + 1 is 0, so the name stays whole.
            sight.picture.remove_prefix(sight.picture.rfind('/') + 1);
        } else if (const auto* label = dynamic_cast<const Label*>(node)) {
            sight.text = label->text();
        }
        sights_.push_back(sight);
    }
}

std::vector<Rect> Sights::things() const {
    std::vector<Rect> boxes;
    for (const Sight& sight : sights_) {
        // Fully transparent nodes are left out here only; named() still finds them.
        if (sight.node->opacity() > 0 && !dynamic_cast<const Layer*>(sight.node)) boxes.push_back(sight.box);
    }
    return boxes;
}

std::vector<Rect> Sights::named(std::initializer_list<std::string_view> names) const {
    std::vector<Rect> boxes;
    for (const Sight& sight : sights_) {
        const std::string_view ownName = sight.node->name();
        for (const std::string_view name : names) {
            if (name == ownName || name == sight.text || name == sight.picture) boxes.push_back(sight.box);
        }
    }
    return boxes;
}

std::vector<std::vector<Vec2>> Sights::strokes() const {
    const auto isOutline = [](const Sight& sight) { return sight.picture.ends_with("_line.png"); };
    // Searches from the back, so of several outlines the one visited last counts.
    const auto outline = std::find_if(sights_.rbegin(), sights_.rend(), isOutline);
    if (outline == sights_.rend()) return {};

    static std::map<std::string, std::vector<zorbi::Stroke>> strokesByPicture;
    const std::string& file = dynamic_cast<const Sprite&>(*outline->node).frame().name;
    // The cache outlives this object and keeps the points in the picture's own coordinates, as the
    // node may stand elsewhere next time.
    std::vector<zorbi::Stroke>& known = strokesByPicture[file];
    if (known.empty()) {
        const std::size_t nameStart = file.rfind('/') + 1;
        // For "abc/A_line.png" this reads "abc/lettersInfo.txt" and asks for "A".
        known = zorbi::analyzeJson(file.substr(0, nameStart) + "lettersInfo.txt",
                                   file.substr(nameStart, file.rfind("_line") - nameStart));
    }
    const Transform toWorld = outline->node->toWorldTransform();
    std::vector<std::vector<Vec2>> all;
    for (const zorbi::Stroke& stroke : known) {
        // emplace_back copies the points, so the cached stroke is not moved.
        for (Vec2& point : all.emplace_back(stroke.points)) point = toWorld(point);
    }
    return all;
}

}  // namespace testing_support
