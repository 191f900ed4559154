/*
 * Fixes a start and an end x for each page at construction and interpolates between them, so that
 * the pages move in step.
 */
#include "homework/PageSlide.h"

#include <cmath>

namespace zorbi {

PageSlide::PageSlide(Node& incoming, const std::vector<Ref<Node>>& outgoing) : IntervalAction(kTime) {
    const float screen = visibleSize().width;
    incoming.setPosition({screen, 0});
    moves_.push_back({&incoming, screen, 0});
    // Starts from the page's present x, whatever it is.
    for (const Ref<Node>& page : outgoing) moves_.push_back({page, page->x(), -screen});
}

void PageSlide::step(Node& /*parent*/, float fraction) {
    for (const Move& move : moves_) move.page->setX(std::lerp(move.from, move.to, fraction));
}

}  // namespace zorbi
