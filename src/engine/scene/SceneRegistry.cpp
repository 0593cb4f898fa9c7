/*
 * Keeps scene builders by name and runs requested loads in a frame phase. LoadAsync queues an
 * operation stamped with the current frame; RunCompletedLoads picks those from earlier frames,
 * replaces the active scene, calls the builder, finishes the operation and then tells the
 * listeners.
 */
#include "engine/scene/SceneRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"

namespace Engine {

void SceneRegistry::Register(std::string name, Builder build) { builders_.insert_or_assign(std::move(name), std::move(build)); }

void SceneRegistry::Unregister(std::string_view name) { builders_.erase(std::string(name)); }

bool SceneRegistry::Has(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

std::shared_ptr<SceneLoadOperation> SceneRegistry::LoadAsync(std::string_view name) {
    if (!Has(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    pending_.push_back({clock_.FrameCount(), op});
    return op;
}

void SceneRegistry::RunCompletedLoads() {
    if (pending_.empty()) return;
    std::vector<Pending> due;
    std::vector<Pending> later;
    // A load requested in frame 10 runs once the count reaches 11. pending_ is replaced before
    // builders run, so a LoadAsync made by one joins the new list and waits for a later frame.
    for (auto& p : pending_) (p.frame < clock_.FrameCount() ? due : later).push_back(std::move(p));
    pending_ = std::move(later);
    for (auto& p : due) {
        p.op->SetProgress(0.9f);
        auto it = builders_.find(p.op->SceneName());
        if (it == builders_.end()) {  // unregistered since the request
            p.op->Finish("scene is no longer registered");
            continue;
        }
        Builder build = it->second;  // a builder may register or unregister scenes
        Scene& scene = world_.ReplaceActiveScene(p.op->SceneName());
        const bool built = build(scene);
        p.op->Finish(built ? "" : "scene could not be built");
        // Copied so a listener can add or remove listeners during the loop; they are told even
        // when the build failed.
        auto listeners = listeners_;
        for (auto& [token, fn] : listeners) fn(scene);
    }
}

int SceneRegistry::OnSceneLoaded(std::function<void(Scene&)> listener) {
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void SceneRegistry::RemoveSceneLoaded(int token) {
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

}  // namespace Engine
