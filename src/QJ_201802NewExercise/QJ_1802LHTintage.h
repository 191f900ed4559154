/*
 * Keeps the chosen picture and the chosen colour apart in two Options, so that a change of one
 * leaves the other standing.
 */
#pragma once

#include <vector>

#include "QJ_201802NewExercise/FramedPicture.h"
#include "QJ_201802NewExercise/TestItem.h"

namespace zorbi {

/// "QJ_1802LHTintage": pick a colour, then the picture to colour with it. Both must be right.
class QJ_1802LHTintage final : public TestItem {
public:
    static Ref<QJ_1802LHTintage> create();

private:
    Common getInfo(const ValueMap& keys) override;
    void initSpr() override;
    void addPictures();
    void addSwatches();
    void findRightIOrC();
    void exampleFunc() override;
    void touchBegan(Vec2 point) override;
    // Enough on its own, as no picture can be chosen by touch before a swatch is.
    bool hasAnswer() const override { return pictures_.chosen() != nullptr; }
    bool judge() override { return swatches_.isRight() && pictures_.isRight(); }
    void checkCallBack() override;
    void colorCheck();
    void imgCheck();

    // When false, the one swatch is preselected.
    bool hasTwoColors() const { return colorFiles_.size() == 2; }
    void touchColorN(Option& swatch);
    void touchImgN(Option& picture);
    void paintChosenPicture();
    Color getImgRGB() const;

    // By slot, so an index here fits pictures_ as well.
    std::vector<std::string> slotImgPaths_;
    std::string rightImgPath_;
    std::vector<std::string> colorFiles_;  ///< From the left.
    std::string rightColorFile_;
    Options pictures_;
    Options swatches_;
};

}  // namespace zorbi
