/*
 * Keeps the fragment shaders of the filters as GLSL text and hands them out by shader name and
 * pass number. The bodies use _MainTex, _MainTex_TexelSize, vUV, fragColor, Hash and Luma without
 * declaring them, so each compiles only behind a preamble that does. A table ties the bodies to
 * their names, and FilterPassSource searches it together with the tables of the screen and stylise
 * filters. Filters with several passes hand results on through textures: a later pass reads the
 * earlier one's output beside the picture.
 */
#include "engine/backend/sdl/FilterShaders.h"

namespace Engine {

namespace {

const char* kCopy = R"(
void main() {
    fragColor = texture(_MainTex, vUV);
}
)";

// Brightness, saturation and contrast apply in that order, and nothing is clamped until the end,
// so a value above 1 can still be brought back by a low contrast. With brightness 1.5, saturation
// 1 and contrast 2, a channel of 0.6 becomes 0.9, then 1.3, and is written as 1. All three at 1
// leave a picture within 0..1 as it is; a saturation of 0 gives grey.
const char* kGrading = R"(
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec3 c = t.rgb * _Brightness;
    c = mix(vec3(Luma(c)), c, _Saturation);
    c = (c - 0.5) * _Contrast + 0.5;
    fragColor = vec4(clamp(c, 0.0, 1.0), t.a);
}
)";

// Each of the three vectors makes one output channel: xyz weigh the source's red, green and blue,
// and w is added on top. A _Red of (0, 1, 0, 0.1) turns a green of 0.5 into a red of 0.6; with
// _Fade at 0.5 and a source red of 0.2, the result is 0.4. The mixed colour is clamped before the
// fade, so an overshoot cannot weigh more than full brightness.
const char* kColorAdjust = R"(
uniform vec4 _Red;
uniform vec4 _Green;
uniform vec4 _Blue;
uniform float _Fade;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec3 m = vec3(dot(_Red.xyz, t.rgb) + _Red.w, dot(_Green.xyz, t.rgb) + _Green.w, dot(_Blue.xyz, t.rgb) + _Blue.w);
    fragColor = vec4(mix(t.rgb, clamp(m, 0.0, 1.0), _Fade), t.a);
}
)";

// Nine taps of a Gaussian along _Offsets (in texture coordinates between taps).
const char* kBlur = R"(
uniform vec4 _Offsets;
void main() {
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec4 s = texture(_MainTex, vUV) * w[0];
    for (int i = 1; i < 5; ++i) {
        vec2 o = _Offsets.xy * float(i);
        s += (texture(_MainTex, vUV + o) + texture(_MainTex, vUV - o)) * w[i];
    }
    fragColor = s;
}
)";

// What shines above _Glow, averaged over the source texels the smaller target's pixel covers.
const char* kBloomBright = R"(
uniform float _Glow;
void main() {
    vec2 d = _MainTex_TexelSize.xy;
    vec3 c = (texture(_MainTex, vUV + d * vec2(-1.0, -1.0)).rgb + texture(_MainTex, vUV + d * vec2(1.0, -1.0)).rgb +
              texture(_MainTex, vUV + d * vec2(-1.0, 1.0)).rgb + texture(_MainTex, vUV + d * vec2(1.0, 1.0)).rgb) * 0.25;
    float l = max(c.r, max(c.g, c.b));
    fragColor = vec4(c * (max(l - _Glow, 0.0) / max(l, 1e-4)), 1.0);
}
)";

// Adds the light in _BloomTex to the picture in _MainTex: 0.8 with a light of 0.5 and an amount of
// 0.6 comes to 1.1 and is cut to 1. Alpha comes from the picture, since the bright pass writes 1
// there.
const char* kBloomAdd = R"(
uniform sampler2D _BloomTex;
uniform float _Amount;
void main() {
    vec4 t = texture(_MainTex, vUV);
    fragColor = vec4(clamp(t.rgb + texture(_BloomTex, vUV).rgb * _Amount, 0.0, 1.0), t.a);
}
)";

