#pragma once
// The framework's older scene switcher: loads "empty" at once, then the bundle of a scene path, then
// the scene named by the path's file name. Nothing in the game creates it.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Scene;
class SceneLoadOperation;
}  // namespace Engine

namespace Zeph {
class AssetBundleInfo;
}

namespace Kestrel {

class LoadScene final : public Engine::Component {
public:
    void load(const std::string& path);
    // Calls and clears the end callback, lets the scene's bundle go (keeping what was loaded) and stops.
    void loadEnd();
    bool isLoading() const { return loading_; }
    void resetWhenBackToLogin();
    static void SceneHideLoading();

    void OnFrame() override;
    void OnDestroyed() override;

    inline static std::function<void()> preEndCallback;
    inline static std::function<void()> endCallback;
    inline static std::function<void()> hideLoadingCallback;
    inline static std::string _loadingScene;

private:
    void OnSceneLoaded(Engine::Scene& scene);
    void UnloadBundle();
    void StopListening();

    std::string path_;
    bool loading_ = false;
    int listener_ = 0;
    std::shared_ptr<Zeph::AssetBundleInfo> bundle_;
    std::shared_ptr<Engine::SceneLoadOperation> op_;
};

}  // namespace Kestrel
