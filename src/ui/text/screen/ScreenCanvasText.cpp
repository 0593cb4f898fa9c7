/*
 * Types a full-screen text into a single canvas text. LoadWords measures the whole text on the
 * hidden label first, so the visible widget has its final size before AddText brings the first
 * character. The fade-in of a text shown at once runs as its own routine beside the typing, and
 * its handle is kept in fadeIn_ so that a new load or OnDie can stop it.
 */
#include "ui/text/screen/ScreenCanvasText.h"

#include "core/startup/ZephConfig.h"
#include "data/localisation/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasText.h"
#include "ui/text/screen/ScreenStack.h"
#include "ui/text/screen/ScreenTextFade.h"
#include "ui/text/screen/ScreenTextLook.h"

namespace Zeph {

namespace {

constexpr float kMarkerGap = 25;
constexpr float kManyLinesDrop = -0.25f;

std::function<void(float)> AlphaOf(Engine::CanvasText* text) {
    // The setter is called over many frames, so it holds a Ref and looks the widget up each time
    // rather than keeping the raw pointer.
    return [target = Engine::Ref<Engine::CanvasText>(text)](float alpha) {
        if (Engine::CanvasText* t = target.Get()) t->SetAlpha(alpha);
    };
}

}  // namespace

const Engine::ClassInfo& ScreenCanvasText::StaticClass() {
    static const auto info = Engine::ComponentClass<ScreenCanvasText>("Zeph.ScreenCanvasText")
                                 .Base<WordText>()
                                 .Field<&ScreenCanvasText::uiText>("uiText")
                                 .Field<&ScreenCanvasText::hideLabel>("hideLabel")
                                 .Field<&ScreenCanvasText::borderSpan>("borderSpan")
                                 .Build();
    return *info;
}

// The hidden label gets the same font and size as the visible text, as the measured size would not
// fit otherwise.
void ScreenCanvasText::LoadWords(const std::string& text) {
    const auto font = LocalizationService::Instance().GetFont(EFontType::UI);
    Engine::Vector2 size;
    if (Engine::UILabel* measure = hideLabel.Get()) {
        measure->SetFont(font);
        measure->SetFontSize(wordSize);
        measure->SetText(text);
        size = measure->PrintedSize();
    }
    GetTransform().SetLocalPosition(ScreenStack::Place(*this, text));
    if (Engine::CanvasText* shown = uiText.Get()) {
        shown->SetFont(font);
        shown->SetFontSize(wordSize);
        // The author's colour; the key colour of marked words is not drawn in a single text.
        shown->SetColor({wordColor.r, wordColor.g, wordColor.b, shown->Alpha()});
        if (wordArrange == ELabelArrange::竖排) {
            shown->SetAlignment(Engine::CanvasTextAlignment::UpperCenter);
            shown->SetVerticalOverflow(true);
            const auto limit = static_cast<float>(ZephConfig::screenFullH - 2 * borderSpan);
            // A text too tall for the screen is cut to the limit and made one character wider.
            // With a screenFullH of 1080, a borderSpan of 20 and a size of 40, the limit is 1040,
            // so a text of 40 x 1200 becomes 80 x 1040.
            if (size.y > limit) {
                size.x += static_cast<float>(wordSize);
                size.y = limit;
            }
        } else {
            shown->SetHorizontalOverflow(true);
            shown->SetAlignment(Engine::CanvasTextAlignment::UpperLeft);
        }
        shown->SetSize(size);
        ScreenTextLook::ApplyOutline(shown->GetSceneObject().GetComponent<Engine::CanvasOutline>(), *this);
    }
    hasIntervalTime = wordShowType != ETextShowType::全部显示;
    // A fade-in left from the previous text would write the same alpha as the new one.
    StopRoutine(fadeIn_);
    if (!hasIntervalTime) fadeIn_ = StartRoutine(AlphaAllText());
    WordText::LoadWords(text);
}

void ScreenCanvasText::AddText(const std::string& text) {
    Engine::CanvasText* shown = uiText.Get();
    if (!shown) return;
    // The widget's current text is passed in because typed_ may hold half a character more than
    // the widget shows.
    shown->SetText(typed_.Append(shown->Text(), text));
    // Matches only a piece that is a line break by itself; from then on the whole text is centred.
    if (text == "\n") shown->SetAlignment(Engine::CanvasTextAlignment::UpperCenter);
}

Engine::Vector3 ScreenCanvasText::GetContinuePos() {
    const Engine::CanvasText* shown = uiText.Get();
    if (!shown) return WordText::GetContinuePos();
    // More than two font sizes high counts as several lines. At font size 40, a text 300 wide and
    // 120 high puts the marker at x + 175 and y - 30, while one 80 high leaves y unchanged.
    const float y =
        shown->Height() > 2.0f * static_cast<float>(shown->FontSize()) ? kManyLinesDrop * shown->Height() : 0;
    return shown->GetTransform().LocalPosition() + Engine::Vector3{shown->Width() / 2 + kMarkerGap, y, 0};
}

Engine::Routine ScreenCanvasText::OnDie(float dieTime, OnFinish callback) {
    // A text closed within its fade-in would otherwise come back once its fade-out is over.
    StopRoutine(fadeIn_);
    co_await ScreenTextFade::Fade(AlphaOf(uiText.Get()), 1, 0, dieTime);
    // Starts only when the fade is over, so the callback comes after the fade and the base's own
    // ending.
    co_await WordText::OnDie(dieTime, std::move(callback));
}

// The fade itself rather than a routine awaiting it, so that stopping it stops the fade.
Engine::Routine ScreenCanvasText::AlphaAllText() {
    return ScreenTextFade::Fade(AlphaOf(uiText.Get()), 0, 1, kFadeInTime);
}

}  // namespace Zeph
