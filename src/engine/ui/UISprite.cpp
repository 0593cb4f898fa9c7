/*
 * Looks a sprite up by name in an atlas and draws it as one quad or as up to nine. Resolve does
 * the lookup and keeps the result, and Refresh calls it during layout. Fill is const and draws
 * whatever sprite the last Resolve found, so after a change of atlas or name Refresh has to run
 * before Fill.
 */
#include "engine/ui/UISprite.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIDrawSink.h"

namespace Engine {

const ClassInfo& UISprite::StaticClass() {
    static const auto info = ComponentClass<UISprite>("UISprite")
                                 .Base<UIWidget>()
                                 .Field<&UISprite::atlas_>("atlas")
                                 .Field<&UISprite::spriteName_>("spriteName")
                                 .Field<&UISprite::type_>("type")
                                 .Field<&UISprite::flip_>("flip")
                                 .Field<&UISprite::fillCenter_>("fillCenter")
                                 .Build();
    return *info;
}

void UISprite::Resolve() {
    // Comparing with the atlas and name of the last lookup keeps a missing sprite from being
    // searched for and logged on every layout pass.
    if (resolvedAtlas_ == atlas_.get() && resolvedName_ == spriteName_) return;
    resolvedAtlas_ = atlas_.get();
    resolvedName_ = spriteName_;
    sprite_ = atlas_ ? atlas_->Sprite(spriteName_) : nullptr;
    // An empty name counts as no sprite chosen and is not logged.
    if (atlas_ && !sprite_ && !spriteName_.empty())
        Log::Warning("Sprite '" + spriteName_ + "' of '" + GetSceneObject().Name() + "' is not in atlas " + atlas_->Path());
}

const UISpriteData* UISprite::GetSprite() {
    Resolve();
    return sprite_;
}

void UISprite::MakePixelPerfect() {
    // Leaves the size alone when no sprite is found.
    if (const UISpriteData* s = GetSprite()) SetDimensions(s->width, s->height);
}

void UISprite::Refresh(FontCache&) { Resolve(); }

void UISprite::Fill(UIDrawSink& sink) const {
    if (!sprite_ || !atlas_) return;
    const auto& texture = atlas_->GetTexture();
    if (!texture) return;
    const UISpriteData& s = *sprite_;
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const Rect r = LocalRect();
    const bool flipX = flip_ == UIFlip::Horizontally || flip_ == UIFlip::Both;
    const bool flipY = flip_ == UIFlip::Vertically || flip_ == UIFlip::Both;
    // Columns and rows of the slices: outer edges, then the border lines (squeezed when the widget is
    // smaller than the borders), in the widget and on the texture.
    float xs[4] = {r.XMin(), r.XMin(), r.XMax(), r.XMax()};
    float ys[4] = {r.YMin(), r.YMin(), r.YMax(), r.YMax()};
    float us[4] = {float(s.x), float(s.x), float(s.x + s.width), float(s.x + s.width)};
    // Widget y grows upwards while texture v grows downwards, so index 0 is the bottom edge in
    // both ys and vs.
    float vs[4] = {float(s.y + s.height), float(s.y + s.height), float(s.y), float(s.y)};  // from the bottom row up
    const bool sliced = type_ == UISpriteType::Sliced;
    if (sliced) {
        // Shrinks both borders by one factor when they don't fit: borders of 20 and 20 in a width
        // of 30 give 30 / 40 = 0.75, so each takes 15 and the middle column vanishes. The test for
        // a positive sum keeps the division valid.
        const auto squeeze = [](float low, float high, float size) { return low + high > size && low + high > 0 ? size / (low + high) : 1.0f; };
        const float kx = squeeze(float(s.borderLeft), float(s.borderRight), r.width);
        const float ky = squeeze(float(s.borderBottom), float(s.borderTop), r.height);
        // When mirrored, the sprite's right border is shown on the left, so its width is used
        // here. The swaps of us and vs below bring the matching texture lines along.
        xs[1] = r.XMin() + float(flipX ? s.borderRight : s.borderLeft) * kx;
        xs[2] = r.XMax() - float(flipX ? s.borderLeft : s.borderRight) * kx;
        ys[1] = r.YMin() + float(flipY ? s.borderTop : s.borderBottom) * ky;
        ys[2] = r.YMax() - float(flipY ? s.borderBottom : s.borderTop) * ky;
        us[1] = float(s.x + s.borderLeft);
        us[2] = float(s.x + s.width - s.borderRight);
        vs[1] = float(s.y + s.height - s.borderBottom);
        vs[2] = float(s.y + s.borderTop);
    }
    // Swapping both pairs reverses the order of the lines, so each slice gets its mirrored part,
    // and u1 - u0 turns negative to mirror the picture within it.
    if (flipX) std::swap(us[0], us[3]), std::swap(us[1], us[2]);
    if (flipY) std::swap(vs[0], vs[3]), std::swap(vs[1], vs[2]);
    // A simple sprite is the one quad from the outer edges.
    static constexpr int kAll[4] = {0, 1, 2, 3}, kOuter[2] = {0, 3};
    const int* at = sliced ? kAll : kOuter;
    const int cuts = sliced ? 3 : 1;
    for (int row = 0; row < cuts; ++row) {
        for (int col = 0; col < cuts; ++col) {
            if (sliced && row == 1 && col == 1 && !fillCenter_) continue;
            const int c0 = at[col], c1 = at[col + 1], r0 = at[row], r1 = at[row + 1];
            // Drops slices without area, such as those of a border of 0 or of a middle squeezed
            // away.
            if (xs[c1] <= xs[c0] || ys[r1] <= ys[r0]) continue;
            // The texture rectangle runs top-down: from the slice's top edge.
            const float u0 = us[c0] / tw, u1 = us[c1] / tw, vTop = vs[r1] / th, vBottom = vs[r0] / th;
            sink.Quad(texture, {xs[c0], ys[r0]}, {xs[c1], ys[r1]}, Rect(u0, vTop, u1 - u0, vBottom - vTop), GetColor());
        }
    }
}

}  // namespace Engine
