/*
 * Chooses a quad's look from the exact name of the material's shader and copies that look's
 * parameters into the state. The state is passed by value, so fields a branch does not set keep
 * what the caller gave. Looks with a second picture fetch it through the texture cache, which may
 * decode and upload it on the spot and so change GL's bound texture.
 */
#include "engine/backend/sdl/MaterialLook.h"

#include <string_view>

namespace Engine {

namespace {

// An unset parameter leaves the picture as it is rather than taking the material's zero.
float FloatOr(const Material& m, std::string_view name, float fallback) {
    return m.HasProperty(name) ? m.GetFloat(name) : fallback;
}

}  // namespace

QuadState WithLook(QuadState state, const Material* material, GlTextures& textures) {
    if (!material) return state;
    const std::string& shader = material->Shader();
    if (shader == "Zeph/ImgMultiply" || shader == "Rig/Skeleton Color") {
        state.look = QuadLook::Multiply;
        state.lookTexture = textures.Get(material->GetTexture("_ColorTex"));
    } else if (shader == "UI/Standard/Color") {
        state.look = QuadLook::Grey;
        state.lookColor = material->HasProperty("_ColorX") ? material->GetColor("_ColorX") : Color::White();
        state.alphaLift = material->GetFloat("_Alpha");
    } else if (shader == "UI/Standard/ColorChange") {
        state.look = QuadLook::ColorChange;
        // Both are scales, so unset means 1; "_Alpha" is added, so its unset 0 already changes
        // nothing.
        state.saturation = FloatOr(*material, "_Sat", 1);
        state.value = FloatOr(*material, "_Val", 1);
        state.alphaLift = material->GetFloat("_Alpha");
    } else if (shader == "Zeph/Silhouette") {
        state.look = QuadLook::Silhouette;
        state.amount = 0;
    } else if (shader == "Zeph/RoleShadow") {
        // The role's picture gives the shape; the shadow sprite's colour gives the tint.
        state.look = QuadLook::Silhouette;
        state.amount = 1;
        state.lookTexture = textures.Get(material->GetTexture("_RoleTex"));
    } else if (shader == "Zeph/Wind/transshape") {
        state.look = QuadLook::CastShadow;
    }
    return state;
}

}  // namespace Engine
