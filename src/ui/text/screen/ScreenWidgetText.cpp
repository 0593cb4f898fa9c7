/*
 * Types a full-screen text into a single widget label. LoadWords measures the text on the hidden
 * label, sizes and shifts the visible one, and only then hands over to the base; AddText later
 * appends each piece. Unlike the texts placed through ScreenStack, it starts from the object's own
 * position and leaves the shared cursor alone.
 */
#include "ui/text/screen/ScreenWidgetText.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/text/LanguageLabelFont.h"
#include "ui/text/screen/ScreenTextFade.h"
#include "ui/text/screen/ScreenTextLook.h"

namespace Zeph {

const Engine::ClassInfo& ScreenWidgetText::StaticClass() {
    static const auto info = Engine::ComponentClass<ScreenWidgetText>("Zeph.ScreenWidgetText")
                                 .Base<WordText>()
                                 .Field<&ScreenWidgetText::uiText>("uiText")
                                 .Field<&ScreenWidgetText::hideLabel>("hideLabel")
                                 .Field<&ScreenWidgetText::borderSpan>("borderSpan")
                                 .Build();
    return *info;
}

void ScreenWidgetText::LoadWords(const std::string& text) {
    Engine::UILabel* shown = uiText.Get();
    Engine::UILabel* measure = hideLabel.Get();
    // Both labels need the same font and size, or the measurement would not fit the visible one.
    // Either may be absent.
    for (Engine::UILabel* label : {shown, measure}) {
        if (!label) continue;
        UseLanguageLabelFont(*label);
        label->SetFontSize(wordSize);
    }
    Engine::Vector2 size;
    if (measure) {
        measure->SetText(text);
        size = measure->PrintedSize();
    }
    if (shown) {
        int w = static_cast<int>(std::lround(size.x));
        int h = static_cast<int>(std::lround(size.y));
        Engine::Transform& self = GetTransform();
        Engine::Vector3 position = self.LocalPosition();
        // The height before any shift; its sign decides the direction, and at exactly 0 the text
        // stays where it is.
        const float y = position.y;
        int d = 0;
        if (wordArrange == ELabelArrange::竖排) {
            shown->SetPivot(Engine::UIPivot::Top);
            shown->SetOverflow(Engine::UILabelOverflow::ResizeHeight);
            const int limit = ZephConfig::screenFullH - 2 * borderSpan;
            // A column taller than the limit is cut to it and made one character wider; unlike a
            // wrapped line below, this adds nothing to d.
            if (h > limit) {
                w += wordSize;
                h = limit;
            }
        } else {
            shown->SetOverflow(Engine::UILabelOverflow::ClampContent);
            const int limit = ZephConfig::screenFullW - 2 * borderSpan;
            // With a screenFullW of 1920, a borderSpan of 20 and a size of 40, the limit is 1880.
            // A text of 2000 x 40 at y = 100 becomes 1880 x 80 with d = 40; the half line added
            // further down makes it 60, so the text ends at y = 160. From y = -100 it ends at
            // -160.
            if (w > limit) {
                shown->SetPivot(Engine::UIPivot::TopLeft);
                w = limit;
                h += wordSize;
                d = y > 0 ? wordSize : (y < 0 ? -wordSize : 0);
            } else {
                shown->SetPivot(Engine::UIPivot::Left);
            }
        }
        shown->SetDimensions(w, h);
        if (y > 0) d += wordSize / 2;
        if (y < 0) d -= wordSize / 2;
        position.y += static_cast<float>(d);
        self.SetLocalPosition(position);
        // The author's colour; the key colour of marked words is not drawn in a single text.
        shown->SetColor({wordColor.r, wordColor.g, wordColor.b, shown->GetColor().a});
        ScreenTextLook::ApplyLabelEffect(*shown, *this);
    }
    hasIntervalTime = wordShowType != ETextShowType::全部显示;
    WordText::LoadWords(text);
}

void ScreenWidgetText::AddText(const std::string& text) {
    // Append compares against the label's current text, so a text set from elsewhere is continued
    // rather than overwritten.
    if (Engine::UILabel* shown = uiText.Get()) shown->SetText(typed_.Append(shown->Text(), text));
}

Engine::Routine ScreenWidgetText::OnDie(float dieTime, OnFinish callback) {
    // Captures its own copy of the Ref and looks the label up on each call, as the fade runs over
    // many frames.
    const auto alpha = [target = uiText](float a) {
        if (Engine::UILabel* label = target.Get()) label->SetAlpha(a);
    };
    co_await ScreenTextFade::Fade(alpha, 1, 0, dieTime);
    co_await WordText::OnDie(dieTime, std::move(callback));
}

}  // namespace Zeph
