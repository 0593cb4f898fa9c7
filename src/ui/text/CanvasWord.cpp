/*
 * Fades one canvas-drawn character together with its outline. Init takes the text component and
 * hides it; OnCreated and OnDie then run the base fades, which call back into SetAlpha at each
 * step. Both note the outline's alpha first, because SetAlpha scales from that shared value.
 */
#include "ui/text/CanvasWord.h"

#include "data/localisation/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "ui/text/WordBox.h"

namespace Zeph {

const Engine::ClassInfo& CanvasWord::StaticClass() {
    static const auto info = Engine::ComponentClass<CanvasWord>("Zeph.CanvasWord").Base<EveryWord>().Build();
    return *info;
}

void CanvasWord::Init(WordBox* box, bool blur) {
    EveryWord::Init(box, blur);
    wordText = GetSceneObject().GetComponent<Engine::CanvasText>();
    if (!wordText) return;
    if (auto font = LocalizationService::Instance().GetFont(EFontType::UI))
        wordText->SetFont(std::move(font));
    wordText->SetAlpha(0.0f);
}

Engine::Routine CanvasWord::OnCreated(bool isLast) {
    // Has to precede FadeIn, whose first step normally sets alpha 0; read after that, the outline
    // would stay invisible.
    RememberOutlineAlpha();
    const Engine::Ref<EveryWord> self(this);
    co_await FadeIn();
    if (self && isLast && wordBox) wordBox->SetFinished();
}

Engine::Routine CanvasWord::OnDie(float fadeTime) {
    RememberOutlineAlpha();
    co_await FadeOut(fadeTime);
}

void CanvasWord::RememberOutlineAlpha() {
    const auto* outline = GetSceneObject().GetComponent<Engine::CanvasOutline>();
    outlineAlpha_ = outline ? outline->EffectColor().a : 0.0f;
}

void CanvasWord::SetAlpha(float alpha) {
    if (wordText) wordText->SetAlpha(alpha);
    if (auto* outline = GetSceneObject().GetComponent<Engine::CanvasOutline>()) {
        Engine::Color color = outline->EffectColor();
        // Scales the remembered alpha, since scaling the current one would compound every frame:
        // 0.5 remembered at fade 0.4 gives 0.2.
        color.a = outlineAlpha_ * alpha;
        outline->SetEffectColor(color);
    }
}

}  // namespace Zeph
