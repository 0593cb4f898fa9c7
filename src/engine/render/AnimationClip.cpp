/*
 * Turns JSON bytes into a checked animation path and samples poses from it. Decode reads the keys
 * and hands them to Make, which refuses anything Sample could not work with. Sample relies on
 * those checks, namely at least one key and times that never descend, and does not repeat them.
 */
#include "engine/render/AnimationClip.h"

#include <cmath>
#include <string_view>

#include "engine/json/JsonDocument.h"

namespace Engine {

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A missing vector reads as zero, so a key may leave out position or rotation; one that is present
// but malformed is an error.
Result<Vector3> ReadVector(const nlohmann::json& key, const char* name) {
    const auto it = key.find(name);
    if (it == key.end()) return Vector3::Zero();
    if (!it->is_array() || it->size() != 3)
        return Error{std::string("a key's ") + name + " is not three numbers"};
    Vector3 v;
    float* parts[] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) return Error{std::string("a key's ") + name + " is not three numbers"};
        *parts[i] = (*it)[i].get<float>();
    }
    return v;
}

}  // namespace

Result<std::shared_ptr<AnimationClip>> AnimationClip::Make(std::string path, std::vector<AnimationKey> keys,
                                                           bool loop) {
    // Length and Sample read the last and first key without looking.
    if (keys.empty()) return Error{"the path has no keys"};
    float last = 0.0f;
    for (const AnimationKey& k : keys) {
        if (!std::isfinite(k.time) || !Finite(k.position) || !Finite(k.rotation))
            return Error{"a key is not a number"};
        // Starting from 0 also refuses a negative first time. Equal times pass: 0, 1, 1 is
        // accepted and 0, 2, 1 is not.
        if (k.time < last) return Error{"the key times do not ascend from 0"};
        last = k.time;
    }
    return std::make_shared<AnimationClip>(std::move(path), std::move(keys), loop);
}

Result<std::shared_ptr<Asset>> AnimationClip::Decode(const std::string& path, std::vector<uint8_t> bytes) {
    auto doc = Json::ParseObject({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!doc) return Error{doc.error()};
    const nlohmann::json& root = *doc;
    const auto keysIt = root.find("keys");
    if (keysIt == root.end() || !keysIt->is_array()) return Error{"no keys"};
    const auto loopIt = root.find("loop");
    // A loop entry that is absent or not a boolean counts as false, not as an error.
    const bool loop = loopIt != root.end() && loopIt->is_boolean() && loopIt->get<bool>();
    std::vector<AnimationKey> keys;
    keys.reserve(keysIt->size());
    for (const nlohmann::json& k : *keysIt) {
        if (!k.is_object()) return Error{"a key is not an object"};
        const auto time = k.find("time");
        if (time == k.end() || !time->is_number()) return Error{"a key has no time"};
        auto position = ReadVector(k, "position");
        if (!position) return Error{position.error()};
        auto rotation = ReadVector(k, "rotation");
        if (!rotation) return Error{rotation.error()};
        keys.push_back({time->get<float>(), *position, *rotation});
    }
    auto clip = Make(path, std::move(keys), loop);
    if (!clip) return Error{clip.error()};
    return std::shared_ptr<Asset>(*clip);
}

AnimationPose AnimationClip::Sample(float time) const {
    const AnimationKey* before = &keys_.front();
    for (const AnimationKey& k : keys_) {
        if (k.time > time) {
            const float span = k.time - before->time;
            // For keys at 0 and 2, time 0.5 gives t = 0.25. Before the first key both ends are
            // that same key, the span is 0, and t = 1 yields its pose unchanged.
            const float t = span > 0.0f ? (time - before->time) / span : 1.0f;
            const Quaternion from = Quaternion::Euler(before->rotation);
            return {before->position + (k.position - before->position) * t,
                    Quaternion::Slerp(from, Quaternion::Euler(k.rotation), t)};
        }
        before = &k;
    }
    // No key lies after the time, so the last pose is held.
    return {before->position, Quaternion::Euler(before->rotation)};
}

}  // namespace Engine
