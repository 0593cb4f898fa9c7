/*
 * Passes the glitch settings and the effect's clock to the shader, which makes the broken picture
 * in one blit.
 */
#include "engine/render/BlockGlitchFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void BlockGlitchFilter::KeepInRange() {
    Clamp("amount", amount, 0, 1);
    // The lower limit is above zero, so the shader never gets a block of no size.
    Clamp("blockSize", blockSize, kMinBlockSize, kMaxBlockSize);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void BlockGlitchFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_BlockSize", blockSize);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
