/*
 * Runs one routine at a time on the entry object, keeping both the owner and the handle because
 * stopping needs the two together.
 */
#include "data/bundles/AssetBundleRoutine.h"

#include "core/loop/Main.h"
#include "engine/log/Log.h"

namespace Zeph {

bool AssetBundleRoutine::Start(Engine::Routine routine) {
    Stop();
    Kestrel::Main* main = Kestrel::Main::Get();
    if (!main) {
        Engine::Log::Error("Bundle routine not started: there is no entry object");
        return false;
    }
    owner_ = main;
    handle_ = main->StartRoutine(std::move(routine));
    return static_cast<bool>(handle_);
}

void AssetBundleRoutine::Stop() {
    // The owner may have gone since Start, so it is looked up through the ref before it is asked
    // to stop anything.
    if (Engine::Component* owner = owner_.Get(); owner && handle_.IsRunning()) owner->StopRoutine(handle_);
    handle_ = {};
    owner_.Reset();
}

}  // namespace Zeph
