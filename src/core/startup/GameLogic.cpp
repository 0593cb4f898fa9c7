/*
 * Passes frames and events to the machine it owns; another init replaces that machine with an
 * empty one.
 */
#include "core/startup/GameLogic.h"

namespace Kestrel {

void GameLogic::init() {
    fsm_ = std::make_unique<FSM_C>();
}

void GameLogic::update(float deltaTime) {
    if (fsm_) fsm_->update(deltaTime);
}

void GameLogic::postEvt(const FSMEvent_C& evt) {
    if (fsm_) fsm_->postEvent(evt);
}

}  // namespace Kestrel
