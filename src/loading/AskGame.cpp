/*
 * Turns one random entry of the loading data into a playable question game. The draw first picks
 * who asks, then an entry of that kind, and both builders bring it into the same form: words for
 * the tiles and endings to reach.
 */
#include "loading/AskGame.h"

#include <stdexcept>

#include "loading/TileBoard.h"

namespace zorbi {
namespace {

const Value& anyOf(const Value& list) { return list.at(randomIndex(list.asList().size())); }

// Each answer is a pair, the text to show first and its words second. All answers become endings,
// so the child may spell any of them.
AskGame robotAsks(const Value& entry) {
    AskGame game{.asker = AskGame::Asker::Robot,
                 .face = entry.at("faceFirst").asString(),
                 .question = entry.at("question").asString(),
                 .tileWords = asStrings(entry.at("aArray"))};
    for (const Value& answer : entry.at("answer").asList()) {
        game.endings.push_back({.words = asStrings(answer.asList().at(1)), .text = answer.asList().at(0).asString()});
    }
    return game;
}

// The tiles' own order is the only ending. Here an answer is a pair of reply text and face.
AskGame childAsks(const Value& entry) {
    const std::vector<std::string> words = asStrings(entry.at("qArray"));
    const ValueList& reply = anyOf(entry.at("answer")).asList();
    return {.asker = AskGame::Asker::Child,
            .face = entry.at("faceFirst").asString(),
            .tileWords = words,
            .endings = {{.words = words, .text = reply.at(0).asString(), .face = reply.at(1).asString()}}};
}

}  // namespace

AskGame AskGame::draw(const ValueMap& loadingData) {
    AskGame game = randomIndex(2) == 0 ? robotAsks(anyOf(loadingData.at("robotAsk")))
                                       : childAsks(anyOf(loadingData.at("userAsk")));
    if (game.endings.empty()) throw std::runtime_error("no answer");
    if (game.tileWords.size() > TileBoard::kTileCount) throw std::runtime_error("more words than tiles");
    return game;
}

}  // namespace zorbi
