/*
 * Loads the UI root and panel templates, opens panels from them and keeps track of what is open.
 * OpenUI instantiates a cached template, Place puts the panel in its layer and list, and
 * UpdateFlags refreshes the quick open flags before the panel's Init runs. In-scene and fixed
 * panels live in BaseList, one per name, while pop-ups live in PopUIList, where a name may occur
 * several times. Closing goes through CloseUI(UIBase&) for live panels, which keeps lists and
 * flags in step.
 */
#include "ui/UIService.h"

#include <algorithm>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "ui/UIBase.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIServiceCommands.h"

namespace Zeph {

namespace {

// These names are also the child names Place looks for under the UI root, so they must match the
// root template.
std::string FormModeName(UIFormMode mode) {
    switch (mode) {
        case UIFormMode::InScene: return "InScene";
        case UIFormMode::Fix: return "Fix";
        case UIFormMode::Pop: return "Pop";
    }
    return std::to_string(static_cast<int32_t>(mode));
}

// Gives each command class a plain factory function to register.
template <class C>
std::unique_ptr<Engine::Command> Make() {
    return std::make_unique<C>();
}

// The greyed look of a disabled widget, tinted in the desktop theme's disabled colour.
std::shared_ptr<Engine::Material> DisableMaterial() {
    auto material = std::make_shared<Engine::Material>("UI/Standard/Color");
    material->SetFloat("_Alpha", 0);
    material->SetColor("_ColorX", ZephConfig::uiDesktopDisableColor);
    return material;
}

}  // namespace

void UIService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    // An instance that did not become the singleton stops here, so it loads no root and registers
    // no commands.
    if (sInstance.Get() != this) return;
    LoadRoot();
    matBgDisable = DisableMaterial();
    matIconDisable = DisableMaterial();
    matFocus = std::make_shared<Engine::Material>("UI/Standard/ColorChange");
    matFocus->SetFloat("_Alpha", 0);
    matFocus->SetFloat("_Sat", 1.1f);
    matFocus->SetFloat("_Val", 1.2f);
    // These templates are cached ahead of their first opening; the others load in OpenUI when
    // first needed.
    for (UIName name : {UIName::UIAnimationLogo, UIName::UISystem, UIName::UIPlotTree}) CreateUITemplate(name);
    RegisterCommands();
    // Set last, once the root, materials and commands have been dealt with.
    ZephConfig::loadedUI = true;
}

void UIService::OnDestroyed() {
    // Asked before the base teardown, which could change sInstance. A surplus instance must not
    // reset the state below.
    const bool registered = sInstance.Get() == this;
    SingletonSceneComponent::OnDestroyed();
    if (!registered) return;
    // The lists die with the service, so the flags they stand for go too.
    isMainOpen_ = isDialogOpen_ = isTopicOpen_ = isNoteGirlOpen_ = isGlobalOpen_ = isFunctionOpen_ = false;
    uiCamera.Reset();
    nowMask = EScreenMask::None;
}

void UIService::LoadRoot() {
    // A root that is already there is kept, so a repeated call makes no second one.
    if (uiRoot_) return;
    Engine::SceneObject* root = ResourceMgr::GetSceneObject(std::string(UIPath) + "UI_Root.template");
    if (root) {
        root->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        root->GetTransform().SetLocalScale(Engine::Vector3::One());
        Engine::Runtime::Get().GetWorld().KeepAlive(*root);
        uiRoot_ = root;
        if (Engine::SceneObject* camera = GetUIRootChild("UICamera")) uiCamera = camera->GetComponent<Engine::UICamera>();
        if (Engine::SceneObject* fade =
                ResourceMgr::GetSceneObject(std::string(UIPath) + "FadeScene.template", &root->GetTransform()))
            screenAnimator = fade->GetComponentInChildren<Engine::Animator>(true);
    }
    if (auto info = ResourceMgr::LoadSync(std::string(UIPath) + "UIMask.template")) maskTemplate = info->mainObject();
}

