/*
 * Plays the letter game with words and a melody from the host's loading data and shows the
 * progress as a strip of pictures. Words come in shuffled cycles, and each takes the next stretch
 * of the melody, one note per letter. The data must be read before the first word is dealt.
 */
#include "loading/QJLoadingLayerMusic.h"

#include "app/AppSession.h"

namespace zorbi {
namespace {

constexpr int kSyllables = 7;
constexpr int kLastPicture = 10;

std::string syllable(const std::string& note) { return "gamePublic/syllableAudio/syllable" + note + ".mp3"; }

}  // namespace

QJLoadingLayerMusic::QJLoadingLayerMusic() : LetterGameScreen({.sourceFile = "QJLoadingLayerMusic.cpp"}) {
    getInfo();
    for (int note = 1; note <= kSyllables; ++note) preloadGameSound(syllable(std::to_string(note)));
    addStrip();
    addStatusLabel({.at = percent(50, 93)});
    // Without words or a melody the board stays empty, and the lesson loads all the same.
    if (!score_.empty() && !wordList_.empty()) rest();
}

void QJLoadingLayerMusic::getInfo() {
    // A failure halfway leaves wordList_ empty even if the score was read, and the constructor
    // then deals nothing.
    try {
        const ValueMap data = files::readPropertyList(AppSession::get().loadingPath + "loading.plist");
        score_ = utf8::split(data.at("musicScore").asString());
        wordList_ = asStrings(data.at("word"));
    } catch (const std::exception& failure) {
        logError("no music game in the loading data: {}", failure.what());
    }
    std::erase_if(wordList_, [](const std::string& word) { return utf8::length(word) > TileBoard::kTileCount; });
}

void QJLoadingLayerMusic::addStrip() {
    for (int number = 0; number <= kLastPicture; ++number) {
        pictures_.push_back(frames::ofFile(fmt::format("{}t{}.jpg", AppSession::get().loadingPath, number)));
    }
    pictureSprite_ = add(make<Sprite>(), {.at = percent(50, 100), .anchor = anchor::top, .z = 1});
    changeSpriteFrame(0);
}

void QJLoadingLayerMusic::showProgress(float percentage) {
    LetterGameScreen::showProgress(percentage);
    // The strip never goes back to its first picture.
    if (percentage >= 10) changeSpriteFrame(static_cast<int>(percentage));
}

void QJLoadingLayerMusic::changeSpriteFrame(int percentage) {
    // Each picture covers ten percent: 57 gives picture 5 and 98 gives picture 9. From 99 on the
    // last one shows.
    const SpriteFrame& picture = pictures_.at(percentage >= 99 ? kLastPicture : percentage / 10);
    // A picture without a frame is skipped, and the one before it stays on display.
    if (!picture) return;
    pictureSprite_->setFrame(picture);
    pictureSprite_->setScaleX(visibleSize().width / pictureSprite_->width());
}

void QJLoadingLayerMusic::infoAssemble() {
    shuffleList(wordList_);
    wordsLeft_ = wordList_.size();
}

std::string QJLoadingLayerMusic::nextWord() {
    if (wordsLeft_ == 0) infoAssemble();
    // Taken from the back of the shuffled list, so wordsLeft_ is both the count and the next
    // position. A new shuffle may begin with the word that ended the old one.
    const std::string& word = wordList_[--wordsLeft_];
    // Stores the old count and moves it on. After CAT and then FISH, firstNote_ is 3 and
    // noteCounter_ is 7.
    firstNote_ = std::exchange(noteCounter_, noteCounter_ + utf8::length(word));
    return word;
}

std::string QJLoadingLayerMusic::soundOf(const Tile& tile) const {
    if (tile.isFree()) return tone(1 + static_cast<int>(randomIndex(TileBoard::kTileCount)));
    // The melody starts over at its end: with 5 notes, a word starting at note 3 sings its third
    // letter with (3 + 2) % 5 = 0. The score cannot be empty here, as no word is dealt without
    // one.
    return syllable(score_[(firstNote_ + placeInWord(tile)) % score_.size()]);
}

void QJLoadingLayerMusic::tileTapped(Tile& tile) {
    // Swapped first, so that the tile sounds the note of the place it now takes.
    acceptEqualLetter(tile);
    LetterGameScreen::tileTapped(tile);
}

}  // namespace zorbi
