/*
 * Finds options by name or by touched point and moves the highlight between them; right_ and
 * chosen_ are plain pointers that own nothing.
 */
#include "QJ_201802NewExercise/Options.h"

#include <algorithm>

namespace zorbi {

void Options::findRightItem(std::string_view name, const ErrorSite& site) {
    const auto found =
        std::find_if(options_.begin(), options_.end(), [name](Option* option) { return option->name() == name; });
    if (found == options_.end()) throw SetupError(site, kNoneIsRight);
    right_ = *found;
}

Option* Options::at(Vec2 point) const {
    for (const auto& option : options_) {
        if (option->worldBox().contains(point)) return option;
    }
    return nullptr;
}

void Options::choose(Option& option) {
    // Off before on, or choosing the same option again would leave it dark.
    if (chosen_) chosen_->setChosen(false);
    chosen_ = &option;
    option.setChosen(true);
}

}  // namespace zorbi
