#pragma once
// Base of everything in a scene that can be destroyed: scene objects, their transforms and components.
// Liveness is shared with Ref<T> handles through a small control block, so a handle kept across
// frames reads empty once its target is gone.

#include <memory>

namespace Engine {

class Object;

struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the destroy takes effect.
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<ObjectHandle>& Handle() const;

protected:
    // Refs read empty from now on. Called when a destroy takes effect.
    void Expire();

private:
    mutable std::shared_ptr<ObjectHandle> handle_;  // made on the first Ref
    bool alive_ = true;
};

}  // namespace Engine
