#pragma once
// A picture of the canvas toolkit: a texture, a picture asset or one drawn into by code or by a camera
// (setting one clears the others), in its colour and with its material's look, over its rectangle centred
// on the object. Its uv rectangle picks the part of the texture shown (all of it by default), stretched
// over the rectangle. Without a texture it is a rectangle of its colour. Headless it is kept, not drawn.

#include <memory>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"

namespace Engine {

class UIDrawSink;

class RawImage : public Component {
public:
    // Template fields: texture (a picture asset), color, width, height, uvRect, fillAmount.
    static const ClassInfo& StaticClass();

    const std::shared_ptr<const Texture2D>& DrawnTexture() const { return drawn_; }
    const std::shared_ptr<const RenderTexture>& RenderedTexture() const { return rendered_; }
    const std::shared_ptr<Texture>& PictureTexture() const { return picture_; }
    void SetTexture(std::shared_ptr<const Texture2D> drawn) {
        drawn_ = std::move(drawn);
        rendered_.reset();
        picture_.reset();
    }
    void SetTexture(std::shared_ptr<const RenderTexture> rendered) {
        rendered_ = std::move(rendered);
        drawn_.reset();
        picture_.reset();
    }
    // Pictures are never changed once loaded; the field is non-const only because template fields are.
    void SetTexture(std::shared_ptr<const Texture> picture) {
        picture_ = std::const_pointer_cast<Texture>(std::move(picture));
        drawn_.reset();
        rendered_.reset();
    }

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    Vector2 Size() const { return {width_, height_}; }
    // A new size is told to OnRectChanged, also on an inactive object.
    void SetSize(Vector2 size);

    // 0..1 across the texture, v down from its top edge, as a texture widget's: (0, 0, 1, 1) is all of it.
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

    // How much of the picture shows, filled from its bottom edge up: 1 all of it, 0 none. It cuts the
    // uv rectangle's part the same way.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount; }

    void Fill(UIDrawSink& sink) const;

    // Null: the plain look.
    std::shared_ptr<Material> material;

protected:
    // For pictures that follow their rectangle, such as a slider's fill.
    virtual void OnRectChanged() {}

private:
    std::shared_ptr<const Texture2D> drawn_;
    std::shared_ptr<const RenderTexture> rendered_;
    std::shared_ptr<Texture> picture_;
    Color color_ = Color::White();
    float width_ = 100;
    float height_ = 100;
    Rect uvRect_{0, 0, 1, 1};
    float fillAmount_ = 1;
};

}  // namespace Engine
