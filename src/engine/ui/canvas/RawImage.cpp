#include "engine/ui/canvas/RawImage.h"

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
                                 .Build();
    return *info;
}

void RawImage::Fill(UIDrawSink& sink) const {
    if (width_ <= 0 || height_ <= 0) return;
    const Vector2 half{width_ * 0.5f, height_ * 0.5f};
    const Rect whole{0, 0, 1, 1};
    if (rendered_)
        sink.RenderedQuad(rendered_, -half, half, whole, color_);
    else if (drawn_)
        sink.DrawnQuad(drawn_, -half, half, whole, color_);
    else
        sink.Quad(picture_, -half, half, whole, color_);
}

}  // namespace Engine
