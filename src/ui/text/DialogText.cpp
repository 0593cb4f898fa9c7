/*
 * Rebuilds the label for each typed record from two strings: pureText holds the closed text,
 * topicText the key characters still being gathered. A key record extends topicText and is drawn
 * after pureText; the next normal record closes the span.
 */
#include "ui/text/DialogText.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/text/TextUnits.h"

namespace Zeph {

namespace {

bool IsKeyColor(const Engine::Color& color) {
    const Engine::Color& key = ZephConfig::uiKeyColor;
    const float dr = color.r - key.r, dg = color.g - key.g, db = color.b - key.b, da = color.a - key.a;
    // Compares squared distance, so colours less than 0.00001 apart still match despite float
    // rounding.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

const Engine::ClassInfo& DialogText::StaticClass() {
    static const auto info =
        Engine::ComponentClass<DialogText>("Zeph.DialogText").Base<PortraitText>().Build();
    return *info;
}

void DialogText::SetText(const SinChar& record) {
    if (IsKeyColor(record.color)) {
        TextUnits::Join(topicText, TextUnits::UnitText(record.c));
        const std::string span =
            ZephHelper::ColorTextWidget(TextUnits::Shown(topicText), ZephConfig::uiKeyColor);
        if (uiLabel)
            uiLabel->SetText(ZephHelper::ColorTextWidget(pureText + span, ZephConfig::uiLabelNormalColor));
        return;
    }
    if (!topicText.empty()) {
        // Closed before the base handles the normal character, so the key word keeps its place
        // ahead of it.
        pureText += ZephHelper::ColorTextWidget(topicText, ZephConfig::uiKeyColor);
        topicText.clear();
    }
    WordText::SetText(record);
}

}  // namespace Zeph
