#pragma once
// The framework's root scene-object class, as far as the camera layer uses it: an identity and a
// transform of its own, made on first use.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel {

class KSObject {
public:
    KSObject();
    virtual ~KSObject();
    KSObject(const KSObject&) = delete;
    KSObject& operator=(const KSObject&) = delete;

    int64_t GUID() const { return mGUID; }
    // An empty scene object at the origin with identity rotation, created on first use; null once the
    // engine has destroyed it (or without a running engine).
    Engine::Transform* ObjTransform();
    Engine::Vector3 GetPos();

    virtual void Tick(uint32_t ms);
    virtual void LateUpdate(uint32_t ms);

private:
    inline static int64_t sNextGUID = 1;
    int64_t mGUID;
    Engine::Ref<Engine::SceneObject> mObject;
    bool mMadeObject = false;
};

}  // namespace Kestrel
