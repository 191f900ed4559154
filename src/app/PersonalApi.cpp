/*
 * Gathers static helpers that the screens share: resource paths, coordinate conversion, random
 * draws, pausing of whole subtrees, off-screen rendering, and building nodes from property lists.
 * The random helpers draw on a shared generator, and some of them reseed it first.
 */
#include "app/PersonalApi.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "app/AppSession.h"

namespace zorbi {

std::string PersonalApi::getGamePath(const std::string& name) {
    const AppSession& session = AppSession::get();
    return fmt::format("res/kind{}/{}/{}", session.getModel(), session.getLesson(), name);
}

Vec2 PersonalApi::middlePosition(Vec2 percentages) {
    // The offset from the middle is measured in design width, so x keeps its distance from the
    // centre on screens of another width. An x of 75 lies a quarter of the design width to the
    // right.
    return percent(50, percentages.y) + Vec2{(percentages.x / 100 - 0.5F) * kPortraitDesign.width, 0};
}

Vec2 PersonalApi::newGetJueDuiPoint(const Node* sprite, Vec2 point) {
    // Converts a point in the sprite's own space to its parent's, for an unrotated sprite anchored
    // at its centre. At x 100, with width 40 and scale 2, the left edge is at 60, so a point at 10
    // lands on 80.
    return sprite->position() - sprite->scaledSize().centre() +
           Vec2{point.x * sprite->scaleX(), point.y * sprite->scaleY()};
}

Vec2 PersonalApi::getRelativePosition(const Node* node, const Node* other) {
    // Measures from the node's lower left corner. Both nodes must share a parent, and the node
    // must be unscaled and anchored at its centre.
    return other->position() - (node->position() - node->centre());
}

void PersonalApi::setDesignSize() { Director::get().setDesignSize(kPortraitDesign, FitPolicy::FixedWidth); }

int PersonalApi::createRandomInt(int a, int b) {
    if (a == b) return b;
    // Both ends are included and may come in either order: 5 and 3 give 3, 4 or 5. The 64-bit type
    // keeps the span from overflowing for far-apart bounds.
    const std::int64_t low = std::min(a, b);
    const std::int64_t high = std::max(a, b);
    return static_cast<int>(low + randomNumber() % (high - low + 1));
}

int PersonalApi::myrandom(int n) { return static_cast<int>(randomIndex(std::max(n, 0))); }

std::vector<int> PersonalApi::getNumbersVector(int n, int k) {
    std::vector<int> numbers(std::max(n, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    seedRandomFromSeconds();
    shuffleList(numbers);
    // Cutting after the shuffle lets any number from 1 to n be among those kept. A k above n gives
    // all n, and a negative one gives an empty list.
    numbers.resize(std::max(std::min(k, n), 0));
    return numbers;
}

std::vector<Vec2> PersonalApi::swapVector(std::vector<Vec2> points) {
    seedRandomFromMilliseconds();
    shuffleList(points);
    return points;
}

void PersonalApi::pauseAll(Node* node) {
    if (node) node->forEachInSubtree([](Node& each) { each.setPaused(true); });
}

void PersonalApi::resumeAll(Node* node) {
    if (node) node->forEachInSubtree([](Node& each) { each.setPaused(false); });
}

Ref<Sprite> PersonalApi::maskedSprite(Sprite* mask, Sprite* picture) {
    if (!mask || !picture) return nullptr;
    mask->setPosition(mask->centre());
    // The mask is drawn first and overwrites the target, leaving its alpha there. The picture is
    // then multiplied by that alpha and replaces the mask's colour: alpha 0.5 keeps half of it, 0
    // none. Both sprites passed in keep their changed position and blend.
    mask->setBlend({BlendFactor::One, BlendFactor::Zero});
    picture->setPosition(picture->centre());
    picture->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});

    auto masked = Sprite::fromTexture(renderToTexture(mask->size(), {mask, picture}));
    // The rendered texture is upside down, so it is flipped for display.
    masked->setFlippedY(true);
    return masked;
}

bool PersonalApi::isHaveAlpha(Vec2 point, Sprite* sprite) {
    // The texture is upside down, so its rows count upwards as y does.
    const auto texture = renderToTexture(visibleSize(), {sprite});
    const Color pixel = texture->image().pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    return pixel.r != 0 && pixel.g != 0 && pixel.b != 0 && pixel.a != 0;
}

void PersonalApi::addButton(const std::string& normal, const std::string& selected, std::function<void()> callback,
                            Node* parent, Vec2 position, int tag, bool fromFrames) {
    constexpr int kButtonZ = 200;
    const auto picture = fromFrames ? Sprite::fromSheet : Sprite::orEmpty;
    // The tag also sets the depth, so a button with tag 5 lies at 205.
    parent->add(Menu::create(), {.at = position, .z = tag + kButtonZ, .tag = tag})
        ->add(MenuItem::create(picture(normal), picture(selected), std::move(callback)));
}

void PersonalApi::creatSpriteByPlist(const std::string& file, const std::string& key, Node* parent) {
    const ValueMap root = files::readPropertyList(file);
    const Value& chosen = valueOrNull(root, key);
    // A key that names a filled map selects that layout; otherwise the whole file is taken as one
    // layout, so both kinds of file work.
    const ValueMap& layout = chosen.isMap() && !chosen.asMap().empty() ? chosen.asMap() : root;
    for (const auto& entry : layout) {
        if (!entry.second.isMap()) continue;
        const auto field = [&entry](const char* name) { return valueOrNull(entry.second.asMap(), name); };
        const auto sprite = Sprite::fromSheet(field("name").asString());
        sprite->setFlippedX(field("flipx").asBool());
        sprite->setFlippedY(field("flipy").asBool());
        // A tag of 0 is not applied, so the sprite keeps the one it was made with.
        if (const int tag = field("tag").asInt(); tag != 0) sprite->setTag(tag);
        parent->add(sprite, {.at = Vec2{field("x").asFloat(), field("y").asFloat()},
                             .z = field("z").asInt(),
                             .visible = !field("hidden").asBool()});
    }
}

}  // namespace zorbi
