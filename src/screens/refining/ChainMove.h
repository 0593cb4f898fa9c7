#pragma once
// One strip of the refining trial's chains. Two strips of 2048 units follow each other up the screen as
// an endless belt: a strip that has run 4096 units jumps back below its partner, unless the trial has
// stopped the belt, when it goes. A broken strip shows its broken picture and fades out.

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zeph {

class ChainMove final : public Engine::Component {
public:
    static constexpr float kStripLength = 2048;
    static constexpr float kBrokenWidth = 550;
    static constexpr float kBrokenHold = 0.5f;

    // Template fields: linkNode, brokenTexture, moveSpeed.
    static const Engine::ClassInfo& StaticClass();

    void OnFrame() override;
    // Breaks the strip; after destroyTime seconds it and `parentGo` are hidden.
    void Broken(Engine::SceneObject& parentGo, float destroyTime);

    bool broken() const { return broken_; }
    bool stop() const { return stop_; }
    void stop(bool value) { stop_ = value; }
    float speedUp() const { return speedUp_; }
    void speedUp(float value) { speedUp_ = value; }

    Engine::Ref<Engine::Transform> linkNode;
    std::shared_ptr<Engine::Texture> brokenTexture;
    float moveSpeed = 300;

private:
    Engine::Routine IEBroken(Engine::Ref<Engine::SceneObject> parentGo, float destroyTime);

    bool broken_ = false;
    bool stop_ = false;
    float speedUp_ = 1;
};

}  // namespace Zeph
