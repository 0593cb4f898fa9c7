/*
 * Builds the characters of a screen box out of widget labels. InitWord dresses the object that
 * MakeCharacter copies for each record and returns its EveryWord, which WordBox then types.
 */
#include "ui/text/screen/ScreenWidgetBox.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/text/EveryWord.h"
#include "ui/text/LanguageLabelFont.h"
#include "ui/text/TextUnits.h"
#include "ui/text/screen/ScreenTextLook.h"

namespace Zeph {

const Engine::ClassInfo& ScreenWidgetBox::StaticClass() {
    static const auto info =
        Engine::ComponentClass<ScreenWidgetBox>("Zeph.ScreenWidgetBox").Base<ScreenBox>().Build();
    return *info;
}

EveryWord* ScreenWidgetBox::InitWord(const SinChar& record) {
    Engine::SceneObject* character = MakeCharacter();
    if (!character) return nullptr;
    auto* label = character->GetComponent<Engine::UILabel>();
    auto* word = character->GetComponent<EveryWord>();
    // Without either component the record gets an empty entry in everyWords, and typing goes on
    // past it.
    if (!label || !word) return nullptr;
    UseLanguageLabelFont(*label);
    label->SetText(TextUnits::UnitText(record.c));
    label->SetColor(record.color);
    label->SetFontSize(wordSize);
    // One square per character, matching the grid cell that ScreenBox::LoadWords sets from the
    // same wordSize.
    label->SetDimensions(wordSize, wordSize);
    ScreenTextLook::ApplyLabelEffect(*label, *this);
    word->Init(this, record.isBlur);
    return word;
}

}  // namespace Zeph
