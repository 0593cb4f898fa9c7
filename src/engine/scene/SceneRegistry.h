#pragma once
// Scenes by name, and their asynchronous loading. A load replaces every loaded scene (objects kept alive
// stay) and completes at the scene-load point of a later frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class Scene;
class World;
class FrameClock;

class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
    const std::string& SceneName() const { return scene_; }

private:
    std::string scene_;
};

class SceneRegistry {
public:
    // Fills a freshly emptied scene; returns false (having logged why) when the scene cannot be built.
    using Builder = std::function<bool(Scene&)>;

    SceneRegistry(World& world, const FrameClock& clock) : world_(world), clock_(clock) {}

    void Register(std::string name, Builder build);
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;

    // Null, with a logged error, for a scene nobody registered.
    std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);

    // Frame phase: performs the loads requested in earlier frames, in request order.
    void RunCompletedLoads();

    int OnSceneLoaded(std::function<void(Scene&)> listener);
    void RemoveSceneLoaded(int token);

private:
    struct Pending {
        uint64_t frame;
        std::shared_ptr<SceneLoadOperation> op;
    };

    World& world_;
    const FrameClock& clock_;
    std::unordered_map<std::string, Builder> builders_;
    std::vector<Pending> pending_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> listeners_;
    int nextToken_ = 1;
};

}  // namespace Engine
