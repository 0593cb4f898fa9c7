#pragma once
// The circle outline effect of the canvas text on the same object: copies of the text drawn under it in
// the effect colour, offset around an ellipse whose radii are the effect distance. The copies take the
// effect colour's alpha times the text's own, so a text faded out draws no outline either.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasOutline final : public Component {
public:
    static constexpr int kCopies = 8;

    // Template fields: effectColor, effectDistance (and the component's enabled flag).
    static const ClassInfo& StaticClass();

    const Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }

    // Where copy `index` (0 .. kCopies - 1) sits relative to the text.
    Vector2 CopyOffset(int index) const;

private:
    Color effectColor_ = Color::Black();
    Vector2 effectDistance_{1, 1};
};

}  // namespace Engine
