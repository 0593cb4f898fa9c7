#pragma once
// A subsystem registered in the game loop. Times are seconds.

namespace Kestrel {

class IGameSubSystem {
public:
    virtual ~IGameSubSystem() = default;
    virtual void fixUpdate(float deltaTime) = 0;
    virtual void init() = 0;
    virtual void lateUpdate(float deltaTime) = 0;
    virtual void regEvent() = 0;
    virtual void removeEvent() = 0;
    virtual void resetWhenBackToLogin() = 0;
    virtual void shutdown() = 0;
    virtual void update(float deltaTime) = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
};

}  // namespace Kestrel
