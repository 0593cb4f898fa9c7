/*
 * Builds the characters of a screen box out of canvas texts. ScreenBox lays out the grid and
 * supplies a copied object for each record; InitWord gives it font, text, colour, size and
 * outline, then hands it to its EveryWord.
 */
#include "ui/text/screen/ScreenCanvasBox.h"

#include "data/localisation/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasText.h"
#include "ui/text/EveryWord.h"
#include "ui/text/TextUnits.h"
#include "ui/text/screen/ScreenTextLook.h"

namespace Zeph {

const Engine::ClassInfo& ScreenCanvasBox::StaticClass() {
    static const auto info =
        Engine::ComponentClass<ScreenCanvasBox>("Zeph.ScreenCanvasBox").Base<ScreenBox>().Build();
    return *info;
}

EveryWord* ScreenCanvasBox::InitWord(const SinChar& record) {
    Engine::SceneObject* character = MakeCharacter();
    if (!character) return nullptr;
    auto* text = character->GetComponent<Engine::CanvasText>();
    auto* word = character->GetComponent<EveryWord>();
    // Both components are needed. The null leaves an empty entry in everyWords, which CreateBox
    // passes over without ending the text early.
    if (!text || !word) return nullptr;
    text->SetFont(LocalizationService::Instance().GetFont(EFontType::UI));
    text->SetText(TextUnits::UnitText(record.c));
    text->SetColor(record.color);
    text->SetFontSize(wordSize);
    const auto cell = static_cast<float>(wordSize);
    // The same square as the grid cell set in ScreenBox::LoadWords.
    text->SetSize({cell, cell});
    ScreenTextLook::ApplyOutline(character->GetComponent<Engine::CanvasOutline>(), *this);
    word->Init(this, record.isBlur);
    return word;
}

}  // namespace Zeph
