/*
 * Prepares a hidden sign on the first frame and shows it for a fixed time when the trigger range
 * enters. The reference kept in tipGo links the two steps: where no sign was made it stays null
 * and entering does nothing.
 */
#include "story/maps/InteractiveObjectTip.h"

#include "core/startup/ZephConfig.h"
#include "data/bundles/ResourceMgr.h"
#include "data/localisation/LocalizationService.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableRecords.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/PlayerEventListener.h"

namespace Zeph {

namespace {

constexpr float kSignScale = 0.01f;
constexpr int kSignPadding = 40;
constexpr float kShowTime = 3.0f;

// The text key's member name, as the sign objects are named by.
std::string KeyName(uint32_t key) {
    // A key without a table row still gives a usable object name, its number in digits.
    const auto row = Kestrel::ConfigDataManager::GetDataById<TextUITable>(key);
    return row ? row->enumName : std::to_string(key);
}

// Gives null both when the child is missing and when it lacks the component, so callers need one
// check.
template <class T>
T* ChildComponent(const Engine::SceneObject& go, std::string_view name) {
    const Engine::Transform* child = go.GetTransform().Find(name);
    return child ? child->GetSceneObject().GetComponent<T>() : nullptr;
}

}  // namespace

const Engine::ClassInfo& ObjectTipEvent::StaticClass() {
    static const auto info = Engine::ComponentClass<ObjectTipEvent>("Zeph.ObjectTipEvent")
                                 .Field<&ObjectTipEvent::tipText>("tipText")
                                 .Field<&ObjectTipEvent::uiPath>("uiPath")
                                 .Build();
    return *info;
}

void ObjectTipEvent::OnFirstFrame() {
    // The language is read once here; a later change of language neither makes nor removes a sign.
    if (LocalizationService::Language() == ELanguageName::简体中文) return;
    Engine::SceneObject* sign = ResourceMgr::GetSceneObject(uiPath, &GetTransform(), "Tip" + KeyName(tipText));
    if (!sign) return;
    sign->GetTransform().SetLocalScale(Engine::Vector3::One() * kSignScale);
    sign->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    if (auto* label = ChildComponent<Engine::UILabel>(*sign, "name")) {
        label->SetText(std::string(LocalizationService::GetUIText(tipText)));
        // Measured after the text is set, so the backing fits the translation: a printed width of
        // 120 gives 160.
        if (auto* back = ChildComponent<Engine::UITexture>(*sign, "bg2"))
            back->SetWidth(static_cast<int>(label->PrintedSize().x) + kSignPadding);
    }
    sign->SetActive(false);
    tipGo = sign;
}

void ObjectTipEvent::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* sign = tipGo.Get();
    // A sign that is already up blocks a new start, so entering again neither restarts nor extends
    // the three seconds. The sign also stays hidden during a movie or a running event.
    if (tipText == 0 || !sign || sign->ActiveSelf() || ZephConfig::IsMovieRunning ||
        !other.GetSceneObject().CompareTag(SceneTriggerEvent::kDetectRangeTrigger) ||
        PlayerEventListener::IsCurrentEventRunning())
        return;
    StartRoutine(ShowForAWhile());
}

Engine::Routine ObjectTipEvent::ShowForAWhile() {
    // The routine keeps its own reference, which is asked again after the wait because the sign
    // may have been destroyed meanwhile.
    const Engine::Ref<Engine::SceneObject> sign = tipGo;
    sign->SetActive(true);
    co_await Engine::WaitForSeconds{kShowTime};
    if (Engine::SceneObject* shown = sign.Get()) shown->SetActive(false);
}

}  // namespace Zeph
