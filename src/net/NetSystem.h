#pragma once
// The socket client's subsystem. The game registers it and leaves it idle: nothing connects, and its
// send thread only wakes every 10 ms to find nothing to send.

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"
#include "engine/thread/Thread.h"

namespace Zeph {

class NetSystem final : public Kestrel::SingletonNewFirst<NetSystem>, public Kestrel::GameSubSystem {
public:
    NetSystem() = default;
    ~NetSystem() override;

    uint32_t SequenceNumber() const { return seq_; }
    bool SendThreadRunning() const { return sendThread_.Joinable(); }

    // Posted through the facade; the panel service's commands show them.
    static void ShowGloabalTip();
    static void UIShowWaiting();
    static void UIHideWaiting();

    void init() override;
    void shutdown() override;

private:
    void SendLoop(std::stop_token stop);

    uint32_t seq_ = 1;
    std::mutex sendLock_;
    std::condition_variable_any wake_;
    Engine::Thread sendThread_;
};

}  // namespace Zeph
