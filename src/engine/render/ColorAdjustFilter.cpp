/*
 * Turns the chosen preset into three colour-matrix rows and lets the shader apply them, blended by
 * fade.
 */
#include "engine/render/ColorAdjustFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

namespace {

// Rows of a colour matrix: out.rgb = (row · (r, g, b)) + row.w.
struct Preset {
    Vector4 red, green, blue;
};

// A value other than BlueMoon gets the identity rows, which leave colours as they are. BlueMoon's
// rows turn black into (0, 0.02, 0.10) and white into (0.70, 0.87, 1.40), before any limiting.
Preset PresetOf(ColorAdjustPreset preset) {
    if (preset == ColorAdjustPreset::BlueMoon)
        return {{0.25f, 0.35f, 0.10f, 0.0f}, {0.25f, 0.45f, 0.15f, 0.02f}, {0.30f, 0.55f, 0.45f, 0.10f}};
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
}

}  // namespace

void ColorAdjustFilter::KeepInRange() {
    Clamp("fade", fade, 0, 1);
}

void ColorAdjustFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    const Preset rows = PresetOf(preset);
    material_.SetVector("_Red", rows.red);
    material_.SetVector("_Green", rows.green);
    material_.SetVector("_Blue", rows.blue);
    material_.SetFloat("_Fade", fade);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
