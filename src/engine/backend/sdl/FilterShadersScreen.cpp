// The shaders of the filters that lie over the whole screen: blood, hits, water, steam, blurs, broken
// glass, heat and shaking.

#include "engine/backend/sdl/FilterShaders.h"

#include <array>
#include <cstddef>

namespace Engine {

namespace {

// Joins two sources at compile time, so passes can share helpers ahead of their own text.
template <size_t A, size_t B>
constexpr std::array<char, A + B - 1> Join(const char (&a)[A], const char (&b)[B]) {
    std::array<char, A + B - 1> joined{};
    for (size_t i = 0; i + 1 < A; ++i) joined[i] = a[i];
    for (size_t i = 0; i < B; ++i) joined[A - 1 + i] = b[i];
    return joined;
}

// The screen's shape, two measures of how far from the middle a point lies, and a smooth noise (0..1)
// over the hash every pass has.
constexpr char kHelpers[] = R"(
vec2 Aspect() { return vec2(_MainTex_TexelSize.z / _MainTex_TexelSize.w, 1.0); }
// Round: 0 in the middle, 1 at the corners.
float FromMiddle() { return length((vUV - 0.5) * Aspect()) / length(0.5 * Aspect()); }
// Square-ish, following the screen's edges: 0 in the middle, 1 along the edges, a little more in the corners.
float EdgeDistance() {
    vec2 e = pow(abs(vUV - 0.5) * 2.0, vec2(4.0));
    return pow(e.x + e.y, 0.25);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
float Fbm(vec2 p) {
    float s = 0.0;
    float a = 0.5;
    for (int i = 0; i < 4; ++i) {
        s += Noise(p) * a;
        p = p * 2.03 + 17.0;
        a *= 0.5;
    }
    return s / 0.9375;
}
)";

// The blood's ragged edge comes in from the screen's edges as the amount grows: none at 0, all but the
// very middle at 1.
constexpr auto kBlood = Join(kHelpers, R"(
uniform float _Amount;
uniform float _Darkness;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float n = Fbm(vUV * Aspect() * 5.0);
    float reach = 1.4 - _Amount * 1.2;
    float blood = smoothstep(reach, reach + 0.25, EdgeDistance() + (n - 0.5) * 0.3);
    vec3 red = vec3(0.55, 0.03, 0.03) * (0.5 + Luma(t.rgb) * 0.7 + n * 0.3);
    vec3 c = mix(t.rgb, red, blood * 0.9) * (1.0 - _Darkness * blood);
    fragColor = vec4(clamp(c, 0.0, 1.0), t.a);
}
)");

constexpr auto kBloodHit = Join(kHelpers, R"(
uniform float _LeftHit;
uniform float _FullHit;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float n = Fbm(vUV * Aspect() * 4.0 + 3.7);
    float left = _LeftHit * (1.0 - smoothstep(0.0, 0.05 + 0.4 * _LeftHit, vUV.x + (n - 0.5) * 0.25));
    float rim = _FullHit * smoothstep(0.5, 1.0, EdgeDistance() + (n - 0.5) * 0.4);
    vec3 c = t.rgb * mix(vec3(1.0), vec3(1.0, 0.35, 0.3), _FullHit * 0.6);
    c = mix(c, vec3(0.6, 0.02, 0.02) * (0.6 + n * 0.5), max(left, rim) * 0.92);
    fragColor = vec4(clamp(c, 0.0, 1.0), t.a);
}
)");

