#pragma once
// A booted story hub with a bare map root to put characters under, the portrait notifications heard,
// and ways to create the sample package's characters as the story does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/tasks/StoryFixture.h"
#include "world/characters/RoleCharacter.h"

namespace CharacterTest {

using namespace Zeph;

class PortraitHeard : public Engine::Mediator {
public:
    PortraitHeard() : Engine::Mediator("PortraitHeard") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"CV_PORTRAIT_CREATE", "CV_PORTRAIT_DESTROY", "CV_TIMER_STOP"};
    }
    void HandleNotification(const Engine::Notification& n) override {
        const auto* id = n.BodyAs<int32_t>();
        names.push_back(id ? n.name + ":" + std::to_string(*id) : n.name);
    }
    std::vector<std::string> names;
};

class CharacterFixture : public StoryTest::StoryFixture {
protected:
    CharacterFixture() {
        Kestrel::Game::Get()->RegisterMediator(portraits);
        maps = GameFacade::GetMapMgr();
        Engine::SceneObject& map = engine->GetWorld().CreateObject("测试地图");
        maps->nowMapTrans = &map.GetTransform();
        ZephConfig::WalkSpeed = 2;
        ZephConfig::logDebug = true;
    }
    ~CharacterFixture() override {
        ZephConfig::WalkSpeed = 0;
        ZephConfig::logDebug = false;
        ZephConfig::mapZ = 0;
    }

    static std::shared_ptr<CharacterOperation> Op(ECharacterOperation kind, int32_t id) {
        auto op = std::make_shared<CharacterOperation>();
        op->eCharacterOperation = kind;
        op->characterId = id;
        op->name = "测试";
        return op;
    }
    // Created exactly at x, on the ground, and started.
    template <class T = Character>
    T* Create(int32_t id, float x = 0) {
        auto op = Op(ECharacterOperation::创建角色, id);
        op->initPosition = SVector3(x, 0, 0);
        op->isRestoreSave = true;
        auto* made = dynamic_cast<T*>(op->Create());
        engine->Step();
        return made;
    }
    // A character made in code under the map, its fields set before its creation steps run; not yet
    // started.
    template <class T>
    T& Make(const std::string& name, const std::function<void(T&)>& preset = nullptr) {
        Engine::SceneObject& object = engine->GetWorld().CreateObject(name, maps->nowMapTrans.Get());
        object.SetActive(false);
        T& made = object.AddComponent<T>();
        if (preset) preset(made);
        object.SetActive(true);
        return made;
    }
    // Steps until the role's scripted walk has ended.
    void WalkOut(const RoleCharacter& role) {
        engine->StepUntil([&] { return role.speedHorizontal == 0 && role.roleState == ERoleState::闲置; },
                          1200);
    }

    std::shared_ptr<PortraitHeard> portraits = std::make_shared<PortraitHeard>();
    MapMgr* maps = nullptr;
};

}  // namespace CharacterTest
