/*
 * Compiles the shader programs that draw quads, all from one vertex and one fragment source.
 * BuildOne picks the variant by putting #define lines in front of both sources, then looks up the
 * uniform locations and fixes the sampler units. Build repeats this for each look, unclipped and
 * clipped, and files the results where QuadPrograms::For finds them. In the fragment shader the
 * look makes a colour first, and the clip then discards or fades it.
 */
#include "engine/backend/sdl/QuadPrograms.h"

#include <string>

#include "engine/backend/sdl/CastShadowLook.h"

namespace Engine {

namespace {

// The clip needs the corner's own position; a quad outside a clip carries no more than it draws with.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec4 uScaleOffset;
out vec2 vUV;
out vec4 vColor;
#ifdef CLIPPED
out vec2 vPos;
#endif
void main() {
#ifdef CLIPPED
    vPos = aPos;
#endif
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos * uScaleOffset.xy + uScaleOffset.zw, 0.0, 1.0);
}
)";

// LOOK is the QuadLook's number; TEXTURE_ONLY leaves out the look, the colour and the clip.
const char* kFragment = R"(
in vec2 vUV;
in vec4 vColor;
#ifdef CLIPPED
in vec2 vPos;
uniform vec4 uClip;
uniform vec2 uSoft;
#endif
uniform sampler2D uTex;
out vec4 fragColor;
#if LOOK == 1
uniform float uAmount;
#elif LOOK == 2 || LOOK == 6
uniform sampler2D uLookTex;
#endif
#if LOOK == 6
uniform float uAmount;
#elif LOOK == 3
uniform vec4 uLookColor;
uniform float uAlpha;
#elif LOOK == 4
uniform vec2 uShift;
uniform float uAlpha;
vec3 ToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}
vec3 ToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}
#elif LOOK == 5
uniform float uAmount;
uniform float uCell;
// Each lamp is lit by the frame's pixel at its centre; its last row is the dark line between rows of
// lamps and its last column the fainter gap between columns.
vec3 Led() {
    ivec2 last = textureSize(uTex, 0) - 1;
    vec2 pixel = floor(gl_FragCoord.xy);
    vec3 own = texelFetch(uTex, clamp(ivec2(pixel), ivec2(0), last), 0).rgb;
    if (uCell < 2.0) return own;
    vec2 lamp = floor(pixel / uCell) * uCell;
    vec3 lit = texelFetch(uTex, clamp(ivec2(lamp + floor(uCell * 0.5)), ivec2(0), last), 0).rgb;
    vec2 within = pixel - lamp;
    float gap = (within.y >= uCell - 1.0 ? 0.35 : 1.0) * (within.x >= uCell - 1.0 ? 0.7 : 1.0);
    return mix(own, lit * gap, clamp(uAmount, 0.0, 1.0));
}
#endif
void main() {
    vec4 t = texture(uTex, vUV);
#if defined(TEXTURE_ONLY)
    fragColor = t;
#else
#if LOOK == 1
    vec4 c = vec4(vColor.rgb, (uAmount > 0.0 && t.r <= uAmount) ? vColor.a : 0.0);
#elif LOOK == 2
    vec4 c = t * texture(uLookTex, vUV) * vColor;
#elif LOOK == 3
    vec4 c = vec4(vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114))), clamp(t.a + uAlpha, 0.0, 1.0)) * uLookColor * vColor;
#elif LOOK == 4
    vec3 hsv = ToHsv(t.rgb);
    hsv.yz = clamp(hsv.yz * uShift, 0.0, 1.0);
    vec4 c = vec4(ToRgb(hsv), clamp(t.a + uAlpha, 0.0, 1.0)) * vColor;
#elif LOOK == 5
    vec4 c = vec4(Led(), 1.0) * vColor;
#elif LOOK == 6
    vec4 c = vec4(mix(vec3(1.0), vColor.rgb, uAmount), t.a * texture(uLookTex, vUV).a * vColor.a);
#elif LOOK == 7
    vec4 c = CastShadow(uTex, vUV, vColor);
#else
    vec4 c = t * vColor;
