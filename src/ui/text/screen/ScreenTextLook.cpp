/*
 * Copies a box's effect settings to a canvas outline or a widget label, both taking the colour
 * through EffectColor.
 */
#include "ui/text/screen/ScreenTextLook.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "ui/text/WordBase.h"

namespace Zeph::ScreenTextLook {

namespace {

// Needs a mutable box because a shadow's alpha is overwritten in it; the result refers to the
// box's own field.
const Engine::Color& EffectColor(WordBase& box) {
    if (box.wordEffect == Engine::UILabelEffect::Shadow) box.wordEffectColor.a = kShadowAlpha;
    return box.wordEffectColor;
}

}  // namespace

void ApplyOutline(Engine::CanvasOutline* outline, WordBase& box) {
    // Callers pass the result of GetComponent directly, so an object without an outline is
    // accepted.
    if (!outline) return;
    const bool on = box.wordEffect != Engine::UILabelEffect::None;
    outline->SetEnabled(on);
    if (!on) return;
    outline->SetEffectDistance({box.wordEffectSize, box.wordEffectSize});
    outline->SetEffectColor(EffectColor(box));
}

void ApplyLabelEffect(Engine::UILabel& label, WordBase& box) {
    label.SetEffectStyle(box.wordEffect);
    label.SetEffectDistance({box.wordEffectSize, box.wordEffectSize});
    label.SetEffectColor(EffectColor(box));
}

}  // namespace Zeph::ScreenTextLook
