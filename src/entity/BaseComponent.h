#pragma once
// Base of the framework objects' components: an enable flag with change hooks, an identity, a life-over
// flag by which a component asks its holder to drop it, and the holder that owns it.

#include <cstdint>

namespace Kestrel {

class ComponentOperation;

class BaseComponent {
public:
    BaseComponent() : mGUID(sNextGUID++) {}
    virtual ~BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    virtual void LateUpdate(uint32_t) {}
    virtual void OnDestroy() {}
    virtual void OnDisabled() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void Tick(uint32_t) {}

    bool Enable() const { return mEnable; }
    // Calls the matching hook only when the flag changes.
    void SetEnable(bool flag);

    bool mEnable = true;
    int64_t mGUID;
    bool mLifeOver = false;
    ComponentOperation* mOwner = nullptr;

private:
    inline static int64_t sNextGUID = 1;
};

}  // namespace Kestrel