void UIService::RegisterCommands() {
    Kestrel::Game* game = Kestrel::Game::Get();
    if (!game) return;
    game->RegisterCommand(ZephEventType::SHOW_GLOBAL_TIP, &Make<ShowGlobalTipCommand>);
    game->RegisterCommand(ZephEventType::SHOW_FLOAT_TEXT, &Make<ShowFloatTextCommand>);
    game->RegisterCommand(ZephEventType::SHOW_NET_CONNECTION_TIPS, &Make<NetConnectionShowCommand>);
    game->RegisterCommand(ZephEventType::HIDE_NET_CONNECTION_TIPS, &Make<NetConnectionHideCommand>);
    game->RegisterCommand(ZephEventType::NET_SEND_NETWORK_NEWS, &Make<NetNewsSendCommand>);
    game->RegisterCommand(ZephEventType::NET_RECEIVES_NETWORK_NEWS, &Make<NetNewsReceiveCommand>);
}

// Loads a template once and caches it. A failed load leaves no entry, so a later call tries again.
void UIService::CreateUITemplate(UIName name) {
    if (CacheUI.contains(name)) return;
    const std::string text = UINameText(name);
    const auto info = ResourceMgr::LoadSync(std::string(UIPath) + text + ".template");
    // The service owns what it caches: the template's bundle, and with it the pictures it depends on, stays
    // loaded through the unloads of later map changes, so a panel first opened after one finds them.
    auto main = info ? info->Require(this) : nullptr;
    // A missing file and an asset of the wrong type both end here, since casting an empty pointer
    // gives an empty pointer.
    if (!std::dynamic_pointer_cast<Engine::TemplateAsset>(main)) {
        LogOutService::Instance().LogInfo("~~don't find uiTemplates " + text, Engine::LogType::Error);
        return;
    }
    CacheUI.emplace(name, std::move(main));
    LogOutService::Instance().LogInfo("CreateUITemplate：" + text, Engine::LogType::Log);
}

// Returns the new panel after its Init, or null when the template is missing, cannot be
// instantiated or has no panel component.
UIBase* UIService::OpenUI(UIName name, std::vector<std::any> data) {
    const std::string text = UINameText(name);
    LogOutService::Instance().LogInfo("OpenUI:" + text, Engine::LogType::Log);
    // Only BaseList is checked: an open in-scene or fixed panel is replaced by a fresh one, while
    // pop-ups of the same name stack.
    if (BaseList.contains(name)) CloseUI(name);
    CreateUITemplate(name);
    const auto cached = CacheUI.find(name);
    if (cached == CacheUI.end()) return nullptr;
    // The unchecked cast relies on CreateUITemplate, which stores an asset only after testing that
    // it is a TemplateAsset.
    const auto& source = static_cast<const Engine::TemplateAsset&>(*cached->second);
    Engine::SceneObject* object = Engine::Runtime::Get().GetTemplates().Instantiate(source, &GetTransform());
    if (!object) return nullptr;
    object->SetName(text);
    UIBase* panel = object->GetComponent<UIBase>();
    if (!panel) {
        LogOutService::Instance().LogInfo("UIService: the template of " + text + " has no panel component",
                                          Engine::LogType::Error);
        // The copy already stands in the scene, so it has to be removed before giving up.
        Engine::Runtime::Get().GetWorld().DestroyImmediate(*object);
        return nullptr;
    }
    // The name must be set before UpdateFlags, whose search of the pop-ups compares each panel's
    // _UIName.
    panel->_UIName(name);
    Place(*panel, name);
    panel->SetPanel();
    UpdateFlags(name, true);
    panel->Init(data);
    return panel;
}