// Drops in two layers of cells. A cell holds one when its hash falls under the amount; each drop forms,
// creeps down its cell and dries, at its own point of that life.
constexpr auto kWaterdrop = Join(kHelpers, R"(
uniform float _Amount;
uniform float _Size;
uniform float _Speed;
uniform float _Distortion;
uniform float _Time;
// How much of a drop covers this point; `q`: where in the drop, 1 at its rim.
float Drop(float layer, out vec2 q) {
    vec2 p = vUV * Aspect() * (4.0 + layer * 3.0) / _Size;
    vec2 cell = floor(p);
    float r = Hash(cell + layer * 7.3);
    q = vec2(0.0);
    if (Hash(cell + 3.1 + layer) >= _Amount) return 0.0;
    float life = fract(_Time * _Speed * 0.12 + r);
    float grown = smoothstep(0.0, 0.15, life) * (1.0 - smoothstep(0.75, 1.0, life));
    float radius = (0.18 + 0.12 * r) * grown;
    if (radius < 0.01) return 0.0;
    vec2 centre = vec2(0.3 + 0.4 * Hash(cell + 5.9), 0.7 - 0.3 * life);
    q = (fract(p) - centre) / radius;
    return 1.0 - smoothstep(0.85, 1.0, length(q));
}
void main() {
    vec2 qa;
    vec2 qb;
    float a = Drop(0.0, qa);
    float b = Drop(1.0, qb);
    vec2 q = a >= b ? qa : qb;
    vec4 t = texture(_MainTex, vUV);
    // A drop is a small lens: what lies behind it shows upside down, darker at its rim, with a glint
    // near its top.
    vec3 seen = texture(_MainTex, vUV - q * _Distortion * 0.15).rgb;
    float rim = smoothstep(0.6, 1.0, length(q));
    float glint = 1.0 - smoothstep(0.0, 0.35, length(q - vec2(-0.35, 0.4)));
    seen = seen * (1.0 - rim * 0.35) + glint * 0.45 + 0.05;
    fragColor = vec4(mix(t.rgb, clamp(seen, 0.0, 1.0), max(a, b)), t.a);
}
)");

constexpr auto kBlurHole = Join(kHelpers, R"(
uniform sampler2D _BlurTex;
uniform float _Radius;
uniform float _Softness;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float blurred = smoothstep(_Radius, _Radius + _Softness + 0.001, FromMiddle());
    fragColor = vec4(mix(t.rgb, texture(_BlurTex, vUV).rgb, blurred), t.a);
}
)");

// Six taps at random places within the amount, new ones each time the noise moves on.
const char* kNoiseBlur = R"(
uniform float _Amount;
uniform float _Speed;
uniform float _Time;
void main() {
    vec2 seed = gl_FragCoord.xy + floor(_Time * _Speed) * vec2(41.0, 29.0);
    vec4 s = vec4(0.0);
    for (int i = 0; i < 6; ++i) {
        vec2 o = vec2(Hash(seed + float(i) * 13.1), Hash(seed + float(i) * 7.7 + 3.0)) * 2.0 - 1.0;
        s += texture(_MainTex, vUV + o * _Amount * _MainTex_TexelSize.xy);
    }
    fragColor = s / 6.0;
}
)";

// The mist is noise drifting up and a little sideways; it covers where the noise rises above the level
// the amount sets (none at 0, all at 1).
constexpr auto kSteamBlur = Join(kHelpers, R"(
uniform sampler2D _BlurTex;
uniform float _Amount;
uniform float _Speed;
uniform float _Time;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec2 p = vUV * Aspect() * 2.5 + vec2(0.05, -0.15) * _Time * _Speed;
    float level = 1.1 - _Amount * 1.2;
    float steam = smoothstep(level - 0.1, level + 0.1, Fbm(p));
    vec3 misty = mix(texture(_BlurTex, vUV).rgb, vec3(0.85, 0.87, 0.9), 0.35 * steam);
    fragColor = vec4(mix(t.rgb, misty, steam), t.a);
}
)");

