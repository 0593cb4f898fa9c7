/*
 * Puts the current dialogue font on the pool's template when it is created and again ahead of each
 * take, so a language change needs no call here.
 */
#include "data/resources/GoCacheBubbleDialog.h"

#include "data/localisation/LocalizationService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasText.h"

namespace Zeph {

Engine::SceneObject* GoCacheBubbleDialog::GetGo() {
    // Comes before the base take because a copy cloned there inherits whatever font the template
    // has at that moment.
    ChangeTextFont();
    return GoCache::GetGo();
}

void GoCacheBubbleDialog::CreateTemplate() {
    GoCache::CreateTemplate();
    if (goTemplate) ChangeTextFont();
}

void GoCacheBubbleDialog::ChangeTextFont() {
    Engine::SceneObject* bubble = goTemplate.Get();
    if (!bubble) return;
    const auto font = LocalizationService::Instance().GetFont(EFontType::Dialog);
    for (Engine::CanvasText* text : bubble->GetComponentsInChildren<Engine::CanvasText>(true)) text->SetFont(font);
}

}  // namespace Zeph