// Attaches the panel to the root child named after its mode, or to the root itself if there is
// none, then sets its draw depth and enters it in the matching list.
void UIService::Place(UIBase& panel, UIName name) {
    Engine::Transform& transform = panel.GetTransform();
    Engine::SceneObject* layer = GetUIRootChild(FormModeName(panel.FormMode));
    if (!layer) layer = uiRoot_.Get();
    if (layer) transform.SetParent(&layer->GetTransform(), false);
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalScale(Engine::Vector3::One());
    auto& draw = panel.GetSceneObject().GetOrAddComponent<Engine::UIPanel>();
    switch (panel.FormMode) {
        case UIFormMode::InScene:
            // The old in-scene panel goes before the new one is listed; the other way round,
            // CloseInScene would close the new panel too.
            CloseInScene();
            draw.SetDepth(1);
            BaseList[name] = &panel;
            break;
        case UIFormMode::Fix:
            draw.SetDepth(panel.depth + fixDepth);
            BaseList[name] = &panel;
            break;
        case UIFormMode::Pop:
            PopUIList.emplace_back(&panel);
            // Each pop-up raises popDepth by 2, leaving room for content one above its panel, such
            // as UIGlobalTip's text box. From 100, a pop-up with depth 0 draws at 102 and a
            // following one with depth 3 at 104 + 3 = 107.
            popDepth += 2;
            draw.SetDepth(panel.depth < 1 ? popDepth : panel.depth + popDepth);
            break;
    }
}

// Call this after the lists have changed, because two flags are recomputed from them. Four panels
// simply take the value of opened; other names ignore it and search the pop-ups, so closing one of
// two stacked confirm boxes leaves isGlobalOpen_ true.
void UIService::UpdateFlags(UIName name, bool opened) {
    switch (name) {
        case UIName::UIMain: isMainOpen_ = opened; break;
        case UIName::UIDialog: isDialogOpen_ = opened; break;
        case UIName::UITopic: isTopicOpen_ = opened; break;
        case UIName::UINoteBookGirl: isNoteGirlOpen_ = opened; break;
        default:
            isGlobalOpen_ = HasPopUIOpened({UIName::UIGlobalTip, UIName::UIGuide});
            break;
    }
    isFunctionOpen_ = std::any_of(BaseList.begin(), BaseList.end(), [](const auto& entry) {
        const UIBase* panel = entry.second.Get();
        return panel && panel->FormMode == UIFormMode::Fix && ZephHelper::IsFuntionUI(entry.first);
    });
}

// Finds in-scene and fixed panels only; a pop-up's name does nothing here and needs ClosePop.
void UIService::CloseUI(UIName Key) {
    const auto it = BaseList.find(Key);
    if (it == BaseList.end()) return;
    if (UIBase* panel = it->second.Get()) {
        CloseUI(*panel);
        return;
    }
    // The panel went without the service; only its entry is left.
    BaseList.erase(it);
    UpdateFlags(Key, false);
}

void UIService::CloseUI(UIBase& uiBase) {
    // Name and mode are copied first, so the panel is not touched again after Exit.
    const UIName key = uiBase._UIName();
    const UIFormMode mode = uiBase.FormMode;
    if (mode == UIFormMode::Pop) {
        const auto it = std::find(PopUIList.begin(), PopUIList.end(), &uiBase);
        if (it != PopUIList.end()) {
            // The entry goes before Exit runs, so closing the same pop-up again from within Exit
            // would not find it and would not call Exit twice.
            PopUIList.erase(it);
            uiBase.Exit();
        }
    } else {
        uiBase.Exit();
        BaseList.erase(key);
    }
    UpdateFlags(key, false);
    LogOutService::Instance().LogInfo("CloseUI:" + UINameText(key) + "/" + FormModeName(mode), Engine::LogType::Log);
}

void UIService::CloseInScene() {
    // Names are gathered first because CloseUI erases from BaseList, which would upset a loop
    // running over it.
    std::vector<UIName> names;
    for (const auto& [name, panel] : BaseList)
        if (panel && panel->FormMode == UIFormMode::InScene) names.push_back(name);
    for (UIName name : names) CloseUI(name);
}

