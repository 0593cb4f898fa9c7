#pragma once
// The scene component at the base of every character the story addresses by id: story roles, NPCs,
// passers-by, vehicles, map objects and cards. It runs the creation steps every character shares and
// offers what the story's operations and the camera read of any character.

#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class Character : public Engine::Component {
public:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override { OnUpdate(); }
    void OnDestroyed() override { HandleDestroy(); }

    virtual void PlayMotion(EMotion /*motion*/, float /*speed*/) {}
    // +1 shows the art unmirrored (facing smaller x), -1 mirrored.
    virtual void ChangeDirection(float /*x*/) {}
    // Defaults of the class, before anything else at creation.
    virtual void SetParam() {}
    virtual void OnAwake() {}
    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual int32_t CharacterId() const { return characterId; }
    virtual std::string CharacterName() const { return characterName; }
    // Model templates, by the character's name.
    virtual std::string GetPuppet2DPath() const;
    virtual std::string GetRig2DPath() const;
    // Re-applies the lighting look of the map, weather and lamp.
    virtual void UpdateSkin() {}
    virtual void HandleDestroy();
    // Shows or hides the paper-cut silhouette; true when this character handled it.
    virtual bool SetFocus(bool /*flag*/) { return false; }
    // The x the scene camera takes while it follows this character.
    virtual float GetCameraBindPosX() const { return GetTransform().Position().x; }

    // Uniform, remembered in characterScale.
    void SetScale(float scale);
    // Where the map puts a character at these coordinates: raised to the map's standing line unless it
    // draws as a leading role, and at the map's depth.
    Engine::Vector3 GetFixedPos(float x, float y, float z) const;
    void Log(const std::string& text) const;
    void LogDebug(const std::string& text) const;

    Engine::Ref<Engine::Transform> modelParent;  // the child "Model"
    Engine::Ref<Engine::Transform> modelHead;    // "Head" inside the model: anchor of bubbles and emotes
    bool isStart = false;
    bool hasModel = true;  // creation gives it a model root when its template has none
    float motionTime = 0;  // seconds a scripted motion holds before the role returns to its state
    float characterScale = 0;
    float directionX = 1;
    Engine::Vector3 headPos;
    std::string defaultSortingLayer = "Default";
    std::string sortingLayer = "Role";
    int32_t rootSortingOrder = 0;
    int32_t sortOrderOffset = 0;
    std::string characterTag = "Untagged";
    int32_t characterId = 0;
    std::string characterName;

    static const Engine::ClassInfo& StaticClass();

protected:
    // The model root and its head node, from the template or from the shared role parent.
    void InitRoot();
};

}  // namespace Zeph
