#include "engine/backend/sdl/FilterShaders.h"

namespace Engine {

namespace {

// Flat bands per channel; ink where a Sobel step of any channel (1 for black beside white) passes _Edge.
const char* kCelShading = R"(
uniform float _Levels;
uniform float _Edge;
vec3 C(vec2 o) { return texture(_MainTex, vUV + o * _MainTex_TexelSize.xy).rgb; }
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec3 gx = C(vec2(1.0, 1.0)) + 2.0 * C(vec2(1.0, 0.0)) + C(vec2(1.0, -1.0)) -
              C(vec2(-1.0, 1.0)) - 2.0 * C(vec2(-1.0, 0.0)) - C(vec2(-1.0, -1.0));
    vec3 gy = C(vec2(-1.0, 1.0)) + 2.0 * C(vec2(0.0, 1.0)) + C(vec2(1.0, 1.0)) -
              C(vec2(-1.0, -1.0)) - 2.0 * C(vec2(0.0, -1.0)) - C(vec2(1.0, -1.0));
    vec3 g = sqrt(gx * gx + gy * gy) * 0.25;
    float ink = step(_Edge, max(g.r, max(g.g, g.b)));
    vec3 c = min(floor(t.rgb * _Levels) / (_Levels - 1.0), 1.0);
    fragColor = vec4(c * (1.0 - ink), t.a);
}
)";

// _Spot: centre x, y (0..1), radius and rim width in picture heights.
const char* kSpotLight = R"(
uniform vec4 _Spot;
uniform float _Darkness;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float aspect = _MainTex_TexelSize.z / _MainTex_TexelSize.w;
    float d = length((vUV - _Spot.xy) * vec2(aspect, 1.0));
    float light = 1.0 - smoothstep(_Spot.z, _Spot.z + max(_Spot.w, 1e-4), d);
    fragColor = vec4(t.rgb * mix(1.0 - _Darkness, 1.0, light), t.a);
}
)";

// Twelve rows, each cut into one to four strips anew every tick; a torn strip jumps sideways (wrapping
// round) with its red and blue pulled apart.
const char* kGlitch = R"(
uniform float _Amount;
uniform float _Shift;
uniform float _Speed;
uniform float _Time;
void main() {
    float tick = floor(_Time * _Speed);
    float row = floor(vUV.y * 12.0);
    float cuts = floor(Hash(vec2(row, tick)) * 4.0) + 1.0;
    float strip = row * 4.0 + floor(fract(vUV.y * 12.0) * cuts);
    float torn = Hash(vec2(strip + 0.5, tick + 0.5)) < _Amount ? 1.0 : 0.0;
    float shift = (Hash(vec2(tick + 0.25, strip)) * 2.0 - 1.0) * _Shift * torn;
    vec2 uv = vec2(fract(vUV.x + shift), vUV.y);
    vec2 apart = vec2(0.001 + 0.01 * torn, 0.0);
    vec4 g = texture(_MainTex, uv);
    vec3 c = vec3(texture(_MainTex, uv + apart).r, g.g, texture(_MainTex, uv - apart).b);
    // A torn strip also shows on a flat part of the picture.
    fragColor = vec4(clamp(c + torn * 0.08, 0.0, 1.0), g.a);
}
)";

// A struck block shows the picture a few whole blocks away, its channels turned round or inverted.
const char* kBlockGlitch = R"(
uniform float _Amount;
uniform float _BlockSize;
uniform float _Speed;
uniform float _Time;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float aspect = _MainTex_TexelSize.z / _MainTex_TexelSize.w;
    vec2 block = floor(vec2(vUV.x * aspect, vUV.y) / _BlockSize);
    float tick = floor(_Time * _Speed);
    if (Hash(block + tick * vec2(7.1, 3.7)) >= _Amount) {
        fragColor = t;
        return;
    }
    vec2 jump = floor((vec2(Hash(block + tick + 1.3), Hash(block - tick + 4.7)) - 0.5) * 8.0);
    vec3 c = texture(_MainTex, fract(vUV + jump * _BlockSize * vec2(1.0 / aspect, 1.0))).rgb;
    float kind = Hash(block * 1.7 + tick + 0.5);
    c = kind < 0.4 ? c.gbr : kind < 0.8 ? c.brg : 1.0 - c;
    fragColor = vec4(c, t.a);
}
)";

