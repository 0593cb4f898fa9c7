/*
 * Writes two skeleton files and their texture into a temporary folder, registers that folder as an
 * asset source, and builds models from JSON trees through the runtime's template instantiation.
 * The free functions nest: keys and events go into animations, animations into the rig file, and
 * the cyclic file is the rig file with its parts replaced. A test creates its role first and then
 * attaches a model, which places the new object under the role's model parent, stores it in the
 * role and initialises it. The path constants serve both as file names on disk and as asset names
 * in the trees.
 */
#pragma once
// Models built as the role's templates build them, around real skeleton files written for the test:
// a small valid rig (a body and an arm, the animations the tests' motion rows name) and a refused one.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FolderSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/PngHeader.h"
#include "support/TempFolder.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/models/ModelPuppet2D.h"
#include "world/characters/models/ModelRig2D.h"

namespace ModelTest {

using namespace Zeph;
using json = nlohmann::json;

inline constexpr const char* kRig = "models/rig.skel";
inline constexpr const char* kRefusedRig = "models/cycle.skel";

inline json Key(float time, float angle) {
    return {{"time", time}, {"angle", angle}};
}

// An animation turning one bone over `seconds`, with its events.
inline json Turn(const std::string& bone, float seconds, json events = json::array()) {
    // The angle goes 0, 30, 0, so a looping clip joins without a jump. For 0.5 seconds the keys
    // stand at 0, 0.25 and 0.5.
    return {{"bones", {{bone, {{"rotate", {Key(0, 0), Key(seconds / 2, 30), Key(seconds, 0)}}}}}},
            {"events", std::move(events)}};
}

// The value stays 0 for a method that takes no number, such as BackToDefaultState.
inline json Event(float time, const std::string& name, int32_t value = 0) {
    return {{"time", time}, {"name", name}, {"int", value}};
}

// Names must agree down the chain: a slot names its bone and attachment, the skin lists that
// attachment under the slot, and the attachment names a page region. The two 8 by 8 regions lie
// side by side and fill the 16 by 8 texture the fixture writes.
inline json RigFile() {
    return {
        {"bones", {{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}, {"y", 1}},
                   {{"name", "arm"}, {"parent", "body"}, {"x", 0.2}}}},
        {"slots", {{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}},
                   {{"name", "arm"}, {"bone", "arm"}, {"attachment", "arm"}}}},
        {"skins", {{"default", {{"body", {{"body", {{"region", "body"}}}}}, {"arm", {{"arm", {{"region", "arm"}}}}}}}}},
        {"pages", {{{"texture", "models/rig.png"},
                    {"regions", {{{"name", "body"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}},
                                 {{"name", "arm"}, {"x", 8}, {"y", 0}, {"width", 8}, {"height", 8}}}}}}},
        {"animations",
         {{"walk", Turn("arm", 1)},
          {"stand_45_idle", Turn("body", 1)},
          {"stand_45_idle_blink", Turn("body", 0.5f)},
          // Clips that call the model's methods by name.
          {"stand_45_thinking", Turn("body", 1, {Event(0.5f, "PlayMotion", 161)})},
          {"stand_45_headache", Turn("body", 1, {Event(0.25f, "BackToDefaultState")})}}}};
}

// Bones a and b are each other's parent, so neither leads to a root. Slots, skins and animations
// are emptied because they name body and arm, which are gone here; that leaves the cycle as the
// reason for refusal.
inline json CycleFile() {
    json file = RigFile();
    file["bones"] = {{{"name", "a"}, {"parent", "b"}}, {{"name", "b"}, {"parent", "a"}}};
    file["slots"] = json::array();
    file["skins"] = json::object();
    file["animations"] = json::object();
    return file;
}

// The name becomes the child's name, by which models and tests look the skeleton up. Rig models
// leave boneSprites false, puppets set it.
inline json Skeleton(const std::string& name, const std::string& file, bool boneSprites = false) {
    return {{"name", name},
            {"components", {{{"class", "SkeletonAnimation"},
                             {"fields", {{"skeletonDataAsset", {{"asset", file}}}, {"boneSprites", boneSprites}}}}}}};
}

