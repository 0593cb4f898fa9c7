#include "entity/KSObject.h"

#include "engine/runtime/Runtime.h"

namespace Kestrel {

KSObject::KSObject() : mGUID(sNextGUID++) {}

KSObject::~KSObject() {
    if (Engine::SceneObject* object = mObject.Get(); object && Engine::Runtime::TryGet())
        Engine::Runtime::Get().GetWorld().Destroy(*object);
}

Engine::Transform* KSObject::ObjTransform() {
    if (!mMadeObject && Engine::Runtime::TryGet()) {
        mMadeObject = true;
        mObject = &Engine::Runtime::Get().GetWorld().CreateObject("KSObject");
    }
    Engine::SceneObject* object = mObject.Get();
    return object ? &object->GetTransform() : nullptr;
}

Engine::Vector3 KSObject::GetPos() {
    Engine::Transform* t = ObjTransform();
    return t ? t->Position() : Engine::Vector3::Zero();
}

// The root object has no behaviour of its own per tick; derived objects add theirs.
void KSObject::Tick(uint32_t) {}
void KSObject::LateUpdate(uint32_t) {}

}  // namespace Kestrel
