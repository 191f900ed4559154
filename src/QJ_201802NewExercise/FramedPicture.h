#pragma once

#include <string>

#include "QJ_201802NewExercise/Options.h"

namespace zorbi {

/// A picture in a frame that lights up when it is chosen. It is named by the picture's path.
class FramedPicture final : public Option {
public:
    static constexpr float kSlotHeight = 468;

    /// In its place among the two or four at the top of a page: left to right, then top to bottom.
    static Ref<FramedPicture> inSlot(std::size_t slot, const std::string& path, const ErrorSite& site);
    /// The frame is "<frameName>1.png", and "<frameName>2.png" while it is chosen.
    FramedPicture(std::string frameName, const std::string& path, const ErrorSite& site);

    void setChosen(bool chosen) override;

    /// Puts a white square behind the picture, which shows where that is transparent.
    void makePaintable();
    /// The paint stays until the picture is no longer chosen.
    void paint(Color color);

private:
    std::string frameName_;
    Ref<Sprite> frame_;
    Ref<ColorLayer> square_;
};

}  // namespace zorbi
