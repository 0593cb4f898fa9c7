#pragma once
// A scene as the switcher sees it: its engine name, the bundle resource that holds it, and the hooks
// called on entry, each frame, when its load has ended and on exit.

#include <cstdint>
#include <string>

namespace Zeph {

class ISceneState {
public:
    virtual ~ISceneState() = default;

    uint32_t id = 0;
    std::string SceneName;
    std::string SceneResource;  // empty: the scene needs no bundle

    virtual void OnReqEnter() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    // Sends "SCENE_LOAD_END".
    virtual void OnLoadEnd();
    virtual void OnExit() {}
};

// The transit scene every change passes through.
class EmptyScene final : public ISceneState {
public:
    EmptyScene() {
        SceneName = "empty";
        SceneResource = "Scenes/empty.scene";
    }
};

}  // namespace Zeph
