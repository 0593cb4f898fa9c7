#include "engine/backend/sdl/CastShadowLook.h"

namespace Engine {

// The shadows that a light low behind the shapes lays on the ground towards the viewer: every shape (the
// texture's alpha) is mirrored down about its own lowest row, squashed to kSquash of its height and
// leaned right by kLean of the way down, in the colour (the colour's alpha is the shadow's strength).
// A fragment looks for the shape whose shadow it is by stepping up its screen column, leaning back left
// as it goes; where it first meets a shape it refines the meeting point, and if that is the shape's
// bottom edge (clear just below), the fragment takes the shape's alpha as high above that foot as the
// fragment lies below it, divided by the squash. Meeting a shape's side instead casts nothing, and
// fragments on a shape stay clear: the shadow lies on the ground, never over what casts it. Up and right
// are the screen's, read from the picture's own coordinates, so any upright image works, whichever way
// its rows are stored; the lean is measured in the picture's own proportions.
const char* CastShadowSource() {
    return R"(
const float kSquash = 0.35;
const float kLean = 0.6;
const float kReach = 0.12;  // the longest shadow, a share of the picture's height
const int kSteps = 24;
float Covered(sampler2D tex, vec2 at) {
    return step(0.5, textureLod(tex, at, 0.0).a);
}
vec4 CastShadow(sampler2D tex, vec2 uv, vec4 color) {
    vec2 up = vec2(0.0, sign(dFdy(uv).y));
    vec2 size = vec2(textureSize(tex, 0));
    vec2 back = vec2(-sign(dFdx(uv).x) * kLean * size.y / size.x, 0.0);
    if (up.y == 0.0 || back.x == 0.0 || Covered(tex, uv) > 0.0) return vec4(0.0);
    vec2 dir = up + back;
    float stepLength = kReach / float(kSteps);
    float hit = -1.0;
    for (int i = 1; i <= kSteps; ++i) {
        if (Covered(tex, uv + dir * (float(i) * stepLength)) > 0.0) {
            hit = float(i) * stepLength;
            break;
        }
    }
    if (hit < 0.0) return vec4(0.0);
    float clear = hit - stepLength;
    for (int i = 0; i < 4; ++i) {
        float mid = (clear + hit) * 0.5;
        if (Covered(tex, uv + dir * mid) > 0.0) hit = mid; else clear = mid;
    }
    vec2 foot = uv + dir * hit;
    if (Covered(tex, foot - up * (1.5 / size.y)) > 0.0) return vec4(0.0);
    float shape = textureLod(tex, foot + up * (hit / kSquash), 0.0).a;
    return vec4(color.rgb, color.a * shape);
}
)";
}

}  // namespace Engine
