/*
 * Plays the game by scripted input, as keyboard, gamepad or mouse on the touch controls, stepping
 * the engine until the game's own state shows the result. Small helpers find the panel or thing in
 * question, the input methods turn one intent such as a confirm into the chosen device's events,
 * and the story steps combine the two. A story step returns an empty string when it succeeds and
 * otherwise names what did not come, so callers stop at the first non-empty answer. The mouse
 * differs most: it needs a target on the screen, so focusing a cell only stores an aim, which the
 * next confirm uses up.
 */
#include "story/e2e/StoryPlayer.h"

#include <cmath>

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/resources/FlipService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "screens/card/UICardGame.h"
#include "screens/dialog/UIDialog.h"
#include "screens/guide/UIGuide.h"
#include "screens/hud/UIGame.h"
#include "screens/hud/UIGameTouch.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/text/UIText.h"
#include "screens/title/UIMain.h"
#include "screens/topic/UITopic.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/EventMgr.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TrackMgr.h"
#include "support/UIPointer.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"
#include "ui/text/PortraitText.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "world/characters/RoleCharacter.h"

namespace StoryPlay {

using namespace Zeph;
using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::KeyCode;

namespace {

SceneTriggerEvent* Trigger(int32_t entity) {
    // The first match wins; with no match the null result becomes WalkUpAndUse's message naming
    // the entity.
    for (SceneTriggerEvent* trigger :
         Engine::Runtime::Get().GetWorld().FindObjectsOfType<SceneTriggerEvent>())
        if (trigger->characterId == entity) return trigger;
    return nullptr;
}

UIGlobalTip* Tip() {
    // An empty entry casts to null and is passed over, so the list may hold cleared references.
    for (const auto& entry : UIService::Instance().PopUIList)
        if (auto* tip = dynamic_cast<UIGlobalTip*>(entry.Get())) return tip;
    return nullptr;
}

// The panel of that name that has opened as a pop-up, as guide pages and a movie's subtitles do.
UIBase* Popped(UIName name) {
    for (const auto& entry : UIService::Instance().PopUIList)
        if (entry && entry->_UIName() == name) return entry.Get();
    return nullptr;
}

UICardGame* Duel() {
    // Null while no duel panel exists, which lets the plays wait for the duel by polling this.
    return dynamic_cast<UICardGame*>(UIService::Instance().GetUIBaseByName(UIName::UICardGame));
}

// How far the mouse drags the on-screen stick from where it pressed, past its full push.
constexpr float kStickDrag = 150;

UIGameTouch* TouchControls() {
    // Null before the HUD exists, so callers may ask at any time and must check the answer.
    const auto* hud = dynamic_cast<UIGame*>(UIService::Instance().GetUIBaseByName(UIName::UIGame));
    return hud ? hud->uiTouch.Get() : nullptr;
}

// The part of a panel's dim mask that takes its clicks.
Engine::Transform* MaskOf(const UIBase* panel) {
    // A missing panel, mask object or child gives null, which Confirm treats as nothing to click.
    const Engine::SceneObject* dim = panel ? panel->mask.Get() : nullptr;
    return dim ? ZephHelper::FindChildNode(&dim->GetTransform(), "mask") : nullptr;
}

// Lean uses this for both press and release, so the key let go is the one that went down.
KeyCode KeyOf(bool horizontal, bool positive) {
    if (horizontal) return positive ? KeyCode::D : KeyCode::A;
    return positive ? KeyCode::W : KeyCode::S;
}

}  // namespace

UIGuide* Guide() {
    return dynamic_cast<UIGuide*>(Popped(UIName::UIGuide));
}

std::string NameOf(InputKind kind) {
    switch (kind) {
        case InputKind::Keyboard:
            return "Keyboard";
        case InputKind::Gamepad:
            return "Gamepad";
        case InputKind::Mouse:
            return "Mouse";
    }
    return {};
}

// The gamepad must be connected before its buttons are scripted. The mouse plays the mobile
// layout, which means changing global configuration for as long as this player lives.
StoryPlayer::StoryPlayer(Engine::HeadlessEngine& engine, InputKind kind) : engine_(engine), kind_(kind) {
    if (kind_ == InputKind::Gamepad) engine_.Platform().Script().ConnectGamepad("test pad");
    if (kind_ == InputKind::Mouse) {
        // The old setup is kept and a copy is altered. Setting mobileMode on the shared object
        // itself would change the kept one too, and the destructor would have nothing different to
        // put back.
        desktopSetup_ = ZephConfig::setupConfig;
        auto touch = std::make_shared<SetupConfig>(*desktopSetup_);
        touch->mobileMode = true;
        ZephConfig::setupConfig = std::move(touch);
        // Touches never switch the active device, so the one an earlier play in this process left active
        // would stay; a fresh game has none.
        ZephConfig::handlerActive = ZephConfig::kbMouseActive = false;
    }
}

StoryPlayer::~StoryPlayer() {
    // Filled for the mouse alone, so the other kinds leave the global setup as it is.
    if (desktopSetup_) ZephConfig::setupConfig = desktopSetup_;
}

bool StoryPlayer::InScene(const std::string& name) {
    // The switcher comes with the game's subsystems, on the boot's first frame.
    if (!SceneLoader::haveInstance()) return false;
    const SceneLoader& loader = SceneLoader::Get();
    // False while a scene change runs, even if the current scene already has the name, so a wait
    // on this ends after the change and not in its middle.
    return !loader.Changing() && loader.CurrentScene && loader.CurrentScene->SceneName == name;
}

bool StoryPlayer::LineTypedOut() {
    // The dialogue box is asked first, and a text screen counts only when no dialogue is open. The
    // text screen may be an ordinary panel or a pop-up, so both places are searched.
    const UIService& ui = UIService::Instance();
    if (ui.IsOpened(UIName::UIDialog)) {
        const auto* dialog = dynamic_cast<const UIDialog*>(ui.GetUIBaseByName(UIName::UIDialog));
        const PortraitText* box = dialog ? dialog->dialogBox.Get() : nullptr;
        // A panel that has finished showing but has no text box counts as typed out; otherwise a
        // play would wait for typing that cannot happen.
        return dialog && dialog->showFinished && (!box || box->showFinished);
    }
    const auto* text = dynamic_cast<const UIText*>(
        ui.IsOpened(UIName::UIText) ? ui.GetUIBaseByName(UIName::UIText) : Popped(UIName::UIText));
    const WordBase* typed = text ? text->textBox.Get() : nullptr;
    return text && text->showFinished && (!typed || typed->showFinished);
}

bool StoryPlayer::Active(int32_t task) {
    const TrackMgr* tracker = GameFacade::GetTrackMgr();
    // No tracker counts as the task not being active, so AwaitTask can poll before the story's
    // managers exist.
    return tracker && tracker->IsContantTask(task);
}

bool StoryPlayer::StepUntil(const std::function<bool()>& done, int frames) {
    return engine_.StepUntil(done, frames);
}

// Changes the scripted state without stepping; the game reads it on the caller's next step. The
// mouse would fall through to the key branches here, so callers handle that kind before they come.
void StoryPlayer::Push(KeyCode key, GamepadButton button, bool held) {
    Engine::ScriptedInput& script = engine_.Platform().Script();
    if (kind_ == InputKind::Gamepad && held)
        script.PressButton(button);
    else if (kind_ == InputKind::Gamepad)
        script.ReleaseButton(button);
    else if (held)
        script.PressKey(key);
    else
        script.ReleaseKey(key);
}

void StoryPlayer::Press(KeyCode key, GamepadButton button) {
    // Down and up are put on separate frames, so that the game sees a held frame and then a
    // released one. A confirm by key or button therefore costs two frames.
    Push(key, button, true);
    engine_.Step();
    Push(key, button, false);
    engine_.Step();
}

void StoryPlayer::Click(const Engine::Transform& widget) {
    // The pointer is placed before the button goes down, as the press lands wherever the pointer
    // is.
    EngineTest::PointAtWorld(engine_, EngineTest::HitCentre(widget));
    engine_.Platform().Script().PressMouseButton(0);
    engine_.Step();
    engine_.Platform().Script().ReleaseMouseButton(0);
    engine_.Step();
}

// Tries the targets in a fixed order, from an aimed cell through pop-ups and panels to the title's
// focus. The order matters when several are open: a question box over a dialogue must get the
// click, not the dialogue's mask. An aimed cell that is gone or inactive is passed over.
Engine::Transform* StoryPlayer::ConfirmTarget() const {
    if (UIInteractive* cell = aim_.Get(); cell && cell->GetSceneObject().ActiveInHierarchy())
        return &cell->GetTransform();
    // An open question box ends the search even without a confirm button, so nothing beneath it is
    // clicked by mistake.
    if (const UIGlobalTip* tip = Tip()) return tip->btnConfirm ? &tip->btnConfirm->GetTransform() : nullptr;
    const UIService& ui = UIService::Instance();
    if (const UIGuide* guide = Guide())
        if (const AdapterTip* bar = guide->adapterTip.Get()) return bar->returnGo.Get();
    // Outside the player's own turn the duel offers no target and the search goes on.
    if (const UICardGame* duel = Duel(); duel && duel->isPlayer) return MaskOf(duel);
    if (ui.IsOpened(UIName::UIDialog)) return MaskOf(ui.GetUIBaseByName(UIName::UIDialog));
    if (ui.IsOpened(UIName::UIText)) return MaskOf(ui.GetUIBaseByName(UIName::UIText));
    if (const UIBase* subtitle = Popped(UIName::UIText)) return MaskOf(subtitle);
    // The game over takes any press, wherever it lands.
    if (const UIBase* over = ui.GetUIBaseByName(UIName::UIGameOver)) return &over->GetTransform();
    // Reached when nothing above matched; this is how NewGame's confirm finds its entry with the
    // mouse.
    if (const UIMain* title = OpenPanel<UIMain>())
        if (UIInteractive* focused = title->NowUIInteractive()) return &focused->GetTransform();
    return nullptr;
}

void StoryPlayer::Confirm() {
    if (kind_ != InputKind::Mouse) {
        Press(KeyCode::Return, GamepadButton::A);
        return;
    }
    // The target must be found before the aim is cleared, since ConfirmTarget reads it. Clearing
    // it keeps one aim from steering a later confirm. Without a target two frames still pass, so a
    // loop that confirms keeps the game moving.
    Engine::Transform* target = ConfirmTarget();
    aim_ = nullptr;
    if (target)
        Click(*target);
    else
        engine_.Step(2);
}

void StoryPlayer::Cancel() {
    if (kind_ != InputKind::Mouse) {
        Press(KeyCode::Escape, GamepadButton::B);
        return;
    }
    // What the plays cancel is a question left without its answer.
    aim_ = nullptr;
    // Only a reasoning panel with a close button can be cancelled by mouse; otherwise two frames
    // pass, as many as a key press takes.
    if (const UIReasoning* reasoning = OpenPanel<UIReasoning>(); reasoning && reasoning->btnClose)
        Click(reasoning->btnClose->GetTransform());
    else
        engine_.Step(2);
}

// Unlike Confirm, a key or button here is only set and no frame passes: the caller steps, and must
// call again with false to let go.
void StoryPlayer::HoldConfirm(bool held) {
    if (kind_ != InputKind::Mouse) {
        Push(KeyCode::Return, GamepadButton::A, held);
        return;
    }
    Engine::ScriptedInput& script = engine_.Platform().Script();
    if (!held) {
        script.ReleaseMouseButton(0);
        // The aim lives through the hold and ends with the release.
        aim_ = nullptr;
        return;
    }
    Engine::Transform* target = ConfirmTarget();
    if (!target) return;
    // A click focuses a cell aimed at; the press that stays down then counts on it.
    if (aim_)
        Click(*target);
    else
        EngineTest::PointAtWorld(engine_, EngineTest::HitCentre(*target));
    // After a click on an aimed cell the pointer still rests on it, so this second press lands on
    // the same cell and stays down.
    script.PressMouseButton(0);
}

void StoryPlayer::Interact() {
    if (kind_ != InputKind::Mouse) {
        // The default bindings of the interact function.
        Press(KeyCode::W, GamepadButton::A);
        return;
    }
    const UIGameTouch* touch = TouchControls();
    const Engine::SceneObject* button = touch ? touch->touchInteractive.Get() : nullptr;
    // Without the on-screen button nothing is pressed and no frame passes; the caller notices by
    // the missing effect, as UseAndRead does when no movie starts.
    if (!button) return;
    Engine::ScriptedInput& script = engine_.Platform().Script();
    script.MoveMouse(EngineTest::CanvasPixel(button->GetTransform()));
    script.PressMouseButton(0);
    engine_.Step(2);
    script.ReleaseMouseButton(0);
    engine_.Step();
}

// Turns a direction into an axis and a sign, then holds or releases it. Keys and stick are only
// set, while starting a mouse drag also steps frames, since the controls may have to appear first.
void StoryPlayer::Lean(Direction direction, bool held) {
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool positive = direction == Direction::Right || direction == Direction::Up;
    Engine::ScriptedInput& script = engine_.Platform().Script();
    if (kind_ == InputKind::Mouse) {
        if (!held) {
            script.ReleaseMouseButton(0);
            return;
        }
        // The controls show once the heroine may walk; pressed on the stick, then dragged that way.
        StepUntil([] { return TouchControls() && TouchControls()->GetTransform().LocalScale().x > 0; }, 600);
        // Asked for again after the wait, as the HUD may not have existed before it.
        const UIGameTouch* touch = TouchControls();
        const Engine::SceneObject* stick = touch ? touch->touchJoystick.Get() : nullptr;
        if (!stick) return;
        script.MoveMouse(EngineTest::CanvasPixel(stick->GetTransform()));
        script.PressMouseButton(0);
        // The press needs a frame of its own on the stick's centre, so that the following move is
        // read as a drag from there.
        engine_.Step();
        // The sign gives the way along one axis: left becomes the offset {-150, 0} and up becomes
        // {0, 150}.
        const float drag = positive ? kStickDrag : -kStickDrag;
        script.MoveMouse(EngineTest::CanvasPixel(
            stick->GetTransform(), horizontal ? Engine::Vector2{drag, 0} : Engine::Vector2{0, drag}));
        return;
    }
    // Letting go sets the whole axis to 0, whichever of its two directions was held.
    if (kind_ == InputKind::Gamepad)
        script.SetAxis(horizontal ? GamepadAxis::LeftStickX : GamepadAxis::LeftStickY,
                       held ? (positive ? 1.0f : -1.0f) : 0.0f);
    else if (held)
        script.PressKey(KeyOf(horizontal, positive));
    else
        script.ReleaseKey(KeyOf(horizontal, positive));
}

void StoryPlayer::Hold(Direction direction) {
    Lean(direction, true);
}

void StoryPlayer::LetGo(Direction direction) {
    Lean(direction, false);
}

// The released frame at the end separates one nudge from the next; without it two nudges the same
// way would read as one long hold.
void StoryPlayer::Nudge(Direction direction) {
    Hold(direction);
    engine_.Step();
    LetGo(direction);
    engine_.Step();
}

std::string StoryPlayer::ToTitle() {
    if (!StepUntil([] { return InScene("MainScene"); }, 1200)) return "the title scene";
    // The scene is current before its opening fade is over, and input given during the fade could
    // be lost, so both are awaited.
    if (!StepUntil([] { return !FlipService::IsFlipping; }, 600)) return "the title coming up";
    return {};
}

std::string StoryPlayer::NewGame() {
    // The title's focus starts on its new game.
    Confirm();
    // Needs the title already up, as ToTitle leaves it; the confirm is sent once and not repeated.
    if (!StepUntil([] { return InScene("GameScene"); }, 600)) return "the game scene";
    return {};
}

std::string StoryPlayer::PlayMovies() {
    // The condition is never met, so this ends when the movies do or when the rounds run out.
    return PlayMoviesUntil([] { return false; });
}

std::string StoryPlayer::PlayMoviesUntil(const std::function<bool()>& until) {
    // A line is read once it is typed out whole, then a confirm goes on to the next one; the boxes ignore
    // it between.
    const UIService& ui = UIService::Instance();
    // Rounds are not frames: a round that confirms by key takes two, one that waits takes one.
    for (int rounds = 0; rounds < 6000; ++rounds) {
        // Asked before any input, so a condition that already holds costs no frame and confirms
        // nothing.
        if (until()) return {};
        const EventMgr* events = GameFacade::GetEventMgr();
        // A subtitle's text screen opens as a pop-up.
        const bool reading =
            ui.IsOpened(UIName::UIDialog) || ui.IsOpened(UIName::UIText) || ui.IsPopOpened(UIName::UIText);
        // Both must be over: a box may outlast its movie, and a movie may run with no box open
        // between two lines.
        if (!reading && (!events || !events->IsRun())) {
            engine_.Step();
            return {};
        }
        if (reading && LineTypedOut())
            Confirm();
        else
            engine_.Step();
    }
    return "the end of the running movies";
}

std::string StoryPlayer::AwaitTask(int32_t task, int frames) {
    if (!StepUntil([task] { return Active(task); }, frames)) return "the task " + std::to_string(task);
    return {};
}

std::string StoryPlayer::CloseTheGuide() {
    if (!StepUntil([] { return Guide() && Guide()->showFinished; }, 300)) return "the guide page";
    // The mouse clicks the back hint; a held confirm fills the ring where the hint sits, and the page
    // closes once it is full.
    const bool click = kind_ == InputKind::Mouse;
    if (click)
        Confirm();
    else
        HoldConfirm(true);
    // The result is kept until the hold is released, so a page that fails to close does not leave
    // the confirm down for the next step.
    const bool closed = StepUntil([] { return !Guide(); }, 120);
    if (!click) HoldConfirm(false);
    engine_.Step();
    if (!closed) return "the guide page closing";
    return {};
}

std::string StoryPlayer::WalkUpAndUse(int32_t entity) {
    // Things take contacts once the map stands.
    if (!StepUntil([] { return MapMgr::MapIsValid; }, 300)) return "the map standing";
    // Held by reference: the map may take the thing away while she walks.
    const Engine::Ref<SceneTriggerEvent> thing(Trigger(entity));
    if (!thing) return "the thing " + std::to_string(entity);
    const RoleCharacter* player = GameFacade::GetMapMgr()->GetNowPlayer();
    if (!player) return "the player";
    // The way is chosen once, from the positions at the start; she does not turn round if she
    // walks past.
    const bool toTheRight = thing->GetTransform().Position().x > player->GetTransform().Position().x;
    const Direction walk = toTheRight ? Direction::Right : Direction::Left;
    Hold(walk);
    // A thing that vanishes also ends the wait as reached, which is why its absence is checked
    // before the result below.
    const bool reached =
        StepUntil([&] { return !thing || (thing->IconEvent() && PlayerEventListener::IsCurrentEventRunable()); }, 900);
    // Let go before any return, so a failed walk does not leave the direction held.
    LetGo(walk);
    if (!thing) return "the thing " + std::to_string(entity) + " gone before she reached it";
    if (!reached) return "the player reaching " + std::to_string(entity);
    // One frame for the release to be read before the use is pressed.
    engine_.Step();
    Interact();
    return {};
}

std::string StoryPlayer::UseAndRead(int32_t entity) {
    if (std::string missed = WalkUpAndUse(entity); !missed.empty()) return missed;
    // The movie starts a frame or two after the use.
    if (!StepUntil([] { return GameFacade::GetEventMgr()->IsRun(); }, 60))
        return "the movie of " + std::to_string(entity);
    return PlayMovies();
}

std::string StoryPlayer::FocusOn(FocusGrid& panel, UIInteractive& cell) {
    if (kind_ == InputKind::Mouse) {
        // Nothing is clicked yet: the cell is kept for the next Confirm or HoldConfirm.
        aim_ = &cell;
        return {};
    }
    // The focus is read anew after each nudge, rows first and then columns. If a nudge moves one
    // cell, going from x 2, y 1 to x 0, y 3 takes Down twice and then Left twice.
    for (int nudges = 0; nudges < 24; ++nudges) {
        const UIInteractive* now = panel.NowUIInteractive();
        if (now == &cell) return {};
        // Down the grid is a higher row; without a focus yet, any nudge brings the first one.
        Direction toward = Direction::Down;
        if (now && cell.y < now->y)
            toward = Direction::Up;
        else if (now && cell.y == now->y)
            toward = cell.x < now->x ? Direction::Left : Direction::Right;
        Nudge(toward);
    }
    return "the focus on " + std::to_string(cell.id);
}

std::string StoryPlayer::AnswerTheTopic(int downs) {
    if (!StepUntil([] { return UIService::IsTopicOpen(); }, 120)) return "the topic panel";
    // The panel takes input after its first second.
    engine_.Step(62);
    UITopic* panel = OpenPanel<UITopic>();
    // The focus starts on the first topic that can be picked; the answer stands `downs` rows under it.
    const UIInteractive* first = panel ? panel->GetDefaultInteractive() : nullptr;
    if (!first) return "the topics";
    // With the first topic at y 1 and `downs` 2 this is row 3 of the first column. A negative sum
    // turns into a huge size_t and fails the bounds check below.
    const auto row = static_cast<size_t>(first->y + downs);
    const auto& column = panel->interactiveUIMap.front();
    if (row >= column.size() || !column[row])
        return "the topic " + std::to_string(downs) + " under the first";
    if (std::string missed = FocusOn(*panel, *column[row]); !missed.empty()) return missed;
    Confirm();
    // Not waited for: the panel must have closed within the confirm's own frames.
    if (UIService::IsTopicOpen()) return "the topic panel taking the answer";
    return {};
}

std::string StoryPlayer::AcceptTheTip() {
    // This also succeeds when the movies end before any box shows, so the next wait gives the box
    // time to come and to finish showing.
    if (std::string missed = PlayMoviesUntil([] { return Tip() != nullptr; }); !missed.empty()) return missed;
    if (!StepUntil([] { return Tip() && Tip()->showFinished; }, 600)) return "the question box";
    Confirm();
    // The box must be gone before returning, or the next search for a box, such as the duel's
    // prize, could find this one again.
    if (!StepUntil([] { return !Tip(); }, 120)) return "the question box taking the answer";
    return {};
}

std::string StoryPlayer::PlayTheDuel() {
    if (std::string missed = AcceptTheTip(); !missed.empty()) return missed;
    if (!StepUntil([] { return Duel() != nullptr; }, 120)) return "the duel";
    // The panel may be destroyed while frames are stepped, so it is held by reference; a duel that
    // is gone counts as decided, which ends the waits.
    const Engine::Ref<UICardGame> game(Duel());
    const auto decided = [&] { return !game || game->successFlag || game->failedFlag; };
    // Counts the turns of both sides; on the opponent's turn the loop presses nothing and waits
    // for it to end.
    for (int turns = 0; turns < 40 && !decided(); ++turns) {
        if (!StepUntil([&] { return decided() || (!game->pauseFlag && game->startFlag); }, 600))
            return "the duel's next turn";
        if (decided()) break;
        if (game->isPlayer) {
            // The marker moves before the slap is read: it is aimed where the marker will be then.
            const float half = static_cast<float>(UICardGame::RedHeightOf(game->level)) / 2 - 4;
            const auto onRed = [&] {
                if (!game) return true;
                // A marker at 100 with speed 300 and a frame of 1/60 second will be at 105. With
                // the red zone's centre at 90 that is 15 away, inside a half of 26, so the slap is
                // pressed now.
                const float next =
                    game->indicator->LocalPosition().y + game->speed * Engine::Time::DeltaTime();
                return std::abs(next) < 240 &&
                       std::abs(next - game->redRange->GetTransform().LocalPosition().y) < half;
            };
            if (!StepUntil(onRed, 600)) return "the marker on the red zone";
            Confirm();
        }
        // The turn must be seen to end; otherwise the next round's first wait would pass at once
        // on the same turn and slap a second time.
        if (!StepUntil([&] { return decided() || game->pauseFlag || !game->startFlag; }, 600))
            return "the duel's turn ending";
    }
    // Leaving the loop does not mean a win: the panel may be gone, the duel lost or the 40 turns
    // used up.
    if (!game || !game->successFlag) return "the duel won";
    // The prize is shown in a box of its own; the winner's last word follows.
    if (!StepUntil([] { return Tip() != nullptr; }, 300)) return "the prize";
    if (std::string missed = AcceptTheTip(); !missed.empty()) return missed;
    return PlayMovies();
}

}  // namespace StoryPlay
