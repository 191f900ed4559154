/*
 * Plays rounds of homework items and finds the pictures that stay in memory after use.
 * `openRounds` builds the list and `playRound` steps through it; both call `look`, which notes the
 * textures of the current frame in `shown_`. The notes are weak references and keep no texture
 * alive, so one that is still there belongs to somebody else.
 */
#include "support/LongRun.h"

#include "app/PersonalApi.h"
#include "engine/render/Canvas.h"

namespace testing_support {

using namespace zorbi;

void LongRun::openRounds(int rounds, int roundLength) {
    roundLength_ = roundLength;
    ValueList sample = files::readPropertyList(PersonalApi::getGamePath("HomeWorkList.plist")).at("data").asList();
    // `open` appends an end entry of its own, so this one must not land in the middle of the list.
    sample.pop_back();  // "End"

    std::vector<ValueMap> items{listening("between")};
    for (int round = 0; round < rounds; ++round) {
        // `i` starts at 0 in each round, which makes all rounds alike. With a length of 4 and two
        // sample items a, b, a round is a, b, a and the listening page.
        for (int i = 0; i < roundLength - 1; ++i) items.push_back(sample[i % sample.size()].asMap());
        items.push_back(listening("between"));
    }
    open(items);
    look();
}

// Starts on one listening page and stops on the next, as `roundLength_` presses cover the items
// and the closing page.
void LongRun::playRound() {
    for (int i = 0; i < roundLength_; ++i) {
        pressNext();
        child.wait(1);
        look();
    }
    // What the test rig notes down would count as the app's memory.
    host.calls.clear();
    sounds.clear();
    logLines.clear();
}

std::set<std::string> LongRun::shownPictures() const {
    std::set<std::string> names;
    for (const auto& [name, texture] : shown_) names.insert(name);
    return names;
}

std::set<std::string> LongRun::leftOverPictures() {
    const std::set<std::string> onScreen = look();
    std::set<std::string> names;
    for (const auto& [name, texture] : shown_) {
        // An empty reference means that the texture was freed; its name stays in `shown_` for
        // `shownPictures`.
        if (texture && !onScreen.contains(name)) names.insert(name);
    }
    return names;
}

std::set<std::string> LongRun::look() {
    Director::get().draw();
    Canvas canvas(visibleSize());
    Director::get().paint(canvas);

    std::set<std::string> names;
    for (const Canvas::Batch& batch : canvas.batches()) {
        Texture* texture = batch.material.texture;
        if (!texture || texture->source().empty()) continue;
        names.insert(texture->source());
        // A picture that was loaded again replaces the earlier texture of that name, and only the
        // newer one is watched from then on.
        shown_[texture->source()] = texture;
    }
    return names;
}

}  // namespace testing_support
