// PersonalApi's frame animations.

#include <algorithm>

#include "app/PersonalApi.h"

namespace zorbi {
namespace {

// Finds frames whose names differ only in their number. `find` decides whether they are single
// files or parts of a sheet, so both share one numbering.
struct NumberedFrames {
    SpriteFrame (*find)(const std::string& name);
    std::string prefix;
    int digits = 1;

    // Missing numbers are skipped, so a position in the result need not match the frame's number.
    // It is empty when `from` is above `to`.
    std::vector<SpriteFrame> range(int from, int to) const {
        std::vector<SpriteFrame> found;
        for (int number = from; number <= to; ++number) {
            // With 3 digits, number 7 of "run" is "run007.png"; with 1 digit it is "run7.png", and
            // 12 is not cut.
            SpriteFrame frame = find(fmt::format("{}{:0{}}.png", prefix, number, std::max(digits, 1)));
            if (frame) found.push_back(std::move(frame));
        }
        return found;
    }
};

// The pause is part of the round, so it follows the last one too. With a negative `repeats` the
// action ends before it shows a frame.
void runRounds(Node* node, Animation animation, int repeats, bool ascending, float pause) {
    if (!node) return;
    if (!ascending) std::ranges::reverse(animation.frames);
    ActionPtr round = act::sequence(act::animate(std::move(animation)), act::delay(pause));
    node->run(repeats == 0 ? act::forever(std::move(round)) : act::repeat(std::move(round), repeats));
}

}  // namespace

void PersonalApi::init_Action(const std::string& prefix, int n, Node* node, int repeats, bool ascending, float delay,
                              bool restore, float pause) {
    runRounds(node, {NumberedFrames{frames::ofFile, prefix}.range(1, n), delay, restore}, repeats, ascending, pause);
}

void PersonalApi::init_Action_frame(const std::string& prefix, int n, Node* node, int repeats, bool ascending,
                                    float delay, bool restore, float pause) {
    runRounds(node, {NumberedFrames{frames::find, prefix}.range(1, n), delay, restore}, repeats, ascending, pause);
}

IntervalPtr PersonalApi::createAnimate(const std::string& prefix, int count, float delay) {
    return createAnimate(prefix, 1, count, delay);
}

IntervalPtr PersonalApi::createAnimate(const std::string& prefix, int from, int to, float delay) {
    // The animation is built on first use and found by this key afterwards: "run", 1 to 8, at 0.1
    // gives "run01_08_0.10".
    const std::string key = fmt::format("{}{:02}_{:02}_{:.2f}", prefix, from, to, delay);
    if (!animations::find(key)) animations::add(key, {NumberedFrames{frames::find, prefix, 3}.range(from, to), delay});
    return act::animate(*animations::find(key));
}

std::vector<SpriteFrame> PersonalApi::getVectorOfFrames(int n, const std::string& prefix, int width) {
    return NumberedFrames{frames::find, prefix, width}.range(1, n);
}

std::vector<SpriteFrame> PersonalApi::getbreatheVectorFrames(int n, const std::string& prefix, int width) {
    const NumberedFrames sheet{frames::find, prefix, width};
    std::vector<SpriteFrame> breath = sheet.range(1, n);
    // For n = 5 the order is 1 2 3 4 5 4 4 4. Below n = 3 nothing is added, nor when frame n - 1
    // is missing.
    for (const SpriteFrame& held : sheet.range(n - 1, n - 1)) breath.insert(breath.end(), std::max(n - 2, 0), held);
    return breath;
}

}  // namespace zorbi