#endif
#ifdef CLIPPED
    vec2 inside = min(vPos - uClip.xy, uClip.zw - vPos);
    if (inside.x < 0.0 || inside.y < 0.0) discard;
    vec2 fade = vec2(uSoft.x > 0.0 ? clamp(inside.x / uSoft.x, 0.0, 1.0) : 1.0,
                     uSoft.y > 0.0 ? clamp(inside.y / uSoft.y, 0.0, 1.0) : 1.0);
    c.a *= fade.x * fade.y;
#endif
    fragColor = c;
#endif
}
)";

// The two shaders share one header so that they agree on CLIPPED: the vertex shader writes vPos
// exactly when the fragment shader reads it.
Result<QuadPrograms::Program> BuildOne(DrawPrograms kind, QuadLook look, bool clipped) {
    // GLSL wants #version before anything else, so it opens the header. LOOK carries the enum's
    // number, which the #if tests in the fragment source spell out by hand; renumbering QuadLook
    // means changing them too. Tinted, 0, has no test and falls to the last #else.
    std::string header = "#version 330 core\n#define LOOK " + std::to_string(static_cast<int>(look)) + "\n";
    // TextureOnly takes precedence over the clip, so its clipped and unclipped programs come out
    // the same.
    if (kind == DrawPrograms::TextureOnly)
        header += "#define TEXTURE_ONLY\n";
    else if (clipped)
        header += "#define CLIPPED\n";
    // The cast shadow's function goes before the fragment's main, which calls it.
    const std::string fragment = look == QuadLook::CastShadow && kind != DrawPrograms::TextureOnly
                                     ? std::string(CastShadowSource()) + kFragment
                                     : std::string(kFragment);
    auto gl = GlProgram::Build((header + kVertex).c_str(), (header + fragment).c_str());
    if (!gl) return Error{gl.error()};
    // The locations start at zero and are all filled in below.
    QuadPrograms::Program p{std::move(gl.value()), 0, 0, 0, 0, 0, 0, 0, 0};
    // glUniform1i writes to the program in use, so this must come before the sampler units are
    // set.
    p.gl->Use();
    p.scaleOffset = p.gl->Uniform("uScaleOffset");
    p.clip = p.gl->Uniform("uClip");
    // Width of the fade inside each clip edge. With a softness of 10, a fragment 4 units inside
    // the nearest side keeps 0.4 of its alpha; a softness of 0 gives a hard edge.
    p.soft = p.gl->Uniform("uSoft");
    // For Wipe, 0.5 shows the colour where the texture's red is at most 0.5, while 0 shows
    // nothing, even where red is 0. Led and Silhouette use it as a blend factor.
    p.amount = p.gl->Uniform("uAmount");
    p.lookColor = p.gl->Uniform("uLookColor");
    // Scales saturation and value, in that order; both products are clamped to 0 to 1, and hue is
    // left alone.
    p.shift = p.gl->Uniform("uShift");
    p.alpha = p.gl->Uniform("uAlpha");
    // Below 2 the Led look returns the frame unchanged. With a cell of 4, pixel column 10 belongs
    // to the lamp starting at 8 and takes its light from column 10; column 11 is the lamp's last
    // and is dimmed to 0.7.
    p.cell = p.gl->Uniform("uCell");
    // Sampler units are kept by the program, so setting them once here is enough and drawing only
    // has to bind textures to those units.
    glUniform1i(p.gl->Uniform("uTex"), QuadPrograms::kTextureUnit);
    glUniform1i(p.gl->Uniform("uLookTex"), QuadPrograms::kLookTextureUnit);
    return p;
}

}  // namespace

// One failed variant fails the whole build, and the programs already made are released with the
// local object.
Result<QuadPrograms> QuadPrograms::Build(DrawPrograms kind) {
    QuadPrograms programs;
    for (int look = 0; look < kQuadLooks; ++look)
        for (bool clipped : {false, true}) {
            auto built = BuildOne(kind, static_cast<QuadLook>(look), clipped);
            if (!built) return Error{built.error()};
            // Must match the index in QuadPrograms::For: Grey, 3, goes to slot 6 unclipped and 7
            // clipped.
            programs.programs_[static_cast<size_t>(look) * 2 + (clipped ? 1 : 0)] = std::move(built.value());
        }
    return programs;
}

}  // namespace Engine
