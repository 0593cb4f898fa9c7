#pragma once
// The GLSL of the quad look that lays a picture's shapes on the ground as their cast shadows: a function
// vec4 CastShadow(sampler2D tex, vec2 uv, vec4 color) giving the shadow at a fragment.

namespace Engine {

const char* CastShadowSource();

}  // namespace Engine
