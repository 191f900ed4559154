#pragma once

#include <string>
#include <vector>

#include "loading/TileBoard.h"

namespace zorbi {

/// What the display shows after `stepsDone` of `steps`: the steps fill what the download's share leaves, which is all
/// of it when the share is 0 and half of it otherwise.
float loadingPercentage(int downloadShare, int stepsDone, int steps);

/// The loading machine. It waits for the host's download, preloads the lesson's sounds, steps the display to its end
/// and opens the homework run. Meanwhile the child plays on the tile board, which the machine never disturbs.
class LoadingScreen : public Layer {
public:
    ~LoadingScreen() override;

protected:
    struct Settings {
        /// For the error text.
        const char* sourceFile;
        float firstPoll = 2;
        float pollInterval = 0.05F;
        /// After the first poll, a lesson that is present opens only once the progress is 100.
        bool waitsForProgress = false;
    };

    explicit LoadingScreen(const Settings& settings);

    static Ref<Scene> sceneOf(const Ref<LoadingScreen>& screen);

    /// The size and colour of most status labels.
    static constexpr float kStatusSize = 40;
    static constexpr Color kStatusInk{99, 99, 99};
    static constexpr const char* kStatusFont = "Marker Felt";
    void addStatusLabel(const Placement& placement, float fontSize = kStatusSize, Color color = kStatusInk);
    /// Writes the percentage behind the status text.
    virtual void showProgress(float percentage);
    static std::string percentText(float percentage);

    /// Keeps a sound of the game ready for as long as the screen lives.
    void preloadGameSound(const std::string& name);
    TileBoard& board() { return *board_; }
    virtual void tileTapped(Tile& tile) = 0;

private:
    void onEnterFinished() override;
    void listeningDownLoad();
    void loadResource();
    void loadingCallBack();
    static void turnToHelloScene();

    Settings settings_;
    Ref<TileBoard> board_;
    std::vector<std::string> gameSounds_;
    std::string status_ = "正在下载...";
    Ref<Label> statusLabel_;
    int pollCount_ = 0;
    /// The download's part of the percentage, at most half; 0 leaves all of it to the steps.
    int downloadShare_ = 0;
    int numberOfSprites_ = 0;
    int numberOfLoadSprites_ = 0;
};

}  // namespace zorbi
