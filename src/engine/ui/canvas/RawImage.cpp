/*
 * Draws a rectangle centred on the object's origin, filled from its bottom edge up, and tells
 * subclasses when its size changes. At most one of the three texture sources is set by the
 * setters, and drawing picks the sink call that matches it.
 */
#include "engine/ui/canvas/RawImage.h"

#include <algorithm>

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIDrawSink.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& RawImage::StaticClass() {
    static const auto info = ComponentClass<RawImage>("RawImage")
                                 .Field<&RawImage::picture_>("texture")
                                 .Field<&RawImage::color_>("color")
                                 .Field<&RawImage::width_>("width")
                                 .Field<&RawImage::height_>("height")
                                 .Field<&RawImage::uvRect_>("uvRect")
                                 .Field<&RawImage::fillAmount_>("fillAmount")
                                 .Build();
    return *info;
}

// Setting the same size again returns early, so OnRectChanged runs only for a real change and
// already sees the new width and height.
void RawImage::SetSize(Vector2 size) {
    if (size.x == width_ && size.y == height_) return;
    width_ = size.x;
    height_ = size.y;
    OnRectChanged();
}

void RawImage::Fill(UIDrawSink& sink) const {
    const float fill = std::clamp(fillAmount_, 0.0f, 1.0f);
    if (width_ <= 0 || height_ <= 0 || fill <= 0) return;
    const Vector2 half{width_ * 0.5f, height_ * 0.5f};
    // Canvas y runs up while v runs down, so the quad loses its top as v starts lower. At height
    // 100 and fill 0.25 the quad spans y -50 to -25 and a full uv rectangle shows v 0.75 to 1.
    const Vector2 top{half.x, -half.y + height_ * fill};
    // The filled lower share of the rectangle shows the same lower share of the uv rectangle, unsqueezed.
    const Rect shown{uvRect_.x, uvRect_.y + uvRect_.height * (1 - fill), uvRect_.width,
                     uvRect_.height * fill};
    if (rendered_)
        sink.RenderedQuad(rendered_, -half, top, shown, color_);
    else if (drawn_)
        sink.DrawnQuad(drawn_, -half, top, shown, color_);
    else
        sink.Quad(picture_, -half, top, shown, color_);
}

}  // namespace Engine
