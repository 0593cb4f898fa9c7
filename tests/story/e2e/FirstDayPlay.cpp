#include "story/e2e/FirstDayPlay.h"

#include "core/scenes/SceneLoader.h"
#include "data/resources/FlipService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/EventMgr.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/Task.h"
#include "story/tasks/TrackMgr.h"
#include "ui/UIService.h"
#include "world/characters/RoleCharacter.h"

namespace StoryPlay {

using namespace Zeph;

namespace {

bool InScene(const std::string& name) {
    // The switcher comes with the game's subsystems, on the boot's first frame.
    if (!SceneLoader::haveInstance()) return false;
    const SceneLoader& loader = SceneLoader::Get();
    return !loader.Changing() && loader.CurrentScene && loader.CurrentScene->SceneName == name;
}

bool Active(int32_t tid) {
    const TrackMgr* tracker = GameFacade::GetTrackMgr();
    return tracker && tracker->IsContantTask(tid);
}

SceneTriggerEvent* Trigger(int32_t entity) {
    for (SceneTriggerEvent* trigger : Engine::Runtime::Get().GetWorld().FindObjectsOfType<SceneTriggerEvent>())
        if (trigger->characterId == entity) return trigger;
    return nullptr;
}

}  // namespace

bool FirstDayPlay::StepUntil(const std::function<bool()>& done, int frames) {
    return engine_.StepUntil(done, frames);
}

void FirstDayPlay::Tap(Engine::KeyCode key) {
    engine_.Platform().Script().PressKey(key);
    engine_.Step();
    engine_.Platform().Script().ReleaseKey(key);
    engine_.Step();
}

std::string FirstDayPlay::ToTitle() {
    if (!StepUntil([] { return InScene("MainScene"); }, 1200)) return "the title scene";
    if (!StepUntil([] { return !FlipService::IsFlipping; }, 600)) return "the title coming up";
    return {};
}

std::string FirstDayPlay::NewGame() {
    // The title's focus starts on its new game.
    Tap(Engine::KeyCode::Return);
    if (!StepUntil([] { return InScene("GameScene"); }, 600)) return "the game scene";
    return {};
}

std::string FirstDayPlay::PlayMovies() {
    // Return completes a line that is still typing, the next one goes on; the boxes ignore it between.
    const UIService& ui = UIService::Instance();
    for (int taps = 0; taps < 900; ++taps) {
        const EventMgr* events = GameFacade::GetEventMgr();
        const bool reading = ui.IsOpened(UIName::UIDialog) || ui.IsOpened(UIName::UIText);
        if (!reading && (!events || !events->IsRun())) {
            engine_.Step();
            return {};
        }
        if (reading)
            Tap(Engine::KeyCode::Return);
        else
            engine_.Step();
    }
    return "the end of the running movies";
}

std::string FirstDayPlay::Opening() {
    if (!StepUntil([] { return GameFacade::GetEventMgr() && GameFacade::GetEventMgr()->IsRun(); }, 60))
        return "the opening movie";
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (!Active(kWindowTask)) return "day one's window";
    return {};
}

std::string FirstDayPlay::WalkUpAndUse(int32_t entity) {
    // Things take contacts once the map stands.
    if (!StepUntil([] { return MapMgr::MapIsValid; }, 300)) return "the map standing";
    SceneTriggerEvent* thing = Trigger(entity);
    if (!thing) return "the thing " + std::to_string(entity);
    const RoleCharacter* player = GameFacade::GetMapMgr()->GetNowPlayer();
    if (!player) return "the player";
    const bool toTheRight = thing->GetTransform().Position().x > player->GetTransform().Position().x;
    const Engine::KeyCode walk = toTheRight ? Engine::KeyCode::D : Engine::KeyCode::A;
    engine_.Platform().Script().PressKey(walk);
    const bool reached =
        StepUntil([&] { return thing->IconEvent() && PlayerEventListener::IsCurrentEventRunable(); }, 900);
    engine_.Platform().Script().ReleaseKey(walk);
    if (!reached) return "the player reaching " + std::to_string(entity);
    engine_.Step();
    Tap(Engine::KeyCode::W);
    return {};
}

std::string FirstDayPlay::LookAtTheWindow() {
    if (std::string missed = WalkUpAndUse(kBookshop); !missed.empty()) return missed;
    if (!Active(kWhoTask)) return "the question who was in the shop";
    return {};
}

std::string FirstDayPlay::AnswerWhoWasInTheShop() {
    if (!StepUntil([] { return UIService::IsTopicOpen(); }, 120)) return "the topic panel";
    // The panel takes keys after its first second; the second topic is the shop's cat.
    engine_.Step(62);
    Tap(Engine::KeyCode::S);
    Tap(Engine::KeyCode::S);
    Tap(Engine::KeyCode::Return);
    if (UIService::IsTopicOpen() || Active(kWhoTask)) return "the answer the shop's cat";
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::主街道 || !Active(kStairsTask)) return "the wet street";
    return {};
}

std::string FirstDayPlay::GoHome() {
    if (std::string missed = WalkUpAndUse(kStairs); !missed.empty()) return missed;
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::家) return "the home";
    return {};
}

std::string FirstDayPlay::ReadTheNote() {
    if (std::string missed = WalkUpAndUse(kHomeDoor); !missed.empty()) return missed;
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    return AwaitTheNextMorning();
}

std::string FirstDayPlay::AwaitTheNextMorning() {
    if (!StepUntil([] { return Active(kNextMorningTask); }, 600)) return "the next morning";
    return {};
}

std::string FirstDayPlay::PlayThrough() {
    for (std::string (FirstDayPlay::*step)() :
         {&FirstDayPlay::ToTitle, &FirstDayPlay::NewGame, &FirstDayPlay::Opening, &FirstDayPlay::LookAtTheWindow,
          &FirstDayPlay::AnswerWhoWasInTheShop, &FirstDayPlay::GoHome, &FirstDayPlay::ReadTheNote})
        if (std::string missed = (this->*step)(); !missed.empty()) return missed;
    return {};
}

}  // namespace StoryPlay
