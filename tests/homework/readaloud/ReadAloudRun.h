/*
 * Builds the question items for the reading tests and drives a simulated child through them. The
 * public functions return an item as a ValueMap filled from defaults; the choosing and phonics
 * ones then pass it to a private helper that adds the keys their family shares. The protected
 * functions act on the child, host and session that the base fixture provides. A test opens its
 * items first, calls reachMicrophone to get past any choosing step, and then calls read once for a
 * try.
 */
#pragma once

#include <string>

#include "support/HomeworkRun.h"

namespace testing_support {

/// The five read-aloud kinds. Every item reads "my cat" after the model "read_cat.mp3", and `item` overrides its keys.
class ReadAloudRun : public HomeworkRun {
protected:
    using ValueMap = engine::ValueMap;
    using ValueList = engine::ValueList;
    static constexpr const char* kModel = "read_cat.mp3";
    static constexpr float kModelLength = 3;
    // Serves both as the tolerance of timing checks and as the pause in which tapPlays lets a clip
    // start.
    static constexpr double kFewFrames = 4 * Child::kFrame;

    ReadAloudRun() {
        // A clip lasts one second unless clipLengths names it, so the three-second model stands
        // out by its length.
        host.everyClipLength = 1;
        host.clipLengths[kModel] = kModelLength;
    }

public:
    static ValueMap readSentence(ValueMap item = {}) {
        // insert leaves keys that are already there alone, so the defaults go in after the
        // caller's: an item that brings the text "cat" keeps it and gains the rest.
        item.insert({{"style", "ReadSentence"},
                     {"topic_id", "q"},
                     {"image", "cat_scene.png"},
                     {"text", "my cat"},
                     {"showword", true},
                     {"audio", ValueList{kModel}}});
        return item;
    }
    static ValueMap chooseWord(ValueMap item = {}) {
        item.insert({{"style", "LookListenSelectWordAndRead"},
                     {"text", ValueList{"cat", "dog"}},
                     {"right", "cat"},
                     {"image", "cat_scene.png"},
                     {"rightaudio", "cat.mp3"},
                     {"isWord", true}});
        // The shared keys come last for the same reason: what the caller or this function has set
        // wins over the helper's values.
        return chooseThenRead(item);
    }
    static ValueMap choosePicture(ValueMap item = {}) {
        const ValueList content{ValueMap{{"image", "cat.png"}, {"audio", "cat.mp3"}},
                                ValueMap{{"image", "dog.png"}, {"audio", "dog.mp3"}}};
        item.insert({{"style", "ListenSelectPicAndRead"},
                     {"content", content},
                     {"rightimage", "cat.png"},
                     {"showword", true},
                     {"showtext", "Find it."},
                     {"readimage", "cat_scene.png"}});
        return chooseThenRead(item);
    }
    static ValueMap phonicsWord(ValueMap item = {}) {
        // The two lacking letters together make "at", the answer that reachMicrophone taps.
        const ValueList words{ValueMap{{"word", "c"}, {"lack", false}}, ValueMap{{"word", "a"}, {"lack", true}},
                              ValueMap{{"word", "t"}, {"lack", true}}};
        item.insert({{"style", "PhonicsWord"},
                     {"words", words},
                     {"text", "cat"},
                     {"recordtext", "my cat"},
                     {"rightoptionaudio", "at.mp3"},
                     {"wrongoption", ValueList{ValueMap{{"option", "og"}, {"optionaudio", "og.mp3"}}}}});
        return phonics(item);
    }
    static ValueMap phonicsSentence(ValueMap item = {}) {
        item.insert({{"style", "PhonicsScentence"},
                     {"text", "my cat"},
                     {"showtext", "my c__"},
                     {"options", ValueList{letterTile("at")}},
                     {"letterauido", ValueList{}}});
        return phonics(item);
    }
    static ValueMap letterTile(const std::string& text) { return {{"option", text}, {"optionauido", text + ".mp3"}}; }

protected:
    /// Answers whatever comes before the reading.
    void reachMicrophone() {
        // The condition acts as well as checks: until the microphone shows, it taps whichever
        // answer is visible. An item with nothing to choose is simply waited for.
        child.waitUntil([this] {
            if (child.sees("microphone")) return true;
            for (const char* answer : {"right", "at"}) {
                if (child.sees(answer)) child.tap(answer);
            }
            return false;
        });
    }
    /// One try, until the child may act again.
    void read() {
        startTry();
        // recordingBusy outlasts the recording itself: it stays set through a replay of the model,
        // so that is over too when this returns.
        child.waitUntil([this] { return !session.recordingBusy; });
    }
    /// Whether a tap on the target starts the clip.
    bool tapPlays(const std::string& target, const std::string& clip) {
        // Counts before and after, because the model may well have played earlier in the run.
        const int before = timesPlayed(clip);
        child.tap(target);
        child.wait(kFewFrames);
        return timesPlayed(clip) > before;
    }
    /// Seconds until the clip starts once more.

private:
    static ValueMap chooseThenRead(ValueMap item) {
        // Here "audio" is the question's clip and "readaudio" the model, whereas readSentence
        // keeps its model under "audio".
        item.insert({{"topic_id", "q"},
                     {"audio", ValueList{"question.mp3"}},
                     {"play", true},
                     {"readtext", "my cat"},
                     {"readaudio", kModel}});
        return item;
    }
    static ValueMap phonics(ValueMap item) {
        item.insert({{"topic_id", "q"}, {"image", "cat_scene.png"}, {"recordaudio", kModel}, {"isplay", false}});
        return item;
    }
};

}  // namespace testing_support
