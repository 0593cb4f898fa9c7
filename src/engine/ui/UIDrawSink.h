#pragma once
// Where a widget puts what it draws this frame: rectangles and glyphs in its own object's space, which
// the sink places in the root's space and tints with the panel's alpha, each with the widget's material.

#include <memory>
#include <utility>

#include "engine/ui/DrawList.h"
#include "engine/ui/UIAffine.h"

namespace Engine {

class UIDrawSink {
public:
    UIDrawSink(DrawList& list, const UIAffine& pose, float panelAlpha, std::shared_ptr<const Material> material)
        : list_(list), pose_(pose), alpha_(panelAlpha), material_(std::move(material)) {}

    const UIAffine& Pose() const { return pose_; }

    void Quad(const std::shared_ptr<const Texture>& texture, Vector2 min, Vector2 max, const Rect& uv, const Color& color);
    void DrawnQuad(const std::shared_ptr<const Texture2D>& drawn, Vector2 min, Vector2 max, const Rect& uv,
                   const Color& color);

    void RenderedQuad(const std::shared_ptr<const RenderTexture>& rendered, Vector2 min, Vector2 max,
                      const Rect& uv, const Color& color);

    void BeginGlyphs(const std::shared_ptr<const Font>& font, int fontSize, bool bold, UILabelEffect effect,
                     const Color& effectColor, Vector2 effectDistance);
    void Glyph(char32_t code, Vector2 min, Vector2 max, const Color& color);

private:
    Color Tinted(Color c) const {
        c.a *= alpha_;
        return c;
    }

    DrawList& list_;
    const UIAffine& pose_;
    float alpha_;
    std::shared_ptr<const Material> material_;
};

}  // namespace Engine