// Distance from the middle: 0 there, 1 at the corners.
const char* kEye = R"(
uniform float _Size;
uniform float _Smoothing;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec2 aspect = vec2(_MainTex_TexelSize.z / _MainTex_TexelSize.w, 1.0);
    float d = length((vUV - 0.5) * aspect) / length(0.5 * aspect);
    float dark = _Smoothing > 0.0 ? smoothstep(_Size - _Smoothing, _Size, d) : step(_Size, d);
    fragColor = vec4(t.rgb * (1.0 - dark), t.a);
}
)";

// Two layers of drops in cells that scroll down the screen, each column at its own pace; a cell holds
// a drop when its hash falls under the intensity. A drop bends the picture behind it and leaves a wet
// trail above itself.
const char* kLensRain = R"(
uniform float _Fade;
uniform float _Intensity;
uniform float _DirectionX;
uniform float _Size;
uniform float _Speed;
uniform float _Distortion;
uniform float _Storm;
uniform float _Time;
vec2 Drops(float layer, out float wet) {
    float aspect = _MainTex_TexelSize.z / _MainTex_TexelSize.w;
    vec2 p = vec2(vUV.x * aspect, vUV.y) * (5.0 + layer * 4.0) / _Size;
    p.x += p.y * _DirectionX;
    float r = Hash(vec2(floor(p.x), layer * 17.0));
    p.y += _Time * _Speed * (0.6 + r) + r * 7.0;
    vec2 cell = floor(p);
    vec2 f = fract(p) - 0.5;
    wet = 0.0;
    if (Hash(cell + layer * 3.1) >= _Intensity) return vec2(0.0);
    f.x += (Hash(cell + 9.7) - 0.5) * 0.5;
    vec2 q = f - vec2(0.0, -0.2);
    float drop = smoothstep(0.22, 0.12, length(q * vec2(1.0, 0.8)));
    float trail = smoothstep(0.05, 0.0, abs(f.x)) * step(-0.2, f.y) * (0.5 - f.y) * 0.6;
    wet = max(drop, trail);
    return q * drop * 2.0 + vec2(f.x, 0.0) * trail;
}
void main() {
    float wetNear, wetFar;
    vec2 bend = Drops(0.0, wetNear) + Drops(1.0, wetFar);
    float wet = max(wetNear, wetFar);
    vec4 plain = texture(_MainTex, vUV);
    vec3 rainy = texture(_MainTex, vUV + bend * _Distortion).rgb;
    rainy = mix(rainy, rainy * 0.8 + 0.15, wet * 0.6);
    if (_Storm > 0.5) rainy += pow(max(0.0, sin(_Time * 1.7) * sin(_Time * 3.1 + 1.3)), 12.0) * 0.6;
    fragColor = vec4(mix(plain.rgb, clamp(rainy, 0.0, 1.0), _Fade), plain.a);
}
)";

const char* kChromaticTv = R"(
uniform float _Intensity;
uniform float _Speed;
uniform float _Time;
void main() {
    vec2 o = vec2(_Intensity * 0.004 * (0.6 + 0.4 * sin(_Time * _Speed)), 0.0);
    vec4 g = texture(_MainTex, vUV);
    vec3 c = vec3(texture(_MainTex, vUV + o).r, g.g, texture(_MainTex, vUV - o).b);
    float scan = 0.92 + 0.08 * abs(sin(gl_FragCoord.y * 1.5708));
    float band = 1.0 + 0.08 * smoothstep(0.9, 1.0, sin(vUV.y * 6.0 - _Time * _Speed));
    fragColor = vec4(clamp(c * scan * band, 0.0, 1.0), g.a);
}
)";

// New grain 24 times a second of the effect's clock; stronger in the darks.
const char* kFilmGrain = R"(
uniform float _Intensity;
uniform float _Time;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float n = Hash(gl_FragCoord.xy + floor(_Time * 24.0) * vec2(37.0, 17.0)) - 0.5;
    fragColor = vec4(clamp(t.rgb + n * _Intensity * mix(1.2, 0.6, Luma(t.rgb)), 0.0, 1.0), t.a);
}
)";

