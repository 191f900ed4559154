#pragma once

#include <string_view>
#include <vector>

#include "app/ErrorText.h"
#include "shared/Screen.h"

namespace zorbi {

/// Something to choose. Its box is what a tap must hit and what a tick or cross is put on.
class Option : public Node {
public:
    /// How long a new highlight takes to fade in.
    static constexpr float kFadeTime = 0.4F;

    Option() { setAnchor(anchor::centre); }
    virtual void setChosen(bool chosen) = 0;
};

/// A set of options, of which one is right and at most one is chosen.
class Options {
public:
    static constexpr const char* kNoneIsRight = "the right answer is none of the options";

    void add(Ref<Option> option) { options_.push_back(std::move(option)); }
    /// Makes the first option of that name the right one. Throws when there is none.
    void findRightItem(std::string_view name, const ErrorSite& site);
    void setRight(Option& option) { right_ = &option; }

    Option& operator[](std::size_t index) const { return *options_.at(index); }
    /// The first option under a point of the scene, or null.
    Option* at(Vec2 point) const;
    /// Moves the highlight there; on the chosen option it plays again.
    void choose(Option& option);
    /// Chooses without a highlight.
    void preselect(Option& option) { chosen_ = &option; }

    Option* right() const { return right_; }
    Option* chosen() const { return chosen_; }
    bool isRight() const { return chosen_ == right_; }

private:
    std::vector<Ref<Option>> options_;
    Option* right_ = nullptr;
    Option* chosen_ = nullptr;
};

}  // namespace zorbi
