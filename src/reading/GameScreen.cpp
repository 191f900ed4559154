/*
 * Puts up the back button, whose tap goes to the subclass's `backCallBack`, and asks for the menu
 * music when the screen is left.
 */
#include "reading/GameScreen.h"

#include "interface/QJInterface.h"

namespace zorbi {
namespace {

constexpr int kMenuMusic = 11;

}  // namespace

void GameScreen::addBackButton(Ref<Node> normal, Ref<Node> pressed, float top) {
    backMenu_ = add(Menu::create());
    backMenu_->add(MenuItem::create(std::move(normal), std::move(pressed), [this] { backCallBack(); }),
                   {.at = percent(2, top), .anchor = anchor::topLeft, .scale = fit(), .name = "back"});
}

// An override has to call this to keep the music.
void GameScreen::onExit() { QJInterface::playMenuLayerBackMusic(kMenuMusic); }

}  // namespace zorbi
