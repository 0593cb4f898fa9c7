#pragma once
// A player of the sample story on the headless backend: the steps every day's play is made of (step until
// something holds, walk up to a thing and use it, read the running movies through, choose by focus, wait
// for a task such as the next morning's), each given with one kind of input the whole way. The keyboard
// walks with A and D, uses things with W, moves the focus with W and S and confirms with Return; the
// gamepad walks and moves the focus with the left stick and uses and confirms with A, as their default
// bindings do. A day's play is a class on this one; its steps answer what they did not reach, or nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/startup/SetupConfig.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/input/GamepadState.h"
#include "engine/input/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "ui/focus/FocusGrid.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {
class UIGuide;
}  // namespace Zeph

namespace StoryPlay {

enum class InputKind { Keyboard, Gamepad, Mouse };
// Every kind, for the tests that play the story with each.
inline constexpr InputKind kInputKinds[] = {InputKind::Keyboard, InputKind::Gamepad, InputKind::Mouse};

// For test names and messages.
std::string NameOf(InputKind kind);

// The guide page open as a pop-up over the screens, else none.
Zeph::UIGuide* Guide();

// The panel of that kind while exactly one is open, else none.
template <class Panel>
Panel* OpenPanel() {
    const auto panels = Engine::Runtime::Get().GetWorld().FindObjectsOfType<Panel>();
    return panels.size() == 1 ? panels.front() : nullptr;
}

class StoryPlayer {
public:
    // A gamepad player's pad is plugged in before the first frame; a mouse player's game reads the touch
    // build's setup, as one started with such a setup file does, until the player goes.
    explicit StoryPlayer(Engine::HeadlessEngine& engine, InputKind kind = InputKind::Keyboard);
    ~StoryPlayer();
    StoryPlayer(const StoryPlayer&) = delete;
    StoryPlayer& operator=(const StoryPlayer&) = delete;

    InputKind Kind() const { return kind_; }

    // The logo hands over to the title, which comes up.
    std::string ToTitle();
    // The title's new game, up to the game scene.
    std::string NewGame();
    // Plays the running movies to their end, reading every line and subtitle through.
    std::string PlayMovies();
    // The same, stopping early once `until` holds (a panel a movie opened taking input).
    std::string PlayMoviesUntil(const std::function<bool()>& until);
    // Waits for the task to be taken, as the next morning's is after a night's card.
    std::string AwaitTask(int32_t task, int frames = 600);
    // The scene of that name stands, not changing.
    static bool InScene(const std::string& name);
    // The line on the dialogue box or the text screen is typed out whole, as a player reading it waits
    // for before going on.
    static bool LineTypedOut();
    // Closes the guide page that has opened over the game, once it has shown, the way the kind of input
    // closes it.
    std::string CloseTheGuide();

protected:
    enum class Direction { Left, Right, Up, Down };

    bool StepUntil(const std::function<bool()>& done, int frames);
    // Walks toward the thing until it shows its icon and may be used, then uses it.
    std::string WalkUpAndUse(int32_t entity);
    // Walks up to the thing, uses it and reads its movie through.
    std::string UseAndRead(int32_t entity);
    // Once the topic panel is up and takes input, picks the topic `downs` rows under the first that can be
    // picked, where the focus starts.
    std::string AnswerTheTopic(int downs);
    // Confirms the question box that pops up over the game once it has shown.
    std::string AcceptTheTip();
    // A card duel asked for by a movie: the invitation read, the question accepted, then a slap on every
    // turn of the player's when the marker is in the red zone, until the duel is decided. Answers nothing
    // once it is won.
    std::string PlayTheDuel();

    // Steers the panel's focus toward the cell by their places on its grid, one nudge at a time, as a
    // player does who sees where the focus is. The mouse needs no focus: it aims at the cell, which the
    // next confirm clicks.
    std::string FocusOn(Zeph::FocusGrid& panel, Zeph::UIInteractive& cell);

    // One frame held, one frame let go; the mouse clicks what it aims at, else what the screen asks to be
    // confirmed.
    void Confirm();
    // Esc on the keyboard, B on the pad; the mouse clicks the open panel's close button.
    void Cancel();
    // The confirm held down until let go, for what takes a long press; the mouse first clicks the cell it
    // aims at, which focuses it, and then holds its button down on it.
    void HoldConfirm(bool held);
    void Interact();
    void Nudge(Direction direction);
    // Held until LetGo.
    void Hold(Direction direction);
    void LetGo(Direction direction);

    static bool Active(int32_t task);

    Engine::HeadlessEngine& engine_;

private:
    // Taps the key on the keyboard or the button on the gamepad.
    void Press(Engine::KeyCode key, Engine::GamepadButton button);
    // Holds or lets go the key on the keyboard or the button on the gamepad.
    void Push(Engine::KeyCode key, Engine::GamepadButton button, bool held);
    // Holds or lets go the key or the stick's push that way; the mouse presses the on-screen stick and
    // drags it that way.
    void Lean(Direction direction, bool held);
    // The mouse's confirm: the cell aimed at, the question box's confirm button, the duel's slap, the
    // line's box, the game-over screen, the title's focused button; null when the screen asks nothing.
    Engine::Transform* ConfirmTarget() const;
    void Click(const Engine::Transform& widget);

    const InputKind kind_;
    // The setup the game read, given back when the mouse player goes.
    std::shared_ptr<Zeph::SetupConfig> desktopSetup_;
    Engine::Ref<Zeph::UIInteractive> aim_;
};

}  // namespace StoryPlay
