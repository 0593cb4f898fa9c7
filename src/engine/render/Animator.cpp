#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine {

const ClassInfo& ReflectEnum(AnimatorUpdateMode) {
    static const auto info = EnumClass("Engine.AnimatorUpdateMode", "");
    return *info;
}

const ClassInfo& AnimatorState::StaticClass() {
    static const auto info = StructClass<AnimatorState>("Engine.AnimatorState", "")
                                 .Field<&AnimatorState::parameter>("parameter")
                                 .Field<&AnimatorState::value>("value")
                                 .Field<&AnimatorState::animation>("animation")
                                 .Field<&AnimatorState::loop>("loop")
                                 .Field<&AnimatorState::shows>("shows")
                                 .Build();
    return *info;
}

const ClassInfo& Animator::StaticClass() {
    static const auto info = ComponentClass<Animator>("Animator")
                                 .Field<&Animator::states>("states")
                                 .Field<&Animator::speed>("speed")
                                 .Field<&Animator::updateMode>("updateMode")
                                 .Build();
    return *info;
}

int32_t Animator::GetInteger(const std::string& name) const {
    const auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

void Animator::SetInteger(const std::string& name, int32_t value) {
    integers_[name] = value;
    bool named = false;  // whether any state listens to this parameter
    for (const AnimatorState& state : states) {
        if (state.parameter != name) continue;
        named = true;
        if (state.value == value) {
            Play(state);
            return;
        }
    }
    if (named && warned_.emplace(name, value).second)
        Log::Warning("Animator on " + GetSceneObject().Name() + ": no state for " + name + "=" +
                     std::to_string(value) + "; the current animation goes on");
}

void Animator::Play(const AnimatorState& state) {
    for (const AnimatorState& other : states) {
        if (other.parameter != state.parameter) continue;
        for (const std::string& path : other.shows)
            if (Transform* child = GetTransform().Find(path))
                child->GetSceneObject().SetActive(std::find(state.shows.begin(), state.shows.end(), path) !=
                                                  state.shows.end());
    }
    for (SkeletonAnimation* skeleton : GetSceneObject().GetComponentsInChildren<SkeletonAnimation>(true)) {
        // One on an inactive object has not been created yet.
        if (!skeleton->Valid()) skeleton->Initialize();
        if (!skeleton->Valid() || !skeleton->Data()->HasAnimation(state.animation)) continue;
        skeleton->SetDriver(this);
        skeleton->State()->SetAnimation(0, state.animation, state.loop);
    }
}

void Animator::RelayEvent(const SkeletonEvent& event) {
    // A listener may add listeners; each call works on its own copy.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        const auto listener = listeners_[i];
        listener(event);
    }
}

}  // namespace Engine
