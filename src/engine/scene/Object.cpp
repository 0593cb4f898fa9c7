/*
 * Creates an object's shared handle on demand and empties it on expiry; a handle first requested
 * afterwards starts empty.
 */
#include "engine/scene/Object.h"

namespace Engine {

Object::~Object() { Expire(); }

const std::shared_ptr<ObjectHandle>& Object::Handle() const {
    if (!handle_) handle_ = std::make_shared<ObjectHandle>(ObjectHandle{alive_ ? const_cast<Object*>(this) : nullptr});
    return handle_;
}

void Object::Expire() {
    alive_ = false;
    if (handle_) handle_->target = nullptr;
}

}  // namespace Engine
