#pragma once
// The continue marker of the text boxes: a 17 x 11 grid of dots copied from one dot template, every dot
// dark when the marker is shown, lighting up at random until all are lit. Draws from the game's seeded
// random numbers, so a run with the same seed lights the same dots.

#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Zeph {

class ShiningBlank final : public Engine::Component {
public:
    static constexpr int kHalfColumns = 8;
    static constexpr int kHalfRows = 5;
    static constexpr float kSpacing = 120;

    // Template fields: node, timeInterval.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    Engine::Ref<Engine::SceneObject> node;
    float timeInterval = 0.1f;
    float timeCount = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> allList;
    std::vector<Engine::Ref<Engine::SceneObject>> deactiveList;
};

}  // namespace Zeph
