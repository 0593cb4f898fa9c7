/*
 * Shows the key hints of the input device in use and lays them out from left to right. Init
 * records the sizes and derives the switches setSizeAndColor and setPos, then calls Refresh, which
 * shows one row and schedules Setting for the next frame. Setting passes each visible hint to
 * SettingHint, which styles its key sprites through SetIcon and returns the hint's width, and then
 * places the whole row. Enabling the bar or a change of handler also leads to Refresh. Until Init
 * has run, setPos is false and Setting moves no hint.
 */
#include "ui/widgets/adapters/AdapterTip.h"

#include <cmath>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "data/resources/AtlasService.h"
#include "data/saves/SaveService.h"
#include "diagnostics/KSLogger.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/UIService.h"
#include "ui/widgets/localization/ZephLabelMono.h"

namespace Zeph {

namespace {

// The rise lifts a hint's labels above the line of its keys; the margin and shift below widen the
// background beyond the hints and push it right.
constexpr float kLabelRise = 2;
constexpr int kBgHeight = 80;
constexpr float kBgMargin = 60;
constexpr float kBgShift = 5;

// Gamepad keys wear their confirm meaning, so their letters follow the player's confirm style.
bool IsConfirmLetter(std::string_view name) { return name == "A" || name == "B"; }

// Without a save service the letters stay as they were designed.
bool ConfirmSwapped() {
    return SaveService::sInstance && SaveService::GetConfirmStyle() == EConfirmStyle::B确认A取消;
}

// Holds a reference instead of a pointer, because the bar can be destroyed while the routine waits
// for the next frame.
Engine::Routine LayoutNextFrame(Engine::Ref<AdapterTip> bar) {
    co_await Engine::NextFrame{};
    if (AdapterTip* tip = bar.Get()) tip->Setting();
}

void SetLocalX(Engine::Transform& t, float x, float y = 0) { t.SetLocalPosition({x, y, 0}); }

}  // namespace

const Engine::ClassInfo& AdapterTip::StaticClass() {
    static const auto info = Engine::ComponentClass<AdapterTip>("Zeph.AdapterTip")
                                 .Field<&AdapterTip::tipSort>("tipSort")
                                 .Field<&AdapterTip::notDefaultUITip>("notDefaultUITip")
                                 .Field<&AdapterTip::forbiddenScale>("forbiddenScale")
                                 .Field<&AdapterTip::forbiddenFontSizeScalePlus>("forbiddenFontSizeScalePlus")
                                 .Field<&AdapterTip::hasBg>("hasBg")
                                 .Build();
    return *info;
}

void AdapterTip::OnCreated() {
    // The handler outlives a single enabling, so hidden bars also react to a device change; the
    // token is kept for OnDestroyed to remove it.
    handlerToken_ = ZephConfig::onHandlerChanged.Add([self = Engine::Ref<AdapterTip>(this)] {
        if (AdapterTip* bar = self.Get()) bar->Refresh();
    });
}

void AdapterTip::OnEnabled() { Refresh(); }

void AdapterTip::OnDestroyed() { ZephConfig::onHandlerChanged.Remove(handlerToken_); }

float AdapterTip::GetFontSizeScalePlus() const {
    return forbiddenFontSizeScalePlus ? 0.0f : ZephConfig::GetFontSizeScalePlus();
}

void AdapterTip::Init(const std::string& name, int size, int fontSize) {
    uiName = name;
    // These two bars keep their designed colours and font sizes, and through setPos below their
    // designed positions as well.
    setSizeAndColor = uiName != "OperationProgress" && uiName != "InteractiveOk";
    if (uiName == "UIPlotTree") anchorOffset = {-15, 16};
    // The background goes under each row that exists, not just the one on show, so a later device
    // change finds a mask there already.
    if (hasBg)
        for (std::string_view row : {kGamepadRow, kKeyboardRow, kTouchRow})
            if (Engine::Transform* parent = GetTransform().Find(row))
                if (Engine::SceneObject* bg = ResourceMgr::GetSceneObject(kTipBgTemplate, parent, "TipBg")) {
                    bg->SetActive(true);
                    bg->GetTransform().SetLocalPosition({0, 0, 0});
                    bg->GetTransform().SetLocalScale(Engine::Vector3::One());
                }
    // Sizes, switches and label settings have to be in place before the Refresh at the end, whose
    // layout reads them.
    setPos = tipSort != ETipSort::Forbidden && setSizeAndColor;
    iconSize = forbiddenScale ? size : ZephConfig::GetScaleSize(size, GetFontSizeScalePlus());
    for (ZephLabelMono* label : GetSceneObject().GetComponentsInChildren<ZephLabelMono>(true)) {
        label->resizeFreely = true;
        if (setSizeAndColor) label->defaultFontSize = fontSize;
        label->forbiddenScale = forbiddenScale;
        label->fontSizeScalePlus = GetFontSizeScalePlus();
    }
    inited = true;
    Refresh();
}

void AdapterTip::Refresh() {
    // All rows are hidden first, so that after a device change the row of the former device does
    // not stay beside the new one.
    for (Engine::Transform* child : GetTransform().Children()) child->GetSceneObject().SetActive(false);
    std::string_view rowName = kKeyboardRow;
    // Touch wins over an active gamepad; the keyboard row is what remains when neither applies.
    if (ZephConfig::MobileMode())
        rowName = kTouchRow;
    else if (ZephConfig::handlerActive)
        rowName = kGamepadRow;
    Engine::Transform* row = GetTransform().Find(rowName);
    if (!row) return;
    tipGo = &row->GetSceneObject();
    tipGo->SetActive(true);
    returnGo = ZephHelper::FindChildNode(row, kReturnHint);
    // The layout belongs to the panel service, so a bar hidden again before the next frame still gets it.
    if (UIService* service = UIService::sInstance.Get()) {
        // A layout still waiting is dropped, so several calls within one frame, such as OnEnabled
        // followed by Init, end in a single Setting.
        if (layout_.IsRunning()) service->StopRoutine(layout_);
        layout_ = service->StartRoutine(LayoutNextFrame(this));
    }
}

void AdapterTip::SetIcon(Engine::UISprite& sprite) {
    Engine::SceneObject& object = sprite.GetSceneObject();
    // The return hint takes the atlas and colour like the others but keeps its designed size.
    const bool resize = setPos && object.Name() != kReturnHint;
    const auto atlas = AtlasService::Instance().GetKeyAtlas();
    sprite.SetAtlas(atlas);
    if (IsConfirmLetter(sprite.SpriteName())) {
        // The object's name stores the designed letter, because the sprite name is overwritten
        // below. With a swapped style a designed "A" shows "B"; on the next pass the sprite says
        // "B" but the object still says "A", so the result is "B" again and does not flip back.
        if (!IsConfirmLetter(object.Name())) object.SetName(sprite.SpriteName());
        const std::string& designed = object.Name();
        sprite.SetSpriteName(ConfirmSwapped() ? (designed == "A" ? "B" : "A") : designed);
    }
    // A missing icon is logged and the layout goes on, so one absent key does not stop the rest of
    // the row.
    if (!atlas || !sprite.GetSprite())
        Kestrel::KSLogger::LogError("hint \"" + object.Name() + "\" of " + uiName + ": no key icon \"" +
                                    sprite.SpriteName() + "\" in " +
                                    std::string(AtlasService::KeyAtlasName(ZephConfig::MobileMode(),
                                                                           ZephConfig::handlerActive)));
    if (setSizeAndColor) sprite.SetColor(ZephConfig::uiTipColor);
    if (!resize) return;
    sprite.MakePixelPerfect();
    const auto [width, height] = AtlasService::GetKeyIconSize(ZephConfig::MobileMode(), ZephConfig::handlerActive,
                                                              sprite.SpriteName(), iconSize);
    // Comes after MakePixelPerfect so that the key size for iconSize replaces the sprite's natural
    // size.
    sprite.SetDimensions(width, height);
}

float AdapterTip::SettingHint(Engine::SceneObject& hint, Engine::UISprite& icon) {
    SetIcon(icon);
    // Positions are relative to the centre of the hint's icon, so b starts at its right edge,
    // while width counts the whole icon. An icon of 40, a key of 30 and a label of 100 give a key
    // at 35, a label at 50 and a returned width of 170. When setPos is false nothing moves and the
    // result is 0.
    float b = static_cast<float>(icon.Width()) / 2;
    float width = setPos ? static_cast<float>(icon.Width()) : 0;
    for (Engine::Transform* child : hint.GetTransform().Children()) {
        auto* key = child->GetSceneObject().GetComponent<Engine::UISprite>();
        if (!key || !child->GetSceneObject().ActiveSelf()) continue;
        SetIcon(*key);
        if (!setPos) continue;
        const float w = static_cast<float>(key->Width());
        SetLocalX(*child, b + w / 2);
        b += w;
        width += w;
    }
    // Labels get a pass of their own, so they follow all keys whatever the order of the children.
    // A key is placed by its middle, a label by the running edge itself.
    for (Engine::Transform* child : hint.GetTransform().Children()) {
        auto* label = child->GetSceneObject().GetComponent<Engine::UILabel>();
        if (!label || !child->GetSceneObject().ActiveSelf()) continue;
        if (setSizeAndColor) label->SetColor(ZephConfig::uiTipColor);
        if (!setPos) continue;
        // A row shown for the first time got its texts at the end of the last frame, after the drawing
        // measured the labels.
        label->UpdateNow();
        const float w = static_cast<float>(label->Width());
        SetLocalX(*child, b, kLabelRise);
        b += w;
        width += w;
    }
    return width;
}

void AdapterTip::Setting() {
    Engine::SceneObject* row = tipGo.Get();
    if (!row) return;
    float x = 0;
    for (Engine::Transform* child : row->GetTransform().Children()) {
        Engine::SceneObject& hint = child->GetSceneObject();
        auto* icon = hint.GetComponent<Engine::UISprite>();
        if (!hint.ActiveSelf() || hint.Name() == kReturnHint || !icon) continue;
        const float start = x;
        x += SettingHint(hint, *icon);
        // The hint's origin is the middle of its icon, hence the half width added to its start.
        // Widths of 170 and 90 start at 0 and 200 and end at 290, once the last gap is taken off.
        if (setPos) SetLocalX(*child, start + static_cast<float>(icon->Width()) / 2);
        x += kHintGap;
    }
    x -= kHintGap;
    PartialSetPos(x);
    if (!setPos) return;
    if (tipSort == ETipSort::Right) {
        AnchorAt();
        // The row's content begins at its origin, so a shift by the full width makes it end at the
        // bar, and half of that centres it: 290 wide gives -290 or -145.
        SetLocalX(row->GetTransform(), -x);
    } else if (tipSort == ETipSort::Center) {
        SetLocalX(row->GetTransform(), -x / 2);
    } else {
        SetLocalX(row->GetTransform(), 0);
    }
}

void AdapterTip::PartialSetPos(float width) {
    if (!hasBg) return;
    Engine::SceneObject* row = tipGo.Get();
    auto* mask = row ? ZephHelper::FindChildNodeComponent<Engine::UITexture>(&row->GetTransform(), "mask") : nullptr;
    if (!mask) return;
    mask->SetHeight(kBgHeight);
    // Subtracting the negative x offset widens the mask by the distance to the screen edge. For
    // hints 290 wide and an offset of -15 the mask is 365 wide and sits at 310.
    mask->SetWidth(static_cast<int>(std::ceil(width + kBgMargin - anchorOffset.x)));
    SetLocalX(mask->GetTransform(), width - anchorOffset.x + kBgShift);
}

void AdapterTip::AnchorAt() {
    // The bar's own widget, when its sides are held to the screen, keeps the bar off the corner.
    auto* anchor = GetSceneObject().GetComponent<Engine::UIWidget>();
    if (!anchor || !anchor->IsAnchored()) return;
    // Opposite sides take the same offset, so the widget is moved as a whole and its extent is
    // left to the anchors' relative parts.
    anchor->leftAnchor.absolute = anchor->rightAnchor.absolute = anchorOffset.x;
    anchor->bottomAnchor.absolute = anchor->topAnchor.absolute = anchorOffset.y;
}

}  // namespace Zeph