// Four taps each way along _offsets, in texels of the source.
const char* kOutlineBlur = R"(
uniform vec4 _offsets;
void main() {
    vec2 o = _offsets.xy * _MainTex_TexelSize.xy;
    vec4 s = texture(_MainTex, vUV) * 0.4;
    s += (texture(_MainTex, vUV + o) + texture(_MainTex, vUV - o)) * 0.15;
    s += (texture(_MainTex, vUV + o * 2.0) + texture(_MainTex, vUV - o * 2.0)) * 0.1;
    s += (texture(_MainTex, vUV + o * 3.0) + texture(_MainTex, vUV - o * 3.0)) * 0.05;
    fragColor = s;
}
)";

// What the blur spread beyond the silhouette: a band around it.
const char* kOutlineBand = R"(
uniform sampler2D _BlurTex;
void main() {
    fragColor = clamp(texture(_BlurTex, vUV) - texture(_MainTex, vUV), 0.0, 1.0);
}
)";

// The band, strengthened so its soft edge still reads, lights the picture.
const char* kOutlineOver = R"(
uniform sampler2D _BlurTex;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec4 band = texture(_BlurTex, vUV);
    fragColor = vec4(clamp(t.rgb + band.rgb * 3.0, 0.0, 1.0), t.a);
}
)";

// The roles where the scenery's shadows cover them.
const char* kShadowOnRoleMask = R"(
uniform sampler2D _CullTex;
void main() {
    vec4 role = texture(_MainTex, vUV);
    fragColor = vec4(role.rgb, role.a * texture(_CullTex, vUV).a);
}
)";

// Halves the picture where _CullTex is fully opaque and leaves it alone where that is clear; at an
// alpha of 0.5, a channel of 0.8 becomes 0.6.
const char* kShadowOnRoleDarken = R"(
uniform sampler2D _CullTex;
void main() {
    vec4 t = texture(_MainTex, vUV);
    fragColor = vec4(t.rgb * (1.0 - texture(_CullTex, vUV).a * 0.5), t.a);
}
)";

// The place in the inner braces is the pass number, and places left out are null.
// Zeph/ShadowOnRole has passes 0 and 2 but none at 1, so its null must stay to keep the darkening
// at 2.
const FilterShader kShaders[] = {
    {kCopyShader, {kCopy, nullptr}},
    {"Engine/Filter/Grading", {kGrading, nullptr}},
    {"Engine/Filter/ColorAdjust", {kColorAdjust, nullptr}},
    {"Engine/Filter/Blur", {kBlur, nullptr}},
    {"Engine/Filter/Bloom", {kBloomBright, kBloomAdd}},
    {"Engine/Filter/Eye", {kEye, nullptr}},
    {"Engine/Filter/LensRain", {kLensRain, nullptr}},
    {"Engine/Filter/ChromaticTv", {kChromaticTv, nullptr}},
    {"Engine/Filter/FilmGrain", {kFilmGrain, nullptr}},
    {"Zeph/Outline", {kOutlineBlur, kOutlineBand, kOutlineOver}},
    {"Zeph/ShadowOnRole", {kShadowOnRoleMask, nullptr, kShadowOnRoleDarken}},
};

}  // namespace

// Compares names one by one and stops at the first match, so a name repeated in a later table is
// never reached. The sources have static storage, so the pointer stays valid and is not the
// caller's to free.
const char* FilterPassSource(std::string_view shader, int pass) {
    // Tested before the cast below, which would turn a negative pass into a huge index.
    if (pass < 0 || pass >= kFilterPasses) return nullptr;
    for (const std::span<const FilterShader> family : {
             std::span<const FilterShader>(kShaders),
             ScreenFilterShaders(),
             StyliseFilterShaders(),
         })
        for (const FilterShader& s : family)
            if (s.name == shader) return s.passes[static_cast<size_t>(pass)];
    return nullptr;
}

}  // namespace Engine