inline json Sprite(const std::string& name) {
    return {{"name", name}, {"components", {{{"class", "SpriteRenderer"}}}}};
}

class ModelFixture : public CharacterTest::CharacterFixture {
protected:
    ModelFixture() {
        // An output stream creates no folders, so this has to come before the files are opened.
        std::filesystem::create_directories(art.Path() / "models");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the source is added.
        std::ofstream(art.Path() / "models/rig.png", std::ios::binary) << EngineTest::PngHeader(16, 8);
        std::ofstream(art.Path() / kRig) << RigFile().dump();
        std::ofstream(art.Path() / kRefusedRig) << CycleFile().dump();
        Engine::Runtime::Get().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(art.Path()));
        ZephConfig::InitRigData();
    }
    // The weather is static and outlives the fixture, so a test that sets night would otherwise
    // pass it on to the next.
    ~ModelFixture() override { MapMgr::weatherCur = EMapWeather::白天; }

    static Engine::SceneObject* Build(const json& tree, Engine::Transform* parent) {
        return Engine::Runtime::Get().GetTemplates().Instantiate(tree, parent, "test model");
    }

    // A skeletal model with one skeleton per skin, put in the role as its loading does.
    ModelRig2D* AttachRig(RoleCharacter& role, const std::vector<std::string>& skins, const std::string& file = kRig) {
        json tree{{"name", "rig2D"}, {"components", {{{"class", "Zeph.ModelRig2D"}}}}, {"children", json::array()}};
        for (const std::string& skin : skins) tree["children"].push_back(Skeleton(skin, file));
        // The role must already have its model parent, as the new object hangs under it.
        Engine::SceneObject* made = Build(tree, role.modelParent.Get());
        if (!made) return nullptr;
        role.modelRig2D = made->GetComponent<ModelRig2D>();
        // The role's pointer is set first, so whatever Init does through the role already finds
        // this model.
        role.modelRig2D->Init(role);
        return role.modelRig2D.Get();
    }

    // A bone-sprite model with posture children (each drawing the rig's slots and a shadow) and an animator
    // playing `states`.
    ModelPuppet2D* AttachPuppet(RoleCharacter& role, const std::vector<std::string>& postures, json states,
                                const std::string& file = kRig) {
        // The root scale of 0.5 differs from both one and zero, so tests can tell a restored scale
        // from a default or a hidden one.
        json tree{{"name", "puppet2D"},
                  {"scale", {0.5, 0.5, 0.5}},
                  {"components", {{{"class", "Zeph.ModelPuppet2D"}}, {{"class", "Animator"}, {"fields", {{"states", std::move(states)}}}}}},
                  {"children", json::array()}};
        for (const std::string& posture : postures) {
            json child = Skeleton(posture, file, true);
            child["children"] = {Sprite("阴影")};
            tree["children"].push_back(child);
        }
        Engine::SceneObject* made = Build(tree, role.modelParent.Get());
        if (!made) return nullptr;
        role.modelPuppet2D = made->GetComponent<ModelPuppet2D>();
        role.modelPuppet2D->Init(role);
        return role.modelPuppet2D.Get();
    }

    // The state is chosen when the animator's EMotion integer equals the motion's number.
    static json State(int32_t motion, const std::string& animation, bool loop) {
        return {{"parameter", "EMotion"}, {"value", motion}, {"animation", animation}, {"loop", loop}};
    }

    // A missing child counts as inactive, so a misspelt name would also satisfy a check that
    // expects false.
    static bool Active(const Engine::Transform& model, const std::string& child) {
        const Engine::Transform* c = model.Find(child);
        return c && c->GetSceneObject().ActiveSelf();
    }

    // Built before the constructor body runs, which needs its path.
    Engine::TempFolder art;
};

}  // namespace ModelTest