// The blurred light's brightness, in the glow's colour.
const char* kColorGlow = R"(
uniform sampler2D _GlowTex;
uniform vec4 _GlowColor;
uniform float _Intensity;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec3 glow = texture(_GlowTex, vUV).rgb;
    float l = max(glow.r, max(glow.g, glow.b));
    fragColor = vec4(clamp(t.rgb + l * _GlowColor.rgb * _Intensity, 0.0, 1.0), t.a);
}
)";

// Grey on a rounded tube: a rounded rectangle whose corners are black, darker towards its rim; scan lines
// two pixels high; snow and flicker 24 times a second.
const char* kTv50s = R"(
uniform float _ScanLines;
uniform float _Noise;
uniform float _Flicker;
uniform float _Time;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float frame = floor(_Time * 24.0);
    float grey = Luma(t.rgb) + (Hash(gl_FragCoord.xy + frame * vec2(37.0, 17.0)) - 0.5) * _Noise;
    grey *= 1.0 - _Flicker * Hash(vec2(frame, 3.0));
    grey *= 1.0 - _ScanLines * mod(floor(gl_FragCoord.y * 0.5), 2.0);
    vec2 q = abs(vUV - 0.5) * 2.0;
    float rim = length(max(q - 0.7, 0.0)) - 0.3;
    grey *= (1.0 - smoothstep(-0.04, 0.0, rim)) * (1.0 - 0.15 * dot(q, q));
    fragColor = vec4(vec3(clamp(grey, 0.0, 1.0)), t.a);
}
)";

// The colour smears rightwards over a sharp brightness; every third column is the tube's red, green or
// blue stripe; odd rows are scan lines; a band of light rolls up.
const char* kTv80s = R"(
uniform float _Bleed;
uniform float _Mask;
uniform float _ScanLines;
uniform float _Speed;
uniform float _Time;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec2 d = vec2(_MainTex_TexelSize.x * _Bleed, 0.0);
    vec3 smear = t.rgb * 0.5 + texture(_MainTex, vUV - d).rgb * 0.3 + texture(_MainTex, vUV - 2.0 * d).rgb * 0.2;
    vec3 c = Luma(t.rgb) + (smear - Luma(smear));
    c = mix(vec3(Luma(c)), c, 1.2);
    int column = int(gl_FragCoord.x) % 3;
    vec3 stripe = vec3(column == 0 ? 1.0 : 0.0, column == 1 ? 1.0 : 0.0, column == 2 ? 1.0 : 0.0);
    c *= 1.0 - _Mask * (1.0 - stripe);
    c *= 1.0 - _ScanLines * mod(floor(gl_FragCoord.y), 2.0);
    c *= 1.0 + 0.12 * smoothstep(0.8, 1.0, sin(vUV.y * 4.0 - _Time * _Speed));
    fragColor = vec4(clamp(c, 0.0, 1.0), t.a);
}
)";

// Snow over the picture under dark bars that roll down.
const char* kTvNoise = R"(
uniform float _Amount;
uniform float _Speed;
uniform float _Time;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float snow = Hash(gl_FragCoord.xy + floor(_Time * _Speed) * vec2(53.0, 29.0));
    float bars = 0.8 + 0.2 * sin(vUV.y * 9.0 + _Time * 3.0);
    fragColor = vec4(clamp(mix(t.rgb, vec3(snow), _Amount) * bars, 0.0, 1.0), t.a);
}
)";

const FilterShader kShaders[] = {
    {"Engine/Filter/CelShading", {kCelShading, nullptr}},
    {"Engine/Filter/SpotLight", {kSpotLight, nullptr}},
    {"Engine/Filter/Glitch", {kGlitch, nullptr}},
    {"Engine/Filter/BlockGlitch", {kBlockGlitch, nullptr}},
    {"Engine/Filter/ColorGlow", {kColorGlow, nullptr}},
    {"Engine/Filter/Tv50s", {kTv50s, nullptr}},
    {"Engine/Filter/Tv80s", {kTv80s, nullptr}},
    {"Engine/Filter/TvNoise", {kTvNoise, nullptr}},
};

}  // namespace

std::span<const FilterShader> StyliseFilterShaders() {
    return kShaders;
}

}  // namespace Engine
