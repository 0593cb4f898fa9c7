#pragma once
// A routine of the bundle code, run on the entry object. Its holder stops it when it goes, so a routine
// never resumes into a loader or system that no longer exists.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class AssetBundleRoutine {
public:
    AssetBundleRoutine() = default;
    ~AssetBundleRoutine() { Stop(); }
    AssetBundleRoutine(const AssetBundleRoutine&) = delete;
    AssetBundleRoutine& operator=(const AssetBundleRoutine&) = delete;

    // Replaces the routine held before. False, logged, when no live entry object can run it.
    bool Start(Engine::Routine routine);
    void Stop();

private:
    Engine::Ref<Engine::Component> owner_;
    Engine::RoutineHandle handle_;
};

}  // namespace Zeph
