#pragma once
// A headless game engine stepping one physics step a frame, with pictures named by what they show and
// objects carrying a sprite renderer, for the frame animations and the small effects.

#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ConsoleCapture.h"

namespace EffectsTest {

using namespace Zeph;

// One physics step a frame.
inline constexpr float kStep = 0.02f;

class EffectsFixture : public ::testing::Test {
protected:
    EffectsFixture() { RegisterGameComponents(Engine::Runtime::Get().GetComponents()); }

    static std::shared_ptr<Engine::Texture> Picture(const std::string& name) {
        return std::make_shared<Engine::Texture>(name, std::vector<uint8_t>{}, 4, 4);
    }
    // One picture per letter; a '_' leaves its slot empty.
    static std::vector<std::shared_ptr<Engine::Texture>> Pictures(const std::string& names) {
        std::vector<std::shared_ptr<Engine::Texture>> pictures;
        for (char c : names) pictures.push_back(c == '_' ? nullptr : Picture(std::string(1, c)));
        return pictures;
    }
    // An inactive object with a sprite renderer, to be given its components before it is switched on.
    Engine::SceneObject& Sprite(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = engine->GetWorld().CreateObject(name, parent);
        object.SetActive(false);
        object.AddComponent<Engine::SpriteRenderer>();
        return object;
    }
    static Engine::SpriteRenderer& RendererOf(const Engine::SceneObject& object) {
        return *object.GetComponent<Engine::SpriteRenderer>();
    }
    // What the renderer was given at each of `steps` steps: the picture's name, or "-" for nothing new.
    std::string Trace(Engine::SpriteRenderer& renderer, int steps) {
        std::string shown;
        for (int i = 0; i < steps; ++i) {
            renderer.sprite = nullptr;
            engine->Step(1, kStep);
            shown += (i ? " " : "") + (renderer.sprite ? renderer.sprite->Path() : std::string("-"));
        }
        return shown;
    }

    EngineTest::GameEngine engine{kStep};
};

}  // namespace EffectsTest
