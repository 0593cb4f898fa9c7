#pragma once
// Chooses an object's animation state by integer parameters. A state names a parameter value and the
// animation it plays: when a parameter is set to a value a state names, every SkeletonAnimation below
// the animator's object (inactive ones too) that has the animation plays it on track 0, advanced at the
// animator's speed, on physics steps in the AnimatePhysics mode. A state may also name children it shows
// (paths below the animator's object): playing it shows those and hides the ones the parameter's other
// states show, as a map shows its rain only in rain. A state may also key the alpha of the animator's
// own UI panel (or widget) over time, linear between its keys and held after the last, as a panel fades
// in or out; one state of each parameter may be the entry, played on the first frame unless the parameter
// has been set by then. Without states the animator keeps the parameters only.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

enum class AnimatorUpdateMode : int32_t { Normal = 0, AnimatePhysics = 1 };
const ClassInfo& ReflectEnum(AnimatorUpdateMode);

struct AnimatorKey {
    float time = 0;  // seconds from the state's start
    float value = 0;
    static const ClassInfo& StaticClass();
};

struct AnimatorState {
    std::string parameter;
    int32_t value = 0;
    std::string animation;
    bool loop = true;
    std::vector<std::string> shows;
    bool entry = false;
    std::vector<AnimatorKey> alpha;  // ascending times
    static const ClassInfo& StaticClass();
};

class Animator final : public Component {
public:
    // Template fields: states, speed, updateMode.
    static const ClassInfo& StaticClass();

    void OnFirstFrame() override;
    void OnFrame() override;

    void SetInteger(const std::string& name, int32_t value);
    // 0 for a parameter never set.
    int32_t GetInteger(const std::string& name) const;
    // Back to the initial state: every parameter forgotten.
    void Rebind() { integers_.clear(); }

    // Skeleton events of the skeletons this animator drives (a clip's events naming a method).
    void AddEventListener(std::function<void(const SkeletonEvent&)> listener) {
        listeners_.push_back(std::move(listener));
    }
    // Hands an event of a driven skeleton to the listeners.
    void RelayEvent(const SkeletonEvent& event);

    std::vector<AnimatorState> states;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

private:
    void Play(const AnimatorState& state);
    void ApplyAlpha(float time) const;

    std::unordered_map<std::string, int32_t> integers_;
    std::vector<std::function<void(const SkeletonEvent&)>> listeners_;
    std::set<std::pair<std::string, int32_t>> warned_;  // parameter values already reported as unknown
    int fading_ = -1;                                   // index of the state whose alpha keys run
    float fadeTime_ = 0;
};

}  // namespace Engine
