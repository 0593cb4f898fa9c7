#pragma once
// Base of a role's models: the owning character, showing and hiding by scale (the object stays active,
// so a hidden model keeps its state), and the lighting look chosen from map, weather and lamp.

#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/WorldEnums.h"

namespace Engine {
struct SkeletonEvent;
}

namespace Zeph {

class Character;

class ModelAnimation : public Engine::Component {
public:
    void OnFirstFrame() override { RefreshSprite(); }

    // Takes the character and the shown scale, picks the look and idles the role; a model that draws a
    // skeleton hides the character's still picture.
    virtual void Init(Character& owner);
    virtual void RefreshSprite() {}
    virtual void SetSkin(ESkin /*skin*/) {}
    virtual void ChangeSkin();
    // False when this model cannot play the motion.
    virtual bool PlayMotion(EMotion /*motion*/, float /*speed*/) { return false; }
    virtual void SetSpeed(float /*speed*/) {}

    void DisplayModel(bool show);
    // Called by name from the clips of a model.
    void BackToDefaultState();
    void PlayMotion(int32_t motion);

    Engine::Ref<Character> character;
    Engine::Vector3 modelScale;
    bool showFlag = true;

    static const Engine::ClassInfo& StaticClass();

protected:
    // A clip's event calls one of the two clip methods by its name.
    void OnClipEvent(const Engine::SkeletonEvent& event);
    // Under the character's name when there is one.
    void Log(const std::string& text) const;

private:
    // A model whose skeleton was refused draws nothing, so the template's still picture stays for it.
    bool DrawsSkeleton() const;
    void HideStillPicture(const Character& owner) const;
};

}  // namespace Zeph
