/*
 * Supplies the frame-by-frame fades that the drawing subclasses await from OnCreated and OnDie,
 * while the picture itself changes only through their SetAlpha. The base routines finish at once.
 */
#include "ui/text/EveryWord.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/time/Time.h"
#include "ui/text/WordBox.h"

namespace Zeph {

const Engine::ClassInfo& EveryWord::StaticClass() {
    static const auto info =
        Engine::ComponentClass<EveryWord>("Zeph.EveryWord").Field<&EveryWord::animaTime>("animaTime").Build();
    return *info;
}

void EveryWord::Init(WordBox* box, bool blur) {
    wordBox = box;
    isBlur = blur;
}

Engine::Routine EveryWord::OnCreated(bool /*isLast*/) {
    co_return;
}

Engine::Routine EveryWord::OnDie(float /*fadeTime*/) {
    co_return;
}

// The fades run on the box, which outlives its words: a word destroyed meanwhile ends its fade.
Engine::Routine EveryWord::FadeIn() {
    const Engine::Ref<EveryWord> self(this);
    for (float t = 0; t < animaTime; t += Engine::Time::DeltaTime()) {
        // Reached only while t is below animaTime, so the divisor is positive; 0.05 of 0.2 s gives
        // alpha 0.25.
        SetAlpha(std::clamp(t / animaTime, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        // The reference lives in the routine, so it can be tested before animaTime is read from a
        // word that may be gone.
        if (!self) co_return;
    }
    SetAlpha(1.0f);
}

Engine::Routine EveryWord::FadeOut(float seconds) {
    const Engine::Ref<EveryWord> self(this);
    for (float t = 0; t < seconds; t += Engine::Time::DeltaTime()) {
        SetAlpha(1.0f - std::clamp(t / seconds, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    // Reached directly when seconds is zero or negative.
    SetAlpha(0.0f);
}

}  // namespace Zeph
