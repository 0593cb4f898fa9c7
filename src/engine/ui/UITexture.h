#pragma once
// A widget showing a whole texture, or the part of it its uv rectangle picks (0..1, v down from the top).
// The texture is a loaded picture or one drawn into by code; setting one clears the other.

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

class UITexture final : public UIWidget {
public:
    // Template fields: the widget's, and texture, uvRect.
    static const ClassInfo& StaticClass();

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Textures are never changed once loaded; the field is non-const only because template fields are.
    void SetTexture(std::shared_ptr<const Texture> texture) {
        texture_ = std::const_pointer_cast<Texture>(std::move(texture));
        drawn_.reset();
    }
    const std::shared_ptr<const Texture2D>& GetDrawnTexture() const { return drawn_; }
    void SetTexture(std::shared_ptr<const Texture2D> drawn) {
        drawn_ = std::move(drawn);
        texture_.reset();
    }
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }
    // The widget takes the texture's size.
    void MakePixelPerfect();

    void Fill(UIDrawSink& sink) const override;

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Texture2D> drawn_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
