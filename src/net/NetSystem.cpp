#include "net/NetSystem.h"

#include <chrono>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"

namespace Zeph {

NetSystem::~NetSystem() {
    shutdown();
}

void NetSystem::init() {
    seq_ = 1;
    sendThread_ = Engine::Thread("NetSend", [this](std::stop_token stop) { SendLoop(stop); });
}

void NetSystem::shutdown() {
    sendThread_.Join();
}

void NetSystem::SendLoop(std::stop_token stop) {
    std::unique_lock lock(sendLock_);
    while (!stop.stop_requested()) {
        // Nothing connects yet, so there is never a frame to take; the pass only keeps its pace.
        wake_.wait_for(lock, stop, std::chrono::milliseconds(10), [] { return false; });
    }
}

void NetSystem::ShowGloabalTip() {
    Kestrel::Game::Notify(ZephEventType::SHOW_GLOBAL_TIP);
}

void NetSystem::UIShowWaiting() {
    Kestrel::Game::Notify(ZephEventType::SHOW_NET_CONNECTION_TIPS);
}

void NetSystem::UIHideWaiting() {
    Kestrel::Game::Notify(ZephEventType::HIDE_NET_CONNECTION_TIPS);
}

}  // namespace Zeph
