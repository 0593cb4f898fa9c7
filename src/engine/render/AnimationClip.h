#pragma once
// A keyed path of an object's local position and rotation: what a legacy animation component plays.
// Stored as JSON ("*.anim"): {"loop": false, "keys": [{"time": 0, "position": [x, y, z],
// "rotation": [x, y, z]}, ...]} with times in seconds, ascending, and Euler angles in degrees.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Result.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct AnimationKey {
    float time = 0.0f;
    Vector3 position;
    Vector3 rotation;  // Euler degrees
};

struct AnimationPose {
    Vector3 position;
    Quaternion rotation;
};

class AnimationClip final : public Asset {
public:
    // At least one key, every number finite, times ascending from 0: a path that breaks any of these is
    // refused, so no caller ever moves an object onto a non-number.
    static Result<std::shared_ptr<AnimationClip>> Make(std::string path, std::vector<AnimationKey> keys,
                                                       bool loop);
    static Result<std::shared_ptr<Asset>> Decode(const std::string& path, std::vector<uint8_t> bytes);

    float Length() const { return keys_.back().time; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationKey>& Keys() const { return keys_; }
    // Linear between the keys around `time`, held at the ends.
    AnimationPose Sample(float time) const;
    size_t MemorySize() const override { return sizeof(*this) + keys_.size() * sizeof(AnimationKey); }

    AnimationClip(std::string path, std::vector<AnimationKey> keys, bool loop)
        : Asset(std::move(path), AssetKind::AnimationClip), keys_(std::move(keys)), loop_(loop) {}

private:
    std::vector<AnimationKey> keys_;
    bool loop_;
};

}  // namespace Engine
