#pragma once
// The legacy animation component: clips held by name, one played at a time onto its own object's local
// position and rotation, advanced in scaled time each frame. A clip that does not loop stops on its last
// key.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class Animation final : public Component {
public:
    // Replaces a clip of the same name (which then stops, when it played).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    // Starts the named clip from its beginning, or carries on when it plays already; false when there is
    // no clip of that name.
    bool Play(std::string_view name);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const { return playing_ >= 0; }

    void OnFrame() override;

private:
    struct Named {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    int Find(std::string_view name) const;

    std::vector<Named> clips_;
    int playing_ = -1;  // index into clips_
    float time_ = 0.0f;
};

}  // namespace Engine