void UIService::CloseAllUI() {
    // Collected beforehand for the same reason as in CloseInScene. Pop-ups are not in this list
    // and stay open.
    std::vector<UIName> names;
    for (const auto& entry : BaseList) names.push_back(entry.first);
    for (UIName name : names) CloseUI(name);
}

void UIService::ClosePop(UIName popName) {
    // Works on a copy since CloseUI erases from PopUIList. Each Ref is checked on its turn, in
    // case an earlier close took that panel along.
    const std::vector<Engine::Ref<UIBase>> open = PopUIList;
    for (const auto& entry : open)
        if (UIBase* panel = entry.Get(); panel && panel->_UIName() == popName) CloseUI(*panel);
}

void UIService::CloseAllPop() {
    const std::vector<Engine::Ref<UIBase>> open = PopUIList;
    for (const auto& entry : open)
        if (UIBase* panel = entry.Get()) CloseUI(*panel);
    // Drops entries whose panels were already gone, which the loop skips. With no pop-ups left,
    // depths can start from the base again.
    PopUIList.clear();
    popDepth = kPopDepth;
}

// Null means either no entry or an entry whose panel no longer exists; pop-ups are not searched.
UIBase* UIService::GetUIBaseByName(UIName name) const {
    const auto it = BaseList.find(name);
    return it == BaseList.end() ? nullptr : it->second.Get();
}

bool UIService::IsOpened(UIName name) const {
    return GetUIBaseByName(name) != nullptr;
}

bool UIService::IsPopOpened(UIName name) const {
    return HasPopUIOpened({name});
}

// True if at least one live pop-up carries one of the names; an empty list of names gives false.
bool UIService::HasPopUIOpened(const std::vector<UIName>& names) const {
    return std::any_of(PopUIList.begin(), PopUIList.end(), [&](const Engine::Ref<UIBase>& entry) {
        const UIBase* panel = entry.Get();
        return panel && std::find(names.begin(), names.end(), panel->_UIName()) != names.end();
    });
}

bool UIService::HasFuntionUIOpened(const std::vector<UIName>& names) const {
    return std::any_of(BaseList.begin(), BaseList.end(), [&](const auto& entry) {
        const UIBase* panel = entry.second.Get();
        return panel && panel->FormMode == UIFormMode::Fix &&
               std::find(names.begin(), names.end(), entry.first) != names.end();
    });
}

// Leaves selfName out, so a function panel can ask about the others while it is open itself.
bool UIService::HasOtherFuntionUIOpened(UIName selfName) const {
    return std::any_of(BaseList.begin(), BaseList.end(), [&](const auto& entry) {
        const UIBase* panel = entry.second.Get();
        return panel && panel->FormMode == UIFormMode::Fix && entry.first != selfName &&
               ZephHelper::IsFuntionUI(entry.first);
    });
}

// If the box cannot be opened, the request is dropped and neither action runs.
void UIService::ShowGlobalTip(GlobalTipParam param) {
    auto* tip = dynamic_cast<UIGlobalTip*>(OpenUI(UIName::UIGlobalTip));
    if (!tip) return;
    // Decided before param.cancel is moved from; having a cancel action is what makes the box a
    // yes/no question.
    const GlobalTipType type = param.cancel ? GlobalTipType::YesNo : GlobalTipType::Ok;
    tip->Show(param.title, param.text, type, param.center, std::move(param.confirm), std::move(param.cancel),
              param.texturePath);
}

void UIService::ShowGlobalTip(std::string title, std::string text, std::function<void()> confirm,
                              std::function<void()> cancel, bool center, std::string texturePath) {
    // The values are matched to GlobalTipParam's members by position, so their order here must
    // follow the struct's.
    ShowGlobalTip(GlobalTipParam{std::move(title), std::move(text), std::move(confirm), std::move(cancel), center,
                                 std::move(texturePath)});
}

}  // namespace Zeph
