#pragma once
// A registered subsystem that runs one state machine with the frame.

#include <memory>

#include "core/startup/FSM_C.h"
#include "core/loop/GameSubSystem.h"

namespace Kestrel {

class GameLogic : public GameSubSystem {
public:
    // Makes an empty machine.
    void init() override;
    void update(float deltaTime) override;
    // Ignored before init has made the machine.
    void postEvt(const FSMEvent_C& evt);

    // The machine, for tools and tests that look at the active states; null before init.
    FSM_C* Machine() const { return fsm_.get(); }

protected:
    std::unique_ptr<FSM_C> fsm_;
};

}  // namespace Kestrel
