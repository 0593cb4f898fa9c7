// The panel service's whole-screen work: masks, float texts, the two game transitions and the UI
// root's lookups.

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephGraphic.h"
#include "core/util/ZephHelper.h"
#include "core/loop/Game.h"
#include "data/resources/FlipService.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/LogOutService.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/scenes/SceneStates.h"
#include "ui/UIFloatTip.h"
#include "ui/UIService.h"
#include "ui/UIServiceCommands.h"
#include "ui/UITVEffect.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr uint32_t kSnowNoise = 113;

// The text goes only into ShowFade's log line. The switch has no default, so a value outside the
// named masks falls through to its plain number instead of an empty name.
std::string MaskName(EScreenMask mask) {
    switch (mask) {
        case EScreenMask::None: return "None";
        case EScreenMask::淡入: return "淡入";
        case EScreenMask::淡出: return "淡出";
        case EScreenMask::立即黑屏: return "立即黑屏";
        case EScreenMask::立即淡出: return "立即淡出";
        case EScreenMask::黑屏闪烁: return "黑屏闪烁";
        case EScreenMask::雪花屏: return "雪花屏";
        case EScreenMask::干扰入: return "干扰入";
        case EScreenMask::干扰出: return "干扰出";
    }
    return std::to_string(static_cast<int32_t>(mask));
}

// Both game transitions end here. Without a scene loader the request is dropped and the new state
// object is simply released.
void ChangeScene(std::shared_ptr<ISceneState> scene) {
    if (SceneLoader::haveInstance()) SceneLoader::Get().ChangeScene(std::move(scene), {}, true);
}

}  // namespace

// The body may arrive as a std::string or as a plain character pointer, and each is tried in turn.
// Any other body is ignored, as is a notification that comes while there is no service.
void ShowFloatTextCommand::Execute(const Engine::Notification& notification) {
    if (!UIService::sInstance) return;
    if (const auto* text = notification.BodyAs<std::string>())
        UIService::sInstance->ShowFloatText(*text, 0);
    else if (const auto* chars = notification.BodyAs<const char*>())
        UIService::sInstance->ShowFloatText(*chars, 0);
}

// A tip that fails to open gives null, and the cast of null is null again, so in that case the
// text is dropped without an error.
void UIService::ShowFloatText(const std::string& text, int32_t uniqueId) {
    if (auto* tip = dynamic_cast<UIFloatTip*>(OpenUI(UIName::UIFloatTip)))
        tip->Show(text, ZephGraphic::GetColor(uniqueId));
}

// The mask is recorded before the animator is looked up, so nowMask changes even when there is no
// animator to show it.
void UIService::ShowFade(EScreenMask mask) {
    nowMask = mask;
    // The animator receives the enumerator's number, so the values of EScreenMask and the
    // animator's conditions on "EMotion" have to agree.
    if (Engine::Animator* animator = screenAnimator.Get()) animator->SetInteger("EMotion", static_cast<int32_t>(mask));
    LogOutService::Instance().LogInfo("屏幕" + MaskName(mask), Engine::LogType::Log);
    // The noise belongs to one mask only: each call first destroys the sound object of the
    // previous one. Asking for 雪花屏 twice therefore restarts the noise instead of layering a second
    // one, and any other mask silences it.
    if (Engine::AudioSource* noise = noiseSound.Get()) Engine::Runtime::Get().GetWorld().Destroy(noise->GetSceneObject());
    noiseSound.Reset();
    if (mask == EScreenMask::雪花屏 && AudioSystem::haveInstance())
        noiseSound = AudioSystem::Get().PlayClipByVolumePercent(kSnowNoise, 1, true, EAudioType::音效, -1);
}

// The music stops at once, while the state changes and the scene switch wait in the callback given
// to the fade. The callback captures nothing, so it does not depend on this service still
// existing.
void UIService::NewGame() {
    if (AudioSystem::haveInstance()) AudioSystem::Get().StopAllBgm();
    FlipService::Instance().FadeScreenColor(
        [] {
            ZephConfig::hideMenu = true;
            ZephConfig::runningMode = ERunningMode::正常运行;
            // The save data is cleared before the game scene is requested, so no data of an
            // earlier game is left in the proxy for it. Without a game or proxy this step is
            // skipped and the scene still changes.
            if (Kestrel::Game* game = Kestrel::Game::Get())
                if (auto proxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME)) proxy->saveData = nullptr;
            ChangeScene(std::make_shared<GameScene>());
        },
        Engine::Color{0, 0, 0, 1});
}

