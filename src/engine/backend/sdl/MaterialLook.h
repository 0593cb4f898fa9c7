#pragma once
// The looks the game names by shader, read off a material: a lighting picture multiplied in
// ("_ColorTex"), grey ("_ColorX" tints it) and a colour change ("_Sat", "_Val" scale saturation and
// value); in both of the last two "_Alpha" raises the picture's alpha (unset: 0, no change). Silhouettes:
// flat white ("Zeph/Silhouette"), or the shape of "_RoleTex" in the colour ("Zeph/RoleShadow"). The
// picture's shapes as the shadows they cast on the ground ("Zeph/Wind/transshape"). Any other shader, or
// none, draws plain.

#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/render/Material.h"

namespace Engine {

// `state` with the look of `material` (null: unchanged).
QuadState WithLook(QuadState state, const Material* material, GlTextures& textures);

}  // namespace Engine
