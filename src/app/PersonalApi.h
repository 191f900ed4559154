#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/Screen.h"

namespace zorbi {

/// The game ids by which the host asks for a session. Any other id is a homework run.
namespace gameId {
inline constexpr int kUnset = -1;
inline constexpr int kMemoryCards = 4;
inline constexpr int kDragAndSpeak = 5;
inline constexpr int kPictureQuiz = 6;
inline constexpr int kTestPaper = 7;
}  // namespace gameId

/// Small helpers that all screens share.
class PersonalApi {
public:
    PersonalApi() = delete;

    /// The game that the next start-up opens; 0 after a start-up. It also picks the activity that the way back leads
    /// to.
    static inline int readGameID = gameId::kUnset;
    /// The issue number of the reading games.
    static inline int qiShu = 0;

    /// "res/kind<model>/<lesson>/<name>".
    static std::string getGamePath(const std::string& name);

    // Frame animations. A frame that cannot be found is left out.

    /// Runs the files "<prefix>1.png" to "<prefix><n>.png" and a pause on a sprite, `repeats` times or, for 0, for
    /// ever.
    static void init_Action(const std::string& prefix, int n, Node* node, int repeats, bool ascending, float delay,
                            bool restore, float pause);
    /// The same with the frames of a sprite sheet.
    static void init_Action_frame(const std::string& prefix, int n, Node* node, int repeats, bool ascending,
                                  float delay, bool restore, float pause);
    /// The sheet frames "<prefix>001.png" and onwards, played once.
    static IntervalPtr createAnimate(const std::string& prefix, int count, float delay);
    static IntervalPtr createAnimate(const std::string& prefix, int from, int to, float delay);
    /// The sheet frames 1 to n, their numbers padded to `width` digits.
    static std::vector<SpriteFrame> getVectorOfFrames(int n, const std::string& prefix, int width);
    /// The frames 1 to n, and then frame n - 1 held for n - 2 more.
    static std::vector<SpriteFrame> getbreatheVectorFrames(int n, const std::string& prefix, int width);

    // Texts and labels.

    /// Breaks lines of `width` characters at a blank.
    static std::string labelWrap(const std::string& text, int width);
    /// Joins the lines of a paragraph; a line that starts with a blank or ">" stays a line of its own.
    static std::string labelComposing(const std::string& text);
    /// A line break after every n characters.
    static std::string labelLineFeed(const std::string& text, int n);
    /// Shrinks a label that is wider than `width`.
    static void labelFitAppointWidth(Node* label, float width);
    /// Colours what the child has just read by the session's speech details: grey, and the misread words red.
    static void recordItemWordColor(Label* label);

    // Places.

    /// Percent of the screen's height, and of a column of the design's width in the middle of the screen.
    static Vec2 middlePosition(Vec2 percentages);
    /// A point of a centred sprite, in its parent's space.
    static Vec2 newGetJueDuiPoint(const Node* sprite, Vec2 point);
    /// Where `other` stands, seen from the lower left corner of its centred sibling `node`.
    static Vec2 getRelativePosition(const Node* node, const Node* other);
    /// The portrait design size, with its width fixed.
    static void setDesignSize();

    // Chance.

    /// From a to b, both included, in either order.
    static int createRandomInt(int a, int b);
    /// 0 to n - 1.
    static int myrandom(int n);
    /// k different numbers from 1 to n, in random order.
    static std::vector<int> getNumbersVector(int n, int k);
    /// A shuffled copy.
    static std::vector<Vec2> swapVector(std::vector<Vec2> points);

    // Nodes.

    static void pauseAll(Node* node);
    static void resumeAll(Node* node);
    /// A new sprite that shows `picture` only where `mask` is opaque. Null when either is missing.
    static Ref<Sprite> maskedSprite(Sprite* mask, Sprite* picture);
    /// Whether the sprite, drawn alone, leaves something in all four channels at a point of the screen.
    static bool isHaveAlpha(Vec2 point, Sprite* sprite);
    /// Adds a menu of one picture button.
    static void addButton(const std::string& normal, const std::string& selected, std::function<void()> callback,
                          Node* parent, Vec2 position, int tag, bool fromFrames);
    /// Adds the sheet sprites that a property list lays out, under `key` or else at its root.
    static void creatSpriteByPlist(const std::string& file, const std::string& key, Node* parent);
};

}  // namespace zorbi