// Unlike NewGame, this also clears the audio system, tears down the map and the panels, and passes
// white to the fade instead of black.
void UIService::BackHome() {
    if (AudioSystem::haveInstance()) {
        AudioSystem::Get().StopAllBgm();
        AudioSystem::Get().ClearAudio();
    }
    // The callback holds a Ref and not a bare this, because it may run after the service is gone.
    // In that case only the panel closing is skipped; the map is still destroyed and the title
    // scene still requested.
    FlipService::Instance().FadeScreenColor(
        [self = Engine::Ref<UIService>(this)] {
            if (MapMgr* maps = GameFacade::GetMapMgr()) maps->DestroyMap();
            if (UIService* service = self.Get()) {
                service->CloseAllUI();
                // Needed besides CloseAllUI because pop-ups are kept in a list of their own, with
                // their own depth counter.
                service->CloseAllPop();
            }
            ChangeScene(std::make_shared<MainScene>());
        },
        Engine::Color{1, 1, 1, 1});
}

// The settings are written only while tvEffect is empty. Later calls just enable the filter again
// and keep whatever fade and size it has by then.
void UIService::ShowTVEffect() {
    if (!tvEffect) {
        Engine::UICamera* camera = uiCamera.Get();
        // Leaves before the dereference below; tvEffect stays empty, so the next call tries again.
        if (!camera) return;
        UITVEffect& effect = camera->GetSceneObject().GetOrAddComponent<UITVEffect>();
        effect.fade = 1;
        effect.size = 3;
        tvEffect = &effect;
    }
    tvEffect->SetEnabled(true);
}

// The filter is disabled, not removed, so ShowTVEffect can switch the same component back on.
void UIService::CloseTVEffect() {
    if (UITVEffect* effect = tvEffect.Get()) effect->SetEnabled(false);
}

// Returns null when the mask template is unset, is not a template asset or cannot be instantiated,
// so callers must check the result.
Engine::SceneObject* UIService::CreateMask(Engine::Transform& parent) {
    const auto* source = dynamic_cast<const Engine::TemplateAsset*>(maskTemplate.get());
    if (!source) return nullptr;
    Engine::SceneObject* mask = Engine::Runtime::Get().GetTemplates().Instantiate(*source, &parent);
    if (!mask) return nullptr;
    mask->SetName("UIMask");
    Engine::Transform& transform = mask->GetTransform();
    // Position and scale are set in the parent's space and replace the template's own; the
    // rotation stays as instantiated.
    transform.SetLocalPosition({0, 0, 0.01f});
    transform.SetLocalScale(Engine::Vector3::One());
    return mask;
}

Engine::SceneObject* UIService::GetUIRootChild(std::string_view childName) const {
    const Engine::SceneObject* root = uiRoot_.Get();
    if (!root) return nullptr;
    Engine::Transform* node = ZephHelper::FindChildNode(&root->GetTransform(), childName);
    return node ? &node->GetSceneObject() : nullptr;
}

// A debug GUI control that holds the pointer counts in every mode. The UI pick is consulted only
// in handheld mode; otherwise the debug GUI alone decides.
bool UIService::CheckUIOver(Engine::Vector2 screenPosition) {
    if (Engine::Runtime* runtime = Engine::Runtime::TryGet())
        if (runtime->GetPlatform().DebugGuiHasHotControl()) return true;
    return ZephConfig::HandheldMode() && IsPointerOverSceneObject(screenPosition);
}

// The UI camera's pick stands for an event-system ray cast: it knows every hit box the UI drew.
bool UIService::IsPointerOverSceneObject(Engine::Vector2 screenPosition) {
    const Engine::UICamera* camera = uiCamera.Get();
    const Engine::SceneObject* root = sInstance ? sInstance->UiRoot() : nullptr;
    const auto* uiRoot = root ? root->GetComponent<Engine::UIRoot>() : nullptr;
    if (!camera || !uiRoot) return false;
    // Pick works in UI coordinates, so the screen point has to pass through the UI root's
    // conversion first.
    return camera->Pick(uiRoot->ScreenToUI(screenPosition)) != nullptr;
}

}  // namespace Zeph
