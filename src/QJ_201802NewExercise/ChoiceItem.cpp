/*
 * Takes an item with a single choice from the touch to its end. A touch chooses an option and
 * tints the check bar; the check then either marks the options, or plays the right sound and shows
 * a tick, and both ways end in finish.
 */
#include "QJ_201802NewExercise/ChoiceItem.h"

#include "QJ_201802NewExercise/PaperData.h"

namespace zorbi {

void ChoiceItem::setRightAudio(const Value& name, bool plays) {
    std::string path = paper::audioFile(name);
    if (plays) rightAudioPath_ = std::move(path);
}

void ChoiceItem::exampleFunc() {
    leadThrough({{options_.right(), handPlace(), [this] { options_.choose(*options_.right()); }}});
}

void ChoiceItem::touchBegan(Vec2 point) {
    if (Option* option = options_.at(point)) touchImgN(*option);
}

void ChoiceItem::touchImgN(Option& option) {
    // Must be asked before the choice is made, since afterwards there is always an answer.
    pauseAfterChoice(!hasAnswer());
    options_.choose(option);
    tintCheckBar(true);
}

void ChoiceItem::checkCallBack() {
    if (!isRight()) {
        markOptions(options_, *frame().rightMark, *frame().wrongMark);
        after(kMarkTime, [this] { finish(); });
        return;
    }
    const auto tick = [this] {
        playRightCue();
        showMark(*frame().rightMark, *options_.right(), tickTime());
    };
    // The second delay lets the tick grow to its full size before the item finishes.
    run(act::sequence(act::delay(play(rightAudioPath_) + 0.2F), tick, act::delay(tickTime()), [this] { finish(); }));
}

}  // namespace zorbi
