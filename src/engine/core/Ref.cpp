#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {

Object::~Object() {
    if (alive_) *alive_ = false;  // Only a constructor that threw gets here without `release`.
}

void Object::release() const {
    if (--count_ > 0) return;
    if (alive_) *alive_ = false;
    count_ = 1;  // A destructor may hold the object for a moment without deleting it again.
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void throwEmptyHandle() { throw std::logic_error("an empty handle was used"); }

}  // namespace engine
