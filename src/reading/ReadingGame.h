#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reading/GameData.h"
#include "reading/GameScreen.h"

namespace zorbi {

/// What the three reading games share: the scene, the ground, touch that is closed while animations run, and the two
/// ways out. The engine keeps running after either; the host closes its activity.
class ReadingGame : public GameScreen {
public:
    /// Leaves the game: the back button, the back key and a picture that fails during play.
    void backCallBack() override;

protected:
    /// `code` goes to the host facade with the game's outcome.
    ReadingGame(int code, std::string_view gameFolder);

    /// A landscape scene with what `create` makes, or with the notice screen when that is null.
    template <class Game>
    static Ref<Scene> sceneOf() {
        Director::get().setDesignSize(kLandscapeDesign);
        return sceneHolding(Game::create());
    }

    const reading::DataFolder& data() const { return data_; }
    /// Centred, 1920 × `fit()` wide and as high as the screen.
    Layer& content() const { return *content_; }

    void addBackButton();
    /// Listens to touches and to the back key.
    void listen(TouchHandlers handlers);
    void openTouch() { touchListener_->setEnabled(true); }
    void closeTouch() { touchListener_->setEnabled(false); }

    void finish() { end(Outcome::Finished); }
    void leaveWithError(std::string message);

    static Rect myWorldBoundingBox(const Node& node) { return node.worldBox(); }
    static Ref<Label> makeLabel(std::string text, float size);
    /// Shrinks a label that is too wide. It never enlarges one again.
    static void ttfToFit(Label& label, float maxWidth);
    ActionPtr callPlayEffect(std::string path) const;
    virtual void calledPlayEffect(const std::string& path) const { audio::playEffect(path); }

private:
    enum class Outcome { Left, Finished };

    static Ref<Scene> sceneHolding(const Ref<Node>& game);
    void end(Outcome outcome);

    int code_;
    reading::DataFolder data_;
    Ref<Layer> content_;
    Ref<TouchListener> touchListener_;
    std::optional<Outcome> reported_;
};

}  // namespace zorbi
