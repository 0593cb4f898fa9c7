/*
 * Plays one of several named clips onto the object's transform. Play selects an index and rewinds
 * the clock, and OnFrame advances it and writes the sampled pose. Clips are appended or replaced
 * in place, so a stored index stays valid; -1 means nothing plays.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    const int at = Find(name);
    if (at < 0) {
        clips_.push_back({std::move(name), std::move(clip)});
        return;
    }
    // The clock was running against the old clip, so the new one waits for Play.
    if (playing_ == at) playing_ = -1;
    clips_[static_cast<size_t>(at)].clip = std::move(clip);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const int at = Find(name);
    return at < 0 ? nullptr : clips_[static_cast<size_t>(at)].clip;
}

bool Animation::Play(std::string_view name) {
    const int at = Find(name);
    if (at < 0) return false;
    if (playing_ != at) {
        playing_ = at;
        time_ = 0.0f;
    }
    return true;
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) playing_ = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

void Animation::OnFrame() {
    if (playing_ < 0) return;
    const AnimationClip& clip = *clips_[static_cast<size_t>(playing_)].clip;
    time_ += Time::DeltaTime();
    bool ended = false;
    if (time_ >= clip.Length()) {
        // With a length of 2, time 2.5 wraps to 0.5. Length 0 is kept out because fmod by zero
        // gives NaN.
        if (clip.Loop() && clip.Length() > 0.0f) {
            time_ = std::fmod(time_, clip.Length());
        } else {
            time_ = clip.Length();
            ended = true;
        }
    }
    const AnimationPose pose = clip.Sample(time_);
    Transform& t = GetTransform();
    t.SetLocalPosition(pose.position);
    t.SetLocalRotation(pose.rotation);
    // Cleared only after sampling, so that the final pose has been written.
    if (ended) playing_ = -1;
}

}  // namespace Engine
