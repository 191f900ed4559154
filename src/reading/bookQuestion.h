#pragma once

#include <array>
#include <string>

#include "reading/ReadingGame.h"

namespace zorbi {

/// The picture quiz: four questions, each with a picture and three word boards, of which the child taps the right one.
class bookQuestion final : public ReadingGame {
public:
    static Ref<Scene> createScene() { return sceneOf<bookQuestion>(); }
    /// Null when the first question or its picture is missing.
    static Ref<bookQuestion> create();

    bookQuestion();
    bool init();

private:
    struct Answer {
        Ref<Node> holder;
        Ref<NinePatch> board;
        Ref<Label> label;
        Ref<Sprite> rightMark;
        Ref<Sprite> wrongMark;
        Vec2 target;

        bool isMarked() const { return rightMark->isVisible() || wrongMark->isVisible(); }
    };

    void onEnterFinished() override { qBegin(); }
    void onExit() override;

    /// False, with the question left empty, when the file has no such entry.
    bool analyzeJson(const std::string& path);
    void initSpr();
    Ref<Label> addLabelTo(Node& holder);

    void threeStep();
    std::array<std::string, 5> questionSounds() const;
    void loadAllEffect();
    void unLoadAllEffect();
    void setTTF();
    void widthAndPositionToFit();

    void qBegin();
    void touched(Vec2 point);
    void praise(const Answer& answer);
    void refuse(const Answer& answer);
    void qEnd();
    void nextLevel();

    std::string wordAudio(const Answer& answer) const { return data().audioOf(answer.label->text()); }
    ActionPtr pulse() const;
    ActionPtr showMark(Sprite* mark) const;
    void calledPlayEffect(const std::string& path) const override;
    static ActionPtr callPlayBackMusic(std::string path);
    static void calledPlayBackMusic(const std::string& path) { audio::playMusic(path); }

    int level_ = 1;
    reading::QuizQuestion question_;
    Ref<Node> questionHolder_;
    Ref<Sprite> questionBoard_;
    Ref<Label> questionLabel_;
    std::array<Answer, reading::QuizQuestion::kAnswers> answers_;
    Ref<Sprite> picture_;
    Vec2 pictureTarget_;
    Vec2 markOffset_;
};

}  // namespace zorbi
