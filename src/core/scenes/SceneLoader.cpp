#include "core/scenes/SceneLoader.h"

#include <filesystem>

#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/KSLogger.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {
// A scene file inside a just-loaded bundle becomes loadable by its name, as the bundle's scenes do.
void RegisterBundledScene(const std::string& name, const std::shared_ptr<AssetBundleInfo>& info) {
    if (!info || !info->bundle()) return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    for (const std::string& asset : info->bundle()->GetAllAssetNames()) {
        const std::filesystem::path path(asset);
        if (path.extension() == ".scene" && path.stem() == name) {
            runtime.GetTemplates().RegisterSceneFile(runtime.GetScenes(), name, asset);
            return;
        }
    }
}
}  // namespace

void SceneLoader::init() {
    Engine::SceneRegistry& scenes = Engine::Runtime::Get().GetScenes();
    if (!scenes.Has(emptyScene)) scenes.Register(emptyScene, [](Engine::Scene&) { return true; });
}

void SceneLoader::ChangeScene(std::shared_ptr<ISceneState> scene, std::function<void()> endCallback,
                              bool hidingLoading) {
    if (changing_) {
        Kestrel::KSLogger::LogWarning("ChangeScene to " + scene->SceneName +
                                      " refused: another scene change is under way");
        return;
    }
    changing_ = true;
    timeMark = Engine::Time::RealtimeNow();
    if (CurrentScene) {
        CurrentScene->OnExit();
        CurrentScene.reset();
    }
    nextState = scene;
    end = std::move(endCallback);
    HidingLoading = hidingLoading;
    SceneList.push_back(std::move(scene));
    LoadScene(emptyScene);
}

bool SceneLoader::LoadScene(const std::string& name) {
    _async = Engine::Runtime::Get().GetScenes().LoadAsync(name);
    _curSceneName = name;
    Kestrel::KSLogger::Log("切换场景:" + name);
    // A scene that cannot load ends the change where it is (the registry has logged why), so a later
    // change can still leave the transit scene.
    if (!_async) changing_ = false;
    return _async != nullptr;
}

void SceneLoader::LoadNextScene(std::shared_ptr<ISceneState> scene) {
    _curSceneBegin = false;
    if (scene->SceneResource.empty()) {
        if (LoadScene(scene->SceneName)) CurrentScene = std::move(scene);
        return;
    }
    // Whether the bundle loaded or not, the scene is asked for by name.
    ResourceMgr::LoadAsync(scene->SceneResource, [this, scene](const std::shared_ptr<AssetBundleInfo>& info) {
        RegisterBundledScene(scene->SceneName, info);
        if (LoadScene(scene->SceneName)) CurrentScene = scene;
    });
}

void SceneLoader::update(float) {
    if (!_async || !_async->IsDone()) return;
    if (_curSceneName == emptyScene) {
        _curSceneName.clear();
        LoadNextScene(nextState);
        // The next scene is entered in the frame its own load finishes, whichever way it loads.
        return;
    }
    if (!CurrentScene) return;
    if (!_curSceneBegin) {
        _curSceneBegin = true;
        changing_ = false;
        CurrentScene->OnEnter();
        if (end) end();
        CurrentScene->OnLoadEnd();
        const auto ms = static_cast<int64_t>((Engine::Time::RealtimeNow() - timeMark) * 1000);
        Engine::Log::Info("资源加载时间：" + std::to_string(ms));
    }
    CurrentScene->OnUpdate();
}

void SceneLoader::BackLastScene() {
    if (SceneList.empty()) return;
    SceneList.pop_back();
    if (SceneList.empty()) return;
    auto previous = SceneList.back();
    SceneList.pop_back();
    previous->OnReqEnter();
}

}  // namespace Zeph
