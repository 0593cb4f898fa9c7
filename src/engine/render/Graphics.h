#pragma once
// Drawing outside the frame's own pass: a camera drawn by hand, and a texture drawn through a material's
// shader pass into a render texture or into the frame. The drawing side behind it is the backend's; where
// nothing is drawn (headless) every call does nothing.

#include <string>
#include <string_view>

namespace Engine {

class Camera;
class Material;
class RenderTexture;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Draws the camera now, through its image effects, into its target texture (or the screen). With a
    // replacement shader every renderer is drawn with that shader instead of its own material; with a
    // tag, only the renderers of objects with that tag.
    virtual void RenderCamera(Camera& camera, std::string_view replacementShader, std::string_view tag) = 0;
    // `destination` null: the frame the running image effect writes (the screen or its camera's target).
    virtual void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                      int pass) = 0;
    // Whether blits can draw through the named shader.
    virtual bool ShaderSupported(std::string_view shader) const = 0;
};

namespace Graphics {

// The source as the shader's "_MainTex" (with "_MainTex_TexelSize": 1/width, 1/height, width, height),
// the material's named floats, vectors, colours and textures as the uniforms of those names. Without a
// material the source is copied as it is; an unknown shader or pass draws nothing.
void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material = nullptr,
          int pass = 0);

}  // namespace Graphics

// The running backend's drawing side, or null.
RenderDevice* CurrentRenderDevice();

}  // namespace Engine
