#pragma once
// Map objects the player walks behind: the object turns see-through while the player's click range
// touches it. The tree variant only listens and changes nothing.

#include "engine/scene/Component.h"

namespace Zeph {

class ObjectAlphaEvent : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    // Every sprite renderer under the object, inactive ones too, gets that alpha.
    virtual void SetAlpha(float alpha);
};

class TreeAlphaEvent final : public ObjectAlphaEvent {
protected:
    void SetAlpha(float /*alpha*/) override {}
};

}  // namespace Zeph
