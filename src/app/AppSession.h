#pragma once

#include <string>
#include <utility>

#include "app/SpeechDetails.h"
#include "engine/scene/Application.h"

namespace zorbi {

/// The application object: the start-up, and the session state that the host sets and every screen reads.
class AppSession final : public engine::Application {
public:
    /// Made on first use; it lives as long as the process.
    static AppSession& get();
    /// Puts the session and the start-up's globals back to what they are when the library is loaded.
    static void reset();

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool startUp() override;
    void enterBackground() override;
    void enterForeground() override;
    /// Shows the error box and leaves, so that the child is never left on a screen that has stopped half way.
    void callbackFailed(const std::exception& failure) override;

    /// Opens the default loading screen, whatever the loading type.
    void startGame();
    /// The loading path becomes the folder of that type's data inside `path`.
    void setLoadingTypeAndPath(std::string type, const std::string& path);

    void setHarvest(bool harvest) { harvest_ = harvest; }
    bool getHarvest() const { return harvest_; }
    /// The coin bonus factor.
    void setAdditionNum(float factor) { coinBonus_ = factor; }
    float getAdditionNum() const { return coinBonus_; }
    void setModel(int model) { model_ = model; }
    int getModel() const { return model_; }
    void setLesson(std::string lesson) { lesson_ = std::move(lesson); }
    std::string getLesson() const { return lesson_; }
    void setHaveStarCount(int stars) { starsEarned_ = stars; }
    int getHaveStarCount() const { return starsEarned_; }
    void setAllStarCount(int stars) { starsPossible_ = stars; }
    int getAllStarCount() const { return starsPossible_; }
    void setPaperID(std::string paperId) { paperId_ = std::move(paperId); }
    std::string getPaperID() const { return paperId_; }
    /// A `RecordID`.
    void setRecordGameID(int recordId) { recordId_ = recordId; }
    int getRecordGameID() const { return recordId_; }
    /// The host's download, 0 to 100.
    void setZipProgress(int progress) { downloadProgress_ = progress; }
    int getZipProgress() const { return downloadProgress_; }
    void setFileIsExist() { lessonPresent_ = true; }
    bool getFileIsExist() const { return lessonPresent_; }
    void setNetLost() { networkUp_ = false; }
    bool getNet() const { return networkUp_; }

    /// The latest failure; see ErrorText.h.
    std::string errorText;
    std::string loadingType;
    std::string loadingPath;
    /// A recording or its scoring is under way, so the child may neither go on nor leave.
    bool recordingBusy = false;
    /// A tap may end the recording now.
    bool endByTouch = false;
    bool qrReady = false;
    SpeechDetails speechDetails;

private:
    AppSession() = default;

    bool harvest_ = false;
    float coinBonus_ = 0;
    int model_ = 0;
    std::string lesson_;
    int starsEarned_ = 0;
    int starsPossible_ = 0;
    std::string paperId_;
    int recordId_ = 0;
    int downloadProgress_ = 0;
    bool lessonPresent_ = false;
    bool networkUp_ = false;
};

}  // namespace zorbi
