/*
 * Plays the closing celebration and reports the result once the child has answered it with a tap.
 * The character cheers, raises a hand and waits; animationEventCallBack() picks what follows each
 * finished movement. A tap inside kTapArea starts the high five, whose end leads to jiquan() and
 * the host. The touch listener is switched on by playAndListen() and off by the tap.
 */
#include "result/GameRewardLayer.h"

#include <algorithm>
#include <array>

#include "app/ErrorText.h"
#include "interface/QJInterface.h"

namespace zorbi {
namespace {

constexpr auto kSheet = "res/PublicImage/functionLayer/jiesuan_marnu0.plist";
constexpr auto kSkeleton = "res/PublicImage/functionLayer/jiesuan_marnu.ExportJson";

constexpr auto kVictorySound = "res/PublicAudio/functionLayer/pubshengli.mp3";
constexpr auto kClapSound = "res/PublicAudio/functionLayer/pub_d_jizhang.mp3";
constexpr auto kCheerSound = "res/PublicAudio/functionLayer/pub_d_cheer1.mp3";
constexpr std::array kSounds{kVictorySound, kClapSound, kCheerSound};
constexpr auto kNoCharacterSound = "res/PublicAudio/no_have_zorbi.mp3";

constexpr auto kCheering = "huanhu";
constexpr auto kRaisingHand = "guodu";
constexpr auto kWaiting = "jiquan";
constexpr auto kHighFive = "jiquanjizhong";

// Covers x from 450 to 1250 and y from 400 to 1100. A tap counts only if it both starts and ends
// in there.
constexpr Rect kTapArea{450, 400, 800, 700};
constexpr float kOpeningDelay = 1.2F;

}  // namespace

Ref<Scene> GameRewardLayer::scene() {
    auto scene = Scene::create();
    // If the layer cannot be made, the caller still gets a scene, but an empty one.
    if (const auto layer = create(false)) scene->add(layer);
    return scene;
}

Ref<GameRewardLayer> GameRewardLayer::create(bool noCharacter) {
    return makeGuarded<GameRewardLayer>({"GameRewardLayer.cpp", "init"}, noCharacter);
}

// Takes back what init() loaded: the same three sounds and the same sheet.
GameRewardLayer::~GameRewardLayer() {
    std::ranges::for_each(kSounds, audio::unloadEffect);
    frames::removeSheet(kSheet);
    textures::dropUnused();
}

void GameRewardLayer::init(bool noCharacter) {
    noCharacter_ = noCharacter;
    std::ranges::for_each(kSounds, audio::preloadEffect);
    // The light's picture comes from this sheet, so it has to be loaded before the sprite is made.
    frames::addSheet(kSheet);

    add(ColorLayer::create({62, 61, 71, 180}));
    light_ = add(Sprite::fromSheet("sucess_bg1.png"), {.at = centre(), .scale = 4, .tag = 0, .opacity = 0});
    // The character is drawn on a sheet of 2048 × 1536 points, of which the design space shows the middle.
    const Vec2 origin{width() / 2 - 1024, height() == kLandscapeDesign.height ? -130.0F : 0.0F};
    // At a width of 1536 the origin's x is 768 - 1024 = -256, so the sheet overhangs by 256 on
    // both sides.
    character_ = add(Armature::create(kSkeleton), {.at = origin, .z = 1, .tag = 2, .opacity = 0});

    touchListener_ = listenToTouches({.began =
                                          [this](const Touch& touch) {
                                              touchBeganInside_ = kTapArea.contains(touch.location);
                                              // Accepts every touch, so the release is reported
                                              // wherever the press began; touchBeganInside_
                                              // remembers whether the press counts.
                                              return true;
                                          },
                                      .ended = [this](const Touch& touch) { touchEnded(touch.location); }});
}

void GameRewardLayer::onEnter() {
    // Comes first, or it would also silence the sound started on the next line.
    audio::stopAll();
    if (noCharacter_) audio::playEffect(kNoCharacterSound);
}

void GameRewardLayer::onEnterFinished() {
    light_->run(act::sequence(act::delay(kOpeningDelay), act::fadeIn(0.3F)));
    // The light turns from the start, 72 degrees a second, though it stays invisible for the first
    // 1.2 seconds. The fade runs beside it as an action of its own.
    light_->run(act::forever(act::rotateBy(5, 360)));
    // Cheering starts after 1.2 + 0.1 = 1.3 seconds and the raised hand 2.5 seconds later, at 3.8.
    character_->run(act::sequence(
        act::delay(kOpeningDelay), act::fadeIn(0.1F), [this] { showZorbi(); }, act::delay(2.5F),
        [this] { playGuoDuDongHua(); }));
}

void GameRewardLayer::showZorbi() {
    character_->play(kCheering);
    character_->setOnComplete([this](const std::string& movement) { animationEventCallBack(movement); });
    playFullParticle();
}

void GameRewardLayer::playGuoDuDongHua() { playAndListen(kRaisingHand); }

void GameRewardLayer::playFullParticle() { audio::playEffect(kVictorySound); }

void GameRewardLayer::playAndListen(const std::string& movement) {
    character_->play(movement);
    touchListener_->setEnabled(true);
}

// Cheering repeats itself until another movement replaces it, and the raised hand passes into
// waiting. No branch answers the end of waiting, so from there only a tap moves things on.
void GameRewardLayer::animationEventCallBack(const std::string& completed) {
    if (completed == kCheering) {
        playAndListen(kCheering);
    } else if (completed == kRaisingHand) {
        playAndListen(kWaiting);
    } else if (completed == kHighFive) {
        touchListener_->setEnabled(false);
        after(0.2F, [this] { jiquan(); });
    }
}

void GameRewardLayer::touchEnded(Vec2 point) {
    if (!touchBeganInside_ || !kTapArea.contains(point)) return;
    audio::playEffect(kClapSound);
    audio::playEffect(kCheerSound);
    character_->play(kHighFive);
    // One tap is enough: further ones would restart the high five and its sounds.
    touchListener_->setEnabled(false);
}

void GameRewardLayer::jiquan() {
    // Only the codes 1 to 3 are reported, with true for a completed game; for other values nothing
    // is sent.
    if (resultCode_ >= 1 && resultCode_ <= 3) QJInterface::intensiveReadingComplete(resultCode_, true);
}

}  // namespace zorbi
