/*
 * Gives the physics tests a common base that owns the engine and the journal they compare against.
 * A test places colliders, attaches listeners to the objects it cares about, steps the engine and
 * takes the journal. New contacts are reported by a step, so one must run before the journal is
 * read for them.
 */
#pragma once
// A headless world stepped one physics step per frame, with helpers that place colliders and a component
// that writes the contacts and pointer events its object hears into a journal.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Quiet.h"
#include "support/Recorder.h"

namespace EngineTest {

class Listener : public Engine::Component {
public:
    explicit Listener(Journal& journal) : journal_(journal) {}
    void OnTriggerEnter(Engine::Collider& other) override { Note("enter " + other.GetSceneObject().Name()); }
    void OnTriggerExit(Engine::Collider& other) override { Note("exit " + other.GetSceneObject().Name()); }
    void OnPointerEnter() override { Note("pointer enter"); }
    void OnPointerLeave() override { Note("pointer leave"); }
    void OnPointerDown() override { Note("pointer down"); }
    void OnPointerUp() override { Note("pointer up"); }
    void OnPointerClick() override { Note("pointer click"); }

private:
    // An entry reads like "door: enter player": the listener's own object first, and for contacts
    // the other collider's object last.
    void Note(const std::string& what) { journal_.push_back(GetSceneObject().Name() + ": " + what); }
    // Held by reference, so the journal must outlive the component.
    Journal& journal_;
};

struct PhysicsFixture : ::testing::Test {
    // Declared first: listeners write to it until the engine is gone.
    Journal journal;
    // The references below are taken from this engine, so it has to be declared before them. As
    // base members, they are ready when a derived fixture's member initialisers place colliders.
    Engine::HeadlessEngine engine{Engine::FrameClock::kDefaultFixedStep, Quiet()};
    Engine::World& world = engine.GetWorld();
    Engine::Physics& physics = world.GetPhysics();

    Engine::SceneObject& Place(const std::string& name, Engine::Vector3 position) {
        Engine::SceneObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        return o;
    }
    // Size and trigger flag are set after the component is added but before a step, so the first
    // step meets the finished collider.
    Engine::BoxCollider& Box(const std::string& name, Engine::Vector3 position,
                             Engine::Vector3 size = Engine::Vector3::One(), bool trigger = false) {
        auto& box = Place(name, position).AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    Engine::BoxCollider2D& Box2D(const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                                 bool trigger = false) {
        auto& box = Place(name, Engine::Vector3(position)).AddComponent<Engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    Engine::CircleCollider2D& Circle(const std::string& name, Engine::Vector2 position, float radius,
                                     bool trigger = false) {
        auto& circle = Place(name, Engine::Vector3(position)).AddComponent<Engine::CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetIsTrigger(trigger);
        return circle;
    }
    void Listen(Engine::Collider& collider) { collider.GetSceneObject().AddComponent<Listener>(journal); }
    // Empties the journal as it returns it, so each call holds only what was written since the
    // last. The journal object stays in place, which keeps the listeners' references good.
    Journal Take() { return std::exchange(journal, {}); }
};

}  // namespace EngineTest
