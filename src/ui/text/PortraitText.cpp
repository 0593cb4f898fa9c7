/*
 * Keeps the typed text in pureText and redraws the whole label from it on each addition. Show
 * chooses the record colour and pacing, GetContinuePos measures the label to place the marker, and
 * OnDie fades the label before calling the owner. Key characters still being gathered wait in
 * topicText, so ClearWords empties both strings.
 */
#include "ui/text/PortraitText.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/text/TextUnits.h"

namespace Zeph {

namespace {

constexpr Engine::Vector3 kContinueOffset{25, -15, 0};
constexpr Engine::Vector3 kEmptyCornerOffset{-0.02f, 0.05f, 0};

}  // namespace

const Engine::ClassInfo& PortraitText::StaticClass() {
    static const auto info = Engine::ComponentClass<PortraitText>("Zeph.PortraitText")
                                 .Base<WordText>()
                                 .Field<&PortraitText::uiLabel>("uiLabel")
                                 .Build();
    return *info;
}

void PortraitText::Show(const std::string& text, float startWait) {
    wordColor = ZephConfig::uiDialogColor;
    WordText::Show(text, startWait);
}

void PortraitText::Show(const std::string& text, bool interval) {
    Show(text, 0.0f);
    // Assigned after Show, because WordBase::Show sets hasIntervalTime back to true.
    hasIntervalTime = interval;
}

void PortraitText::ClearWords() {
    if (uiLabel) uiLabel->SetText("");
    pureText.clear();
    topicText.clear();
}

void PortraitText::AddText(const std::string& text) {
    // An uncompleted first half stays in pureText for the next Join to complete; only the
    // displayed copy leaves it out.
    TextUnits::Join(pureText, text);
    if (uiLabel)
        uiLabel->SetText(
            ZephHelper::ColorTextWidget(TextUnits::Shown(pureText), ZephConfig::uiLabelNormalColor));
}

Engine::Vector3 PortraitText::GetContinuePos() {
    if (!uiLabel) return WordText::GetContinuePos();
    Engine::Transform& label = uiLabel->GetTransform();
    // Brings the printed characters up to date with the text before they are measured.
    uiLabel->UpdateNow();
    const auto& printed = uiLabel->PrintedChars();
    if (!uiLabel->Text().empty() && !printed.empty()) {
        // The far corner of the last character's cell: its right side at the bottom of its line.
        const auto& last = printed.back();
        // With the label at (100, -40), cellMax.x 60 and cellMin.y -20, the marker goes to (185,
        // -75).
        return label.LocalPosition() + Engine::Vector3{last.cellMax.x, last.cellMin.y, 0} + kContinueOffset;
    }
    const Engine::Rect rect = uiLabel->LocalRect();
    const Engine::Vector3 world = label.TransformPoint({rect.XMax(), rect.YMin(), 0}) + kEmptyCornerOffset;
    return label.InverseTransformDirection(world);
}

Engine::Routine PortraitText::OnDie(float dieTime, OnFinish callback) {
    for (float t = 0; t < dieTime; t += Engine::Time::DeltaTime()) {
        if (uiLabel) uiLabel->SetAlpha(1.0f - std::clamp(t / dieTime, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    if (uiLabel) uiLabel->SetAlpha(0.0f);
    // The wait follows the fade rather than running beside it: a dieTime of 0.5 takes about 0.5 s
    // of fading plus 0.6 s of waiting before the callback.
    co_await DieWait(dieTime);
    if (callback) callback();
}

}  // namespace Zeph
