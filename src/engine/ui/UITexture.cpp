/*
 * Draws one quad over the widget's rectangle from whichever of two texture kinds is held. Both
 * methods test the two pointers separately, and since each setter clears the other pointer, at
 * most one test succeeds after a setter has run.
 */
#include "engine/ui/UITexture.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIDrawSink.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& UITexture::StaticClass() {
    static const auto info = ComponentClass<UITexture>("UITexture")
                                 .Base<UIWidget>()
                                 .Field<&UITexture::texture_>("texture")
                                 .Field<&UITexture::uvRect_>("uvRect")
                                 .Build();
    return *info;
}

void UITexture::MakePixelPerfect() {
    // Takes the whole texture's size whatever uvRect_ picks: a 256 by 128 texture gives 256 by 128
    // even when half of it is shown.
    if (texture_) SetDimensions(texture_->Width(), texture_->Height());
    if (drawn_) SetDimensions(drawn_->Width(), drawn_->Height());
}

void UITexture::Fill(UIDrawSink& sink) const {
    const Rect r = LocalRect();
    if (texture_) sink.Quad(texture_, {r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}, uvRect_, GetColor());
    if (drawn_) sink.DrawnQuad(drawn_, {r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}, uvRect_, GetColor());
}

}  // namespace Engine