// Cracks run out along rays unevenly apart round the impact, some all the way to the screen's edge,
// some ending sooner; between two rays, straight cracks cross some of the pieces at two distances. A
// shard is the piece between two rays and two crossings.
constexpr auto kBrokenScreen = Join(kHelpers, R"(
uniform vec4 _Center;
uniform float _Intensity;
const float kRays = 13.0;
const float kTurn = 6.28318;
// Where the ray of that number lies, in rays round the impact.
float RayAt(float ray) { return ray + (Hash(vec2(mod(ray, kRays), 2.0)) - 0.5) * 0.6; }
void main() {
    vec2 p = (vUV - _Center.xy) * Aspect();
    float r = length(p);
    float a = (atan(p.y, p.x) / kTurn + 0.5 + (Noise(vec2(r * 14.0, 1.0)) - 0.5) * 0.006) * kRays;
    float k = floor(a);
    float low = RayAt(k);
    float high = RayAt(k + 1.0);
    float first = a < low ? RayAt(k - 1.0) : (a > high ? high : low);
    float last = a < low ? low : (a > high ? RayAt(k + 2.0) : high);
    float shard = mod(a < low ? k - 1.0 : (a > high ? k + 1.0 : k), kRays);
    float nearer = abs(a - low) < abs(high - a) ? k : k + 1.0;
    float reach = 0.35 + Hash(vec2(mod(nearer, kRays), 5.0)) * 1.2;
    float toRay = r < reach ? min(abs(a - low), abs(high - a)) / kRays * kTurn * r : 1.0;
    // Along the shard's middle direction, so a crossing is a straight line from ray to ray.
    float along = r * cos((a - (first + last) * 0.5) / kRays * kTurn);
    float ring = 0.0;
    float toRing = 1.0;
    for (int i = 0; i < 2; ++i) {
        float at = 0.1 + 0.16 * float(i) + Hash(vec2(shard, float(i))) * 0.08;
        ring += step(at, along);
        if (Hash(vec2(shard, float(i) + 9.0)) > 0.35) toRing = min(toRing, abs(along - at));
    }
    vec2 piece = vec2(shard, ring);
    vec2 shift = (vec2(Hash(piece + 1.3), Hash(piece + 7.1)) - 0.5) * 0.012 * _Intensity;
    vec4 t = texture(_MainTex, vUV);
    vec3 c = texture(_MainTex, vUV + shift).rgb * (1.0 + (Hash(piece + 4.2) - 0.5) * 0.12 * _Intensity);
    // Pale where the glass's broken edge catches the light, shadowed just beside it.
    float crack = min(toRay, toRing) / _MainTex_TexelSize.y;
    float edge = 1.0 - smoothstep(0.8, 1.8, crack);
    float shade = 1.0 - smoothstep(1.8, 4.0, crack);
    c = c * (1.0 - 0.4 * (shade - edge) * _Intensity);
    c = mix(c, vec3(0.92), edge * _Intensity);
    float crushed = 1.0 - smoothstep(0.02, 0.05, r);
    c = mix(c, vec3(0.85) * (0.7 + 0.3 * Hash(gl_FragCoord.xy)), crushed * _Intensity);
    fragColor = vec4(clamp(c, 0.0, 1.0), t.a);
}
)");

const char* kThermal = R"(
uniform float _Fade;
vec3 Heat(float h) {
    const vec3 k[6] = vec3[](vec3(0.0, 0.0, 0.05), vec3(0.05, 0.1, 0.6), vec3(0.55, 0.05, 0.6),
                             vec3(0.95, 0.15, 0.1), vec3(1.0, 0.85, 0.1), vec3(1.0));
    float x = clamp(h, 0.0, 1.0) * 5.0;
    int i = min(int(x), 4);
    return mix(k[i], k[i + 1], x - float(i));
}
void main() {
    vec4 t = texture(_MainTex, vUV);
    fragColor = vec4(mix(t.rgb, Heat(Luma(t.rgb)), _Fade), t.a);
}
)";

// Sines of unrelated rates, so the jolts never settle into a rhythm; still at the clock's start.
const char* kEarthquake = R"(
uniform float _Amplitude;
uniform float _Speed;
uniform float _Time;
void main() {
    float s = _Time * _Speed;
    vec2 shake = vec2(sin(s * 1.3) + 0.6 * sin(s * 3.7), sin(s * 1.7) + 0.6 * sin(s * 4.3)) / 1.6;
    vec2 o = shake * _Amplitude * vec2(_MainTex_TexelSize.w / _MainTex_TexelSize.z, 1.0);
    fragColor = texture(_MainTex, clamp(vUV + o, 0.0, 1.0));
}
)";

const FilterShader kShaders[] = {
    {"Engine/Filter/Blood", {kBlood.data(), nullptr}},
    {"Engine/Filter/BloodHit", {kBloodHit.data(), nullptr}},
    {"Engine/Filter/Waterdrop", {kWaterdrop.data(), nullptr}},
    {"Engine/Filter/BlurHole", {kBlurHole.data(), nullptr}},
    {"Engine/Filter/NoiseBlur", {kNoiseBlur, nullptr}},
    {"Engine/Filter/SteamBlur", {kSteamBlur.data(), nullptr}},
    {"Engine/Filter/BrokenScreen", {kBrokenScreen.data(), nullptr}},
    {"Engine/Filter/Thermal", {kThermal, nullptr}},
    {"Engine/Filter/Earthquake", {kEarthquake, nullptr}},
};

}  // namespace

std::span<const FilterShader> ScreenFilterShaders() {
    return kShaders;
}

}  // namespace Engine
