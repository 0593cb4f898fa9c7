#pragma once
// Switches scenes through the small transit scene "empty": the old scene goes with the transit scene's
// load, then the next scene's bundle and the scene itself load. The screen's layout orientation lives
// here too; the world-to-UI conversion reads it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameSubSystem.h"
#include "core/scenes/ISceneState.h"
#include "core/util/SingletonNewFirst.h"

namespace Engine {
class SceneLoadOperation;
}

namespace Zeph {

enum class ScreenState : int32_t { Vertical = 0, Horizontal = 1 };

class SceneLoader final : public Kestrel::SingletonNewFirst<SceneLoader>, public Kestrel::GameSubSystem {
public:
    static constexpr const char* emptyScene = "empty";

    // Makes the transit scene loadable.
    void init() override;
    void update(float deltaTime) override;

    // Refused, with a warning, while another change is under way.
    void ChangeScene(std::shared_ptr<ISceneState> scene, std::function<void()> end = {},
                     bool hidingLoading = false);
    // Asks the engine for the scene; false, ending the change, when it cannot provide it.
    bool LoadScene(const std::string& name);
    void LoadNextScene(std::shared_ptr<ISceneState> scene);
    void BackLastScene();

    bool Changing() const { return changing_; }

    std::shared_ptr<ISceneState> CurrentScene;
    ScreenState SceenState = ScreenState::Horizontal;
    bool HidingLoading = false;
    std::vector<std::shared_ptr<ISceneState>> SceneList;  // newest last

private:
    std::string _curSceneName;
    bool _curSceneBegin = false;
    std::shared_ptr<Engine::SceneLoadOperation> _async;
    std::shared_ptr<ISceneState> nextState;
    std::function<void()> end;
    // On the engine's real-time clock (stepped on the headless backend), not the wall clock, which
    // may jump while a scene loads.
    double timeMark = 0;
    bool changing_ = false;
};

}  // namespace Zeph
