/*
 * Chains asynchronous loads: load starts the transit scene, its loaded event starts the bundle,
 * the bundle's callback starts the target scene, and OnFrame polls that last operation until it
 * can run the callbacks and let the bundle go. The callbacks and the target's name are static, so
 * they are shared between instances.
 */
#include "core/scenes/LoadScene.h"

#include <filesystem>

#include "core/scenes/SceneLoader.h"
#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleSystem.h"
#include "diagnostics/KSLogger.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace Kestrel {

void LoadScene::load(const std::string& path) {
    Engine::SceneRegistry& scenes = Engine::Runtime::Get().GetScenes();
    StopListening();
    // The callback tests this Ref when it runs, so an event that arrives after the component has
    // gone does nothing.
    Engine::Ref<LoadScene> self(this);
    listener_ = scenes.OnSceneLoaded([self](Engine::Scene& scene) {
        if (LoadScene* me = self.Get()) me->OnSceneLoaded(scene);
    });
    scenes.LoadAsync(Zeph::SceneLoader::emptyScene);
    path_ = path;
    loading_ = true;
    // The stem drops folders and extension: "Scenes/town.scene" gives "town", the name the last
    // load asks for.
    _loadingScene = std::filesystem::path(path).stem().string();
}

void LoadScene::OnSceneLoaded(Engine::Scene& scene) {
    // Removed before anything else, so the target scene's own load does not come back here and
    // start the bundle again.
    StopListening();
    if (scene.Name() != Zeph::SceneLoader::emptyScene) return;
    Zeph::AssetBundleSystem* bundles = Zeph::AssetBundleSystem::Instance();
    if (!bundles) return;
    Engine::Ref<LoadScene> self(this);
    bundles->LoadAsync(path_, [self](const std::shared_ptr<Zeph::AssetBundleInfo>& info) {
        LoadScene* me = self.Get();
        if (!me) return;
        me->bundle_ = info;
        me->op_ = Engine::Runtime::Get().GetScenes().LoadAsync(_loadingScene);
    });
}

void LoadScene::OnFrame() {
    if (!loading_ || !op_ || op_->Progress() < 1.0f) return;
    // The exchange empties the static slot before the call, so the callback runs once and may set
    // a new one without it being wiped afterwards.
    if (auto callback = std::exchange(preEndCallback, nullptr)) callback();
    loadEnd();
}

void LoadScene::loadEnd() {
    if (auto callback = std::exchange(endCallback, nullptr)) callback();
    UnloadBundle();
    loading_ = false;
    op_.reset();
}

void LoadScene::SceneHideLoading() {
    if (auto callback = std::exchange(hideLoadingCallback, nullptr)) callback();
    KSLogger::Log("SceneHideLoading _hideLoadingCallBack -> only for test clime");
}

// Abandons the change: the pending end callbacks are dropped without being called, while
// hideLoadingCallback stays set.
void LoadScene::resetWhenBackToLogin() {
    KSLogger::Log("loading resetWhenBackToLogin");
    UnloadBundle();
    loading_ = false;
    op_.reset();
    preEndCallback = nullptr;
    endCallback = nullptr;
}

void LoadScene::OnDestroyed() {
    StopListening();
    UnloadBundle();
}

void LoadScene::UnloadBundle() {
    // Dropping the pointer afterwards makes a repeated call harmless, as when OnDestroyed follows
    // loadEnd.
    if (bundle_) bundle_->UnloadBundle();
    bundle_.reset();
}

void LoadScene::StopListening() {
    if (listener_) Engine::Runtime::Get().GetScenes().RemoveSceneLoaded(listener_);
    listener_ = 0;
}

}  // namespace Kestrel
