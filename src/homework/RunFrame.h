#pragma once

#include <functional>
#include <vector>

#include "shared/Screen.h"

namespace zorbi {

/// What surrounds every page: the top bar with Close, the progress bar and the star jar, and the Next button.
class RunFrame {
public:
    static constexpr const char* kEmptyJar = "gamePublic/image/star_jar.png";

    enum class NextLook {
        Grey,
        Yellow,
        /// Yellow from the start, for a song.
        Skip,
    };

    RunFrame(Node& parent, std::function<void()> onClose, std::function<void()> onNext);

    Sprite& jar() const { return *jar_; }

    /// `steps` out of `questions`, and never more than full.
    void updateProgress(int steps, int questions);
    void setNextLook(NextLook look);

    void hideNext();
    /// Next stops working at once, and fades.
    void fadeNextOut();
    /// Next and the top bar.
    void hideAll();
    void showAll();

private:
    void addTopBar(Node& parent, std::function<void()> onClose);
    void addNext(Node& parent, std::function<void()> onNext);

    std::vector<Ref<Node>> topBar_;
    Ref<Menu> closeMenu_;
    Ref<Sprite> jar_;
    Ref<NinePatch> progressBar_;
    Ref<Menu> nextMenu_;
    Ref<Sprite> nextButton_;
};

}  // namespace zorbi
