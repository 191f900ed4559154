/*
 * Runs a song from its first note to the "listen again" button. `initView` reads the data and
 * builds the view; `beginGame` starts the music and a frame timer, whose `update` adds up the
 * clock, launches balls and moves the captions until `endSong`. A tap on the button rebuilds
 * everything under `view_` and starts over. `takesTouches_` shuts taps out during a burst and
 * while the button enters.
 */
#include "homework/song/songs.h"

#include <algorithm>
#include <utility>

namespace zorbi {
namespace {

constexpr const char* kClockTimer = "song";
constexpr int kBottomZ = 100;
constexpr int kButtonZ = 105;
constexpr float kWindowY = 246;
constexpr float kStripY = 206;
constexpr float kButtonEntryTime = 0.2F;

Ref<Sprite> picture(const std::string& file) {
    Ref<Sprite> sprite = Sprite::create(file);
    if (!sprite) throw SetupError({kSongSource, "init"}, "init failed");
    return sprite;
}

}  // namespace

Ref<FunSongs> FunSongs::createLayer(const ValueMap& question, float delay) {
    return createPage<FunSongs>({kSongSource, "init"}, "replayGame() error!", question, delay);
}

void FunSongs::initView(const ValueMap& question) {
    song_ = getJsonData(question);
    replayGame();
}

void FunSongs::replayGame() {
    // Everything that a run shows hangs under this node, so removing it clears the old balls,
    // captions and button together.
    if (view_) view_->removeFromParent();
    view_ = add(Node::create());
    seedRandomFromMilliseconds();
    clock_ = 0;
    // The schedule outlives the view and would otherwise stay at its end, giving a second hearing
    // no captions.
    song_.schedule.rewind();

    addPictures();
    balls_ = view_->add(make<BallLayer>(), {.name = "balls"});
    addCaptionWindow();
    addListenAgainButton();
    takesTouches_ = true;
}

void FunSongs::addPictures() {
    if (song_.fullScreenPicture.empty()) {
        view_->add(ColorLayer::create(kWhite));
    } else {
        view_->add(picture(song_.fullScreenPicture), {.at = percent(50, 50), .scale = 2});
    }

    bottomPicture_ = view_->add(picture(song_.bottomPicture), {.anchor = anchor::bottom, .z = kBottomZ});
    const float aspect = aspectFactor();
    // The height never shrinks below double: an aspect factor of 0.8 gives scales of 1.6 and 2.
    bottomPicture_->setScale(2 * aspect, 2 * std::max(aspect, 1.0F));
    // On a screen lower than the design the picture sinks by the same share: at nine tenths of the
    // height, a 300 high picture goes down by 30. On a taller one the result is negative and
    // counts as 0.
    const float sunk = bottomPicture_->height() * (1 - height() / kPortraitDesign.height);
    bottomPicture_->setPosition({width() / 2, -std::max(sunk, 0.0F)});
}

void FunSongs::addCaptionWindow() {
    const auto stencil = picture(songFile("templet.png"));
    stencil->setPosition({width() / 2, kWindowY});
    const auto window = view_->add(ClippingNode::create(stencil), {.z = kBottomZ});
    strip_ = window->add(make<CaptionStrip>(song_.schedule.captions()),
                         {.at = Vec2{(width() + stencil->width()) / 2, kStripY}});
}

void FunSongs::addListenAgainButton() {
    againButton_ = view_->add(picture(songFile("tryAgain.png")),
                              {.at = percent(50, 65), .scale = 2, .z = kButtonZ, .opacity = 50, .visible = false});
    againButton_->setCascadeOpacity(true);
    const auto label = Label::create("再听一遍", {.font = "Helvetica.dfont", .size = 80, .color = {186, 186, 186}});
    againButton_->add(label, {.at = Vec2{againButton_->width() / 2, -label->height()}});
}

void FunSongs::beginGame() {
    audio::playMusic(song_.audio);
    // The first caption's start time is the length of the move, so the row arrives just as that
    // caption falls due.
    if (const auto& captions = song_.schedule.captions(); !captions.empty()) strip_->leadIn(captions.front().startTime);
    startFrameTimer(kClockTimer, [this](float seconds) {
        // A ball's missing picture throws in the middle of the song, so each frame is guarded.
        if (!runGuarded({kSongSource, "update"}, [&] { update(seconds); })) showErrorAndLeave();
    });
}

void FunSongs::update(float seconds) {
    balls_->sweep(seconds);
    clock_ += seconds;
    if (const auto index = song_.schedule.takeDue(clock_)) {
        const musicData& caption = song_.schedule.captions()[*index];
        balls_->addPhyBall(caption.keyword);
        strip_->captionMove(*index, caption.duration);
    }
    // Tested after the captions, so that one falling due in the last frame still gets its turn.
    if (clock_ >= song_.length) endSong();
}

void FunSongs::endSong() {
    takesTouches_ = false;
    // Without this the next frame would find the clock past the end and finish the song again.
    stopTimer(kClockTimer);
    audio::stopMusic();
    againButton_->setVisible(true);
    againButton_->run(act::together(act::fadeIn(kButtonEntryTime), act::scaleTo(kButtonEntryTime, 1)));

    // The page waits, not the button: a burst that ends meanwhile lets a tap through, which replaces the button.
    after(kButtonEntryTime, [this] {
        // `replayGame` leaves this flag alone, so only the first full hearing earns the star.
        if (!std::exchange(heardOnce_, true)) {
            finishWithStar(againButton_->position());
        }
        takesTouches_ = true;
    });
}

void FunSongs::onTouch(Vec2 point) {
    if (!takesTouches_) return;
    if (balls_->burstAt(point, bottomPicture_->y(), [this] { takesTouches_ = true; })) takesTouches_ = false;
    if (againButton_->isVisible() && againButton_->boundingBox().contains(point)) listenAgain();
}

void FunSongs::listenAgain() {
    // Rebuilding loads the pictures again and can fail; the music starts only once the view
    // stands.
    if (runGuarded({kSongSource, "replayGame"}, [this] { replayGame(); })) {
        beginGame();
    } else {
        showErrorAndLeave();
    }
}

}  // namespace zorbi
