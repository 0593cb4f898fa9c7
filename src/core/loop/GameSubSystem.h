#pragma once
// The default subsystem: everything empty, except that init registers the events and shutdown removes them.

#include "core/loop/IGameSubSystem.h"

namespace Kestrel {

class GameSubSystem : public IGameSubSystem {
public:
    void update(float) override {}
    void lateUpdate(float) override {}
    void fixUpdate(float) override {}
    void init() override { regEvent(); }
    void shutdown() override { removeEvent(); }
    void regEvent() override {}
    void removeEvent() override {}
    void resetWhenBackToLogin() override {}
    void onPause() override {}
    void onResume() override {}
};

}  // namespace Kestrel
