#pragma once
// Placed in each scene: creates the scene's manager when the scene starts and shuts it down when the
// scene goes.

#include <cstdint>
#include <memory>

#include "core/scenes/SceneManager.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

enum class SceneType : int32_t { Main = 0, Game = 1, TypeMax = 2 };
const Engine::ClassInfo& ReflectEnum(SceneType);

class GameManager final : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();  // template field: _sceneType

    void OnFirstFrame() override;
    void OnDestroyed() override;

    SceneType _sceneType = SceneType::Main;
    const std::shared_ptr<SceneManager>& Manager() const { return _sceneManger; }

private:
    std::shared_ptr<SceneManager> _sceneManger;
};

}  // namespace Zeph
