/*
 * Plays skeletal animations on numbered tracks and writes the resulting pose into a skeleton.
 * SetAnimation puts an entry on a track and, given a mix time, keeps the entry it replaces to fade
 * from. Update moves the clocks, collects the events and completions that were passed, and calls
 * the handlers at the end. Apply only reads those clocks: it starts from the setup pose and lays
 * the tracks over it in rising order, so higher tracks win where both key the same property.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// The value of a bone timeline at `time`: the first key's before it, the last key's after it.
void Sample(const std::vector<BoneKey>& keys, float time, float& x, float& y) {
    // Finds the first key strictly after the time, so a key exactly at that time already counts as
    // reached. Keys must be sorted by time and not be empty; ApplyBones skips empty timelines.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const BoneKey& k) { return t < k.time; });
    if (next == keys.begin() || next == keys.end()) {
        const BoneKey& k = next == keys.begin() ? keys.front() : keys.back();
        x = k.x, y = k.y;
        return;
    }
    const BoneKey& from = *(next - 1);
    const BoneKey& to = *next;
    if (from.curve == KeyCurve::Stepped || to.time <= from.time) {
        x = from.x, y = from.y;
        return;
    }
    // With keys of 10 at time 1 and 30 at time 3, time 2 gives t = 0.5 and a value of 20.
    const float t = (time - from.time) / (to.time - from.time);
    x = from.x + (to.x - from.x) * t;
    y = from.y + (to.y - from.y) * t;
}

// Keys are relative to the setup pose: rotation and translation are added, scale is multiplied. A
// setup rotation of 30 with a key of 15 gives 45, whatever a lower track wrote there. Properties
// without keys keep the value already in the pose.
void ApplyBones(const AnimationData& animation, float time, std::vector<Bone>& pose) {
    for (const BoneTimeline& timeline : animation.bones) {
        if (timeline.keys.empty()) continue;
        Bone& bone = pose[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        float x = 0, y = 0;
        Sample(timeline.keys, time, x, y);
        switch (timeline.property) {
            case BoneProperty::Rotate:
                bone.rotation = setup.rotation + x;
                break;
            case BoneProperty::Translate:
                bone.x = setup.x + x;
                bone.y = setup.y + y;
                break;
            case BoneProperty::Scale:
                bone.scaleX = setup.scaleX * x;
                bone.scaleY = setup.scaleY * y;
                break;
        }
    }
}

void ApplyAttachments(const AnimationData& animation, float time, Skeleton& skeleton) {
    for (const SlotTimeline& timeline : animation.slots) {
        const auto next = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                           [](float t, const AttachmentKey& k) { return t < k.time; });
        // Before its first key a slot keeps its setup attachment.
        if (next == timeline.keys.begin()) continue;
        const AttachmentKey& key = *(next - 1);
        // A key without a name passes an empty name on to the skeleton, where a slot before its
        // first key is not touched at all.
        skeleton.SetAttachment(timeline.slot, key.name ? std::string_view(*key.name) : std::string_view());
    }
}

// Turning the short way round, so a mix never spins a limb through a full turn.
float MixAngle(float from, float to, float alpha) {
    // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference of -340 becomes 20, and halfway the result is 360 rather than 180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * alpha;
}

}  // namespace

TrackEntry::TrackEntry(const AnimationData& animation, int track, bool loop)
    : loop(loop), animation_(&animation), track_(track) {}

float TrackEntry::AnimationTime() const {
    const float duration = animation_->duration;
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (duration <= 0) return 0;
    // A looping clock of 2.5 over a duration of 1 reads as 0.5; without looping it would rest at
    // 1.
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// A bad track number or an unknown name returns null and leaves the track as it was. The returned
// pointer is not an owning one: the entry lives as long as the track, a mix or another holder
// keeps it.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    const AnimationData* animation = data_->FindAnimation(name);
    if (!animation) return nullptr;
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
    if (std::shared_ptr<TrackEntry>& previous = tracks_[static_cast<size_t>(track)]) {
        // The mix time is fixed here, so a later SetMix does not change a fade already begun.
        entry->mixDuration = GetMix(previous->AnimationName(), animation->name);
        if (entry->mixDuration > 0) {
            // Only the pose being left matters; what it was mixing from is already mostly gone.
            previous->mixingFrom_.reset();
            entry->mixingFrom_ = previous;
        }
    }
    tracks_[static_cast<size_t>(track)] = entry;
    return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    for (Mix& mix : mixes_)
        if (mix.from == from && mix.to == to) {
            mix.seconds = seconds;
            return;
        }
    mixes_.push_back({std::string(from), std::string(to), seconds});
}

// Pairs have a direction: a time set for walk to run says nothing about run to walk, which falls
// back to defaultMix.
float AnimationState::GetMix(std::string_view from, std::string_view to) const {
    for (const Mix& mix : mixes_)
        if (mix.from == from && mix.to == to) return mix.seconds;
    return defaultMix;
}

void AnimationState::Update(float seconds) {
    // Written this way round so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    const float scaled = seconds * timeScale;
    // Handlers run after every track has moved, and a handler may replace entries: hold them meanwhile.
    const auto tracks = tracks_;
    for (const std::shared_ptr<TrackEntry>& entry : tracks) {
        if (!entry) continue;
        if (const auto& from = entry->mixingFrom_) {
            // The outgoing entry only has its clock moved, without Advance, so it fires no events
            // or completions while it fades.
            from->trackTime += scaled * from->timeScale;
            // The fade follows the state's timeScale but not the entry's own, so a slowed
            // animation still fades in over the full mix time.
            entry->mixTime += scaled;
            if (entry->mixTime >= entry->mixDuration) entry->mixingFrom_.reset();
        }
        Advance(entry, scaled * entry->timeScale);
    }
    Dispatch();
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float seconds) {
    if (!(seconds > 0)) return;
    const AnimationData& animation = *entry->animation_;
    const float start = entry->trackTime;
    const float end = start + seconds;
    entry->trackTime = end;
    const float duration = animation.duration;
    // Events in (from, to]: each on the update whose time reaches it. At the very start, an event at
    // the start time fires too.
    const auto fire = [&](float from, float to, bool withFrom) {
        for (const SkeletonEvent& event : animation.events)
            if ((event.time > from || (withFrom && event.time == from)) && event.time <= to)
                fired_.push_back({entry, &event});
    };
    // A record without an event stands for a completion; Dispatch tells the two apart by that
    // null.
    const auto complete = [&] { fired_.push_back({entry, nullptr}); };
    const bool atStart = start == 0;
    if (!entry->loop || duration <= 0) {
        // The clock of a finished entry runs on, but its events and completion are not sent again.
        if (entry->ended_) return;
        if (end >= duration) {
            fire(start, duration, atStart);
            complete();
            entry->ended_ = true;
        } else {
            fire(start, end, atStart);
        }
        return;
    }
    // With a duration of 1, going from 0.5 to 3.25 gives loops 0 and 3: the rest of the first
    // loop, two whole loops, then 0 to 0.25, with three completions in all.
    const double firstLoop = std::floor(start / duration), lastLoop = std::floor(end / duration);
    const float local = std::max(0.0f, static_cast<float>(start - firstLoop * duration));
    if (lastLoop == firstLoop) {
        fire(local, static_cast<float>(end - firstLoop * duration), atStart);
        return;
    }
    fire(local, duration, atStart);
    complete();
    // Each loop begins at 0, which the loop before it does not include.
    const double loops = std::min(lastLoop - firstLoop - 1, static_cast<double>(kMaxLoopsPerUpdate));
    for (double i = 0; i < loops; ++i) {
        fire(0, duration, true);
        complete();
    }
    // If the step ends exactly on a loop boundary, events at time 0 fire now. The next update
    // starts there with atStart false and does not repeat them.
    fire(0, std::max(0.0f, static_cast<float>(end - lastLoop * duration)), true);
}

void AnimationState::Dispatch() {
    std::vector<Fired> fired;
    // Swapped out first, so a handler that calls Update fills a fresh queue instead of changing
    // the one being walked.
    fired.swap(fired_);
    for (const Fired& f : fired) {
        // A handler may add handlers; each call works on its own copy.
        if (f.event) {
            for (size_t i = 0; i < eventHandlers_.size(); ++i) {
                const auto handler = eventHandlers_[i];
                handler(*f.entry, *f.event);
            }
        } else {
            for (size_t i = 0; i < completeHandlers_.size(); ++i) {
                const auto handler = completeHandlers_[i];
                handler(*f.entry);
            }
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Resetting each time keeps one call's values from building on the last, and returns bones no
    // longer keyed to their setup pose.
    skeleton.SetToSetupPose();
    std::vector<Bone>& pose = skeleton.Bones();
    for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
        if (!entry) continue;
        const TrackEntry* from = entry->mixingFrom_.get();
        if (!from || entry->mixDuration <= 0) {
            ApplyBones(entry->Animation(), entry->AnimationTime(), pose);
            ApplyAttachments(entry->Animation(), entry->AnimationTime(), skeleton);
            continue;
        }
        // Both poses start from what the tracks below left; bones only one of them keys blend to that.
        const float alpha = std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f);
        fromPose_ = pose;
        toPose_ = pose;
        ApplyBones(from->Animation(), from->AnimationTime(), fromPose_);
        ApplyBones(entry->Animation(), entry->AnimationTime(), toPose_);
        for (size_t i = 0; i < pose.size(); ++i) {
            const Bone& a = fromPose_[i];
            const Bone& b = toPose_[i];
            Bone& out = pose[i];
            out.x = a.x + (b.x - a.x) * alpha;
            out.y = a.y + (b.y - a.y) * alpha;
            out.rotation = MixAngle(a.rotation, b.rotation, alpha);
            out.scaleX = a.scaleX + (b.scaleX - a.scaleX) * alpha;
            out.scaleY = a.scaleY + (b.scaleY - a.scaleY) * alpha;
        }
        // Attachments cannot be blended, so the new entry's are set last and win wherever it has
        // reached a key. In other slots the outgoing entry's choice shows until the mix ends.
        ApplyAttachments(from->Animation(), from->AnimationTime(), skeleton);
        ApplyAttachments(entry->Animation(), entry->AnimationTime(), skeleton);
    }
}

}  // namespace Engine
