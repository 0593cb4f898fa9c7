/*
 * Looks the drawing side up through the runtime on each call and keeps no pointer to it; without a
 * runtime or a device the blit is dropped.
 */
#include "engine/render/Graphics.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

RenderDevice* CurrentRenderDevice() {
    Runtime* runtime = Runtime::TryGet();
    return runtime ? runtime->GetPlatform().Rendering() : nullptr;
}

void Graphics::Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                    int pass) {
    if (RenderDevice* device = CurrentRenderDevice()) device->Blit(source, destination, material, pass);
}

}  // namespace Engine
