#pragma once
// Plays animations on a skeleton by track: each track has its current entry, mixed in from the one it
// replaced over the mix duration. Update advances time and collects the events and completions it
// passes; the handlers run after the tracks have moved on, so a handler may start another animation.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

class TrackEntry {
public:
    TrackEntry(const AnimationData& animation, int track, bool loop);

    const std::string& AnimationName() const { return animation_->name; }
    const AnimationData& Animation() const { return *animation_; }
    int TrackIndex() const { return track_; }
    // The animation's own time: within one loop, or held at the end once a non-looping one is done.
    float AnimationTime() const;
    bool IsComplete() const { return !loop && trackTime >= animation_->duration; }

    bool loop = false;
    float trackTime = 0;  // seconds since it started, scaled
    float timeScale = 1;
    float mixDuration = 0;
    float mixTime = 0;

private:
    friend class AnimationState;
    const AnimationData* animation_;
    int track_;
    std::shared_ptr<TrackEntry> mixingFrom_;
    bool ended_ = false;  // a non-looping one has reported its completion
};

class AnimationState {
public:
    using CompleteHandler = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const SkeletonEvent&)>;
    static constexpr int kMaxTracks = 8;
    // A looping animation much shorter than a frame still reports only this many loops per update.
    static constexpr int kMaxLoopsPerUpdate = 64;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on the track, mixing from it over the mix duration. Null, and nothing changes,
    // when the data has no such animation or the track is out of range.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();

    // The mix from one animation to another; pairs never set mix over defaultMix.
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(std::string_view from, std::string_view to) const;

    void Update(float seconds);
    // The setup pose, then every track over it in track order.
    void Apply(Skeleton& skeleton);

    void AddComplete(CompleteHandler handler) { completeHandlers_.push_back(std::move(handler)); }
    void AddEvent(EventHandler handler) { eventHandlers_.push_back(std::move(handler)); }

    float timeScale = 1;
    float defaultMix = 0.2f;

private:
    struct Fired {
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEvent* event;  // null for a completion
    };
    void Advance(const std::shared_ptr<TrackEntry>& entry, float seconds);
    void Dispatch();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    struct Mix {
        std::string from, to;
        float seconds;
    };
    std::vector<Mix> mixes_;
    std::vector<CompleteHandler> completeHandlers_;
    std::vector<EventHandler> eventHandlers_;
    std::vector<Fired> fired_;
    std::vector<Bone> fromPose_, toPose_;  // scratch for mixing
};

}  // namespace Engine
