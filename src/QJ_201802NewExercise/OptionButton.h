#pragma once

#include <string>

#include "QJ_201802NewExercise/Options.h"

namespace zorbi {

/// A wide button with a text or a picture on it, and named by that.
class OptionButton final : public Option {
public:
    /// Grows taller when the text needs several lines.
    static Ref<OptionButton> withText(const std::string& text);
    static Ref<OptionButton> withPicture(const std::string& path, const ErrorSite& site);
    explicit OptionButton(const std::string& name);

    void setChosen(bool chosen) override;

private:
    void setFace(const Ref<Node>& face);

    Ref<NinePatch> plate_;
};

}  // namespace zorbi
