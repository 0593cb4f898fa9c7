/*
 * Evaluates and checks the keys that shape a particle's size and colour over its life. SizeAt and
 * ColorAt share one search, At, and differ in the value they read, the blend and the result for an
 * empty list. CheckKeys corrects keys in place and leaves their order alone, which At relies on
 * being by time.
 */
#include "engine/render/ParticleCurves.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/render/ParticleFieldCheck.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

namespace {

// The keys' value at `t`: `value` reads a key, `lerp` blends two values.
template <class Key, class Value, class Read, class Blend>
Value At(const std::vector<Key>& keys, float t, Value none, Read value, Blend lerp) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Getting past a key means `t` is later than it, so the first key not before `t` closes
        // the segment. Of two keys at the same time, the earlier one counts at exactly that time
        // and the later one just after.
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Sizes 1 at time 0 and 3 at 0.5 give, at 0.25, a blend of 0.5 and so a size of 2.
        return span > 0 ? lerp(value(a), value(b), (t - a.time) / span) : value(b);
    }
    return value(keys.back());
}

}  // namespace

const ClassInfo& ParticleSizeKey::StaticClass() {
    static const auto info = StructClass<ParticleSizeKey>("Engine.ParticleSizeKey", "")
                                 .Field<&ParticleSizeKey::time>("time")
                                 .Field<&ParticleSizeKey::size>("size")
                                 .Build();
    return *info;
}

const ClassInfo& ParticleColorKey::StaticClass() {
    static const auto info = StructClass<ParticleColorKey>("Engine.ParticleColorKey", "")
                                 .Field<&ParticleColorKey::time>("time")
                                 .Field<&ParticleColorKey::color>("color")
                                 .Build();
    return *info;
}

float SizeAt(const std::vector<ParticleSizeKey>& keys, float t) {
    return At(keys, t, 1.0f, [](const ParticleSizeKey& k) { return k.size; }, Mathf::Lerp);
}

Color ColorAt(const std::vector<ParticleColorKey>& keys, float t) {
    return At(keys, t, Color::White(), [](const ParticleColorKey& k) { return k.color; }, Color::Lerp);
}

// Time and size report under the same field name, so one warning covers the whole list.
void CheckKeys(ParticleFieldCheck& check, const Component& owner, std::vector<ParticleSizeKey>& keys) {
    for (ParticleSizeKey& key : keys) {
        key.time = check.Range(owner, "sizeOverLifetime", key.time, 0.0f, 1.0f);
        key.size = check.Range(owner, "sizeOverLifetime", key.size, 0.0f, kMaxSizeFactor);
    }
}

void CheckKeys(ParticleFieldCheck& check, const Component& owner, std::vector<ParticleColorKey>& keys) {
    for (ParticleColorKey& key : keys) {
        key.time = check.Range(owner, "colorOverLifetime", key.time, 0.0f, 1.0f);
        key.color = check.Channels(owner, "colorOverLifetime", key.color);
    }
}

}  // namespace Engine
