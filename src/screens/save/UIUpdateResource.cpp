/*
 * Shows the update's progress in three steps: the state picks which labels are visible, the total
 * size picks a number and a unit, and the fraction done fills in percent, bar and size. SetStrByte
 * only stores mb and str, and UpdateProgress turns them into text, so a new size appears with the
 * next progress call. Init puts the panel into the Check state, and later calls come from its
 * mediator.
 */
#include "screens/save/UIUpdateResource.h"

#include <cmath>
#include <cstdio>

#include "core/startup/ZephConfig.h"
#include "data/bundles/UpdateSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "screens/save/UIUpdateResourceMediator.h"

namespace Zeph {

namespace {

constexpr float kKilo = 1024.0f;

void SetText(const Engine::Ref<Engine::UILabel>& label, std::string text) {
    if (Engine::UILabel* l = label.Get()) l->SetText(std::move(text));
}

void SetShown(const Engine::Ref<Engine::UILabel>& label, bool shown) {
    if (Engine::UILabel* l = label.Get()) l->GetSceneObject().SetActive(shown);
}

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

const Engine::ClassInfo& UIUpdateResource::StaticClass() {
    static const auto info = Engine::ComponentClass<UIUpdateResource>("Zeph.UIUpdateResource")
                                 .Base<UIBase>()
                                 .Field<&UIUpdateResource::slider>("slider")
                                 .Field<&UIUpdateResource::stateLbl>("stateLbl")
                                 .Field<&UIUpdateResource::perLbl>("perLbl")
                                 .Field<&UIUpdateResource::mbLbl>("mbLbl")
                                 .Field<&UIUpdateResource::tipLbl>("tipLbl")
                                 .Field<&UIUpdateResource::psLbl>("psLbl")
                                 .Field<&UIUpdateResource::versonLbl>("versonLbl")
                                 .Field<&UIUpdateResource::resVLbl>("resVLbl")
                                 .Build();
    return *info;
}

void UIUpdateResource::Init(const std::vector<std::any>& data) {
    CurMediator = std::make_shared<UIUpdateResourceMediator>(*this);
    UIBase::Init(data);
    useAlpha = false;
    const auto& setup = ZephConfig::setupConfig;
    // A missing config or a config without a version leaves just "App v".
    SetText(versonLbl, "App v" + (setup ? setup->versionId.value_or("") : std::string()));
    SetText(resVLbl, "Res v" + UpdateSystem::ResourceVersion());
    UpdateState(EUpdateState::Check);
}

void UIUpdateResource::UpdateState(EUpdateState state) {
    // Each state starts from a hidden bar, hidden percent and size and an empty tip, so nothing of
    // the download stays visible afterwards; only Download switches the parts on again.
    ShowBar(false);
    SetShown(mbLbl, false);
    SetShown(perLbl, false);
    SetText(tipLbl, "");
    const char* text = nullptr;
    switch (state) {
        case EUpdateState::Check:
            text = "检查更新";
            break;
        case EUpdateState::Download:
            // The texts and the bar go back to zero before they are shown, so values from an
            // earlier download do not flash up.
            UpdateProgress(0);
            SetShown(perLbl, true);
            SetShown(mbLbl, true);
            ShowBar(true);
            text = "下载更新";
            break;
        case EUpdateState::Load:
            text = "加载更新";
            break;
        case EUpdateState::Complete:
            text = "完成";
            break;
    }
    // A state without a case leaves text null, and the label keeps its last wording.
    if (text) SetText(stateLbl, std::string("[b]") + text + "[/b]");
}

// With 5 and "M" stored, p = 0.5 gives "50%", a bar at half width and "2.5M/5M". The percent is
// rounded up, so 0.425 reads 43%. From 1 upwards fixed full values are used, which keeps the bar
// from growing past its frame.
void UIUpdateResource::UpdateProgress(float p) {
    const std::string total = std::to_string(mb) + str;
    if (p < 1) {
        SetText(perLbl, std::to_string(static_cast<int>(std::ceil(p * 100.0f))) + "%");
        SetBar(p);
        SetText(mbLbl, OneDecimal(static_cast<float>(mb) * p) + str + "/" + total);
    } else {
        SetText(perLbl, "100%");
        SetBar(1);
        SetText(mbLbl, total + "/" + total);
    }
}

// Picks the largest of three units that gives at least 1 and drops the fraction: 1023 stays 1023
// "B", 1536 becomes 1 "K" and 1048576 becomes 1 "M". Larger sizes stay in "M".
void UIUpdateResource::SetStrByte(float b) {
    if (b < kKilo) {
        mb = static_cast<int>(std::floor(b));
        str = "B";
    } else if (b < kKilo * kKilo) {
        mb = static_cast<int>(std::floor(b / kKilo));
        str = "K";
    } else {
        mb = static_cast<int>(std::floor(b / kKilo / kKilo));
        str = "M";
    }
}

void UIUpdateResource::ShowBar(bool shown) {
    if (Engine::UIWidget* fill = slider.Get())
        if (Engine::Transform* frame = fill->GetTransform().Parent())
            frame->GetSceneObject().SetActive(shown);
}

// Only x changes; the template's y and z scales are kept.
void UIUpdateResource::SetBar(float value) {
    if (Engine::UIWidget* fill = slider.Get()) {
        Engine::Transform& transform = fill->GetTransform();
        Engine::Vector3 scale = transform.LocalScale();
        scale.x = value;
        transform.SetLocalScale(scale);
    }
}

}  // namespace Zeph
