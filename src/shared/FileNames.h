/*
 * Names picture, sound and font files as compile-time strings. Being inline, each constant is one
 * object for the whole program, however many sources include it. The values are plain paths, so a
 * wrong one still compiles and shows up only when a loader looks for the file.
 */
#pragma once

// Pictures, sounds and fonts that several screens use. A file that one screen uses is named in that screen.

namespace zorbi::res {

/// In the lesson's folder.
inline constexpr const char* kHomeWorkList = "HomeWorkList.plist";

// A bare font name with neither folder nor extension, where the three below name font files.
inline constexpr const char* kSystemFont = "Helvetica";
inline constexpr const char* kHelveticaFont = "fonts/Helvetica.dfont";
inline constexpr const char* kRoundedFont = "fonts/Arial Rounded Bold.ttf";
inline constexpr const char* kMarkerFont = "Marker Felt.ttf";

inline constexpr const char* kRightSound = "gamePublic/audio/right.mp3";
inline constexpr const char* kWrongSound = "gamePublic/audio/wrong.mp3";

inline constexpr const char* kHalo = "gamePublic/image/circleLight.png";
inline constexpr const char* kDefaultHead = "gamePublic/image/defaultHead.png";
// circleIcon cuts a head to the opaque part of this picture and shows the same picture when the
// head cannot be loaded, so replacing it changes both.
inline constexpr const char* kRoundMask = "res/QJ_201802NewExercise/standby.png";
inline constexpr const char* kTick = "res/QJ_201802NewExercise/dui.png";
inline constexpr const char* kCross = "res/QJ_201802NewExercise/cuo.png";

inline constexpr const char* kPictureBoard = "gamePublic/image/selectBoard.png";
inline constexpr const char* kPictureBoardYellow = "gamePublic/image/selectYellow.png";
inline constexpr const char* kWordBoard = "gamePublic/image/selectwordboard.png";
inline constexpr const char* kWordBoardYellow = "gamePublic/image/selectwordboardyellow.png";
inline constexpr const char* kSentenceBoard = "gamePublic/image/sentenceboard.png";
inline constexpr const char* kSentenceBoardYellow = "gamePublic/image/sentenceboardyellow.png";
inline constexpr const char* kRoundBoard = "gamePublic/image/circleboard.png";
inline constexpr const char* kRoundBoardRing = "gamePublic/image/circleyellow.png";

}  // namespace zorbi::res
