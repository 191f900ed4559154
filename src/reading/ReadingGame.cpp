/*
 * Gives a reading game its ground, its centred content layer, touch and back key handling, and a
 * single way of reporting its result to the host. Leaving, failing and finishing all meet in
 * `end`, which silences effects and closes touch and the back button before it reports. That needs
 * the touch listener and the button, so a subclass calls `listen` and `addBackButton` before the
 * game can end.
 */
#include "reading/ReadingGame.h"

#include "interface/QJInterface.h"
#include "reading/sorry.h"
#include "shared/FileNames.h"

namespace zorbi {

ReadingGame::ReadingGame(int code, std::string_view gameFolder) : code_(code), data_(gameFolder) {
    audio::stopMusic();
    // The base constructor runs before the subclass draws anything at random.
    seedRandomFromMilliseconds();

    add(ColorLayer::create(kOffWhite));
    content_ = add(Layer::create(), {.at = percent(50, 50), .anchor = anchor::centre});
    content_->setPlacedByCorner(false);
    content_->setSize({kLandscapeDesign.width * fit(), kLandscapeDesign.height});
}

Ref<Scene> ReadingGame::sceneHolding(const Ref<Node>& game) {
    auto scene = Scene::create();
    scene->add(game ? game : Ref<Node>(sorry::create()));
    return scene;
}

void ReadingGame::addBackButton() {
    const auto pressed = Sprite::orEmpty("gamePublic/image/icon_return2.png");
    pressed->setScale(1.1F);
    GameScreen::addBackButton(Sprite::orEmpty("gamePublic/image/icon_return.png"), pressed, 96.5F);
}

void ReadingGame::listen(TouchHandlers handlers) {
    touchListener_ = listenToTouches(std::move(handlers));
    listenToKeys([this](int key) {
        if (key == kBackKey) backCallBack();
    });
}

void ReadingGame::backCallBack() { end(Outcome::Left); }

void ReadingGame::leaveWithError(std::string message) {
    messageBox::show("Error", std::move(message));
    end(Outcome::Left);
}

// The first outcome stands: after Left, a late Finished is dropped. The same outcome again passes
// and is reported again.
void ReadingGame::end(Outcome outcome) {
    // Animations and the back key live on until the host closes the game; neither may contradict what it was told.
    if (reported_ && reported_ != outcome) return;
    reported_ = outcome;

    audio::stopEffects();
    closeTouch();
    disableBackButton();
    QJInterface::intensiveReadingComplete(code_, outcome == Outcome::Finished);
}

Ref<Label> ReadingGame::makeLabel(std::string text, float size) {
    return Label::create(std::move(text), {.font = res::kRoundedFont, .size = size, .color = kTextGrey});
}

void ReadingGame::ttfToFit(Label& label, float maxWidth) {
    if (label.width() > maxWidth) label.setScale(maxWidth / label.width());
}

ActionPtr ReadingGame::callPlayEffect(std::string path) const {
    // The call is virtual and made when the action runs, so a subclass's override is used.
    return act::call([this, path = std::move(path)] { calledPlayEffect(path); });
}

}  // namespace zorbi
