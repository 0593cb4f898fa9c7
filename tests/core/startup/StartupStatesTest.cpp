/*
 * Runs the start-up state machine in a headless runtime and checks which state is active after
 * each frame. The tests open the gates one at a time, namely the game's readiness, the state's
 * permission to go on and the loaded flags, and compare the active state frame by frame. The later
 * tests cover the command that carries text to the game logic, with a listening state in place of
 * the start-up tree. Configuration and console are static, so the fixtures reset them both before
 * and after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/GameState.h"
#include "core/startup/GameStateSystem.h"
#include "core/startup/ZephEventType.h"
#include "core/startup/ZephGameStateNames.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephStartupStates.h"
#include "diagnostics/KSConsole.h"
#include "diagnostics/KSLogger.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using Names = Zeph::ZephGameStateNames;

// A game whose readiness the test sets, with the start-up machine as its only subsystem.
struct ReadyGame : Kestrel::Game {
    // Holds the machine in its first state until a test sets it.
    bool ready = false;
    bool isReady() override { return ready; }
    void addObjects() override {
        addObject<Zeph::GameStateSystem>(std::make_unique<Zeph::GameStateSystem>(), true, true, false, false);
    }
    // Finds the logic by its base type, although it was added as the derived one. The result is
    // dereferenced unchecked, so call this only once the game holds its objects.
    Kestrel::FSM_C& Machine() {
        return *findObject<Kestrel::GameLogic>()->Machine();
    }
};

// A headless runtime with a fresh console, so the framework's log lines can be read back.
struct StartupTest : ::testing::Test {
    StartupTest() {
        // The console is shared by the whole process; without the reset, lines from an earlier
        // test would be counted here.
        Kestrel::KSConsole::ResetForTest();
        Kestrel::KSLogger::Enable(true);
    }
    ~StartupTest() override { Kestrel::KSConsole::ResetForTest(); }

    static Engine::RuntimeOptions Options(const Engine::TempFolder& persistent) {
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = persistent.Path().string();
        return options;
    }
    // The text may stand anywhere in a line, not just at its start, and a line that holds it twice
    // counts once.
    int LinesContaining(const std::string& prefix) const {
        int count = 0;
        for (const auto& m : Kestrel::KSConsole::Instance()->GetAllCurrentTypeMessages())
            if (m.text.find(prefix) != std::string::npos) ++count;
        return count;
    }

    // Declared before the engine because the engine's options are built from its path; members are
    // destroyed in reverse, so the folder also outlasts the engine.
    Engine::TempFolder persistent;
    Engine::HeadlessEngine engine{1.0f / 60.0f, Options(persistent)};
};

// The child of "Game" that is active, with "Game" itself checked to stay.
std::string Leaf(Kestrel::FSM_C& machine) {
    EXPECT_NE(machine.selfGetCurrState(Names::Game), nullptr);
    // These states are siblings, so at most one is active and the order of the search does not
    // matter. An empty result means none of them is.
    for (const char* name :
         {Names::Init, Names::Init_UpdateRes, Names::Init_Load, Names::Login, Names::Start})
        if (machine.selfGetCurrState(name)) return name;
    return {};
}

// One move per frame: the frame of readiness leaves "Init"; "Init_Load" loads within its start; "Login"
// waits for the services' loaded flags (not the saves'); "Start" stays for good.
class StartupPathTest : public StartupTest, public ::testing::WithParamInterface<bool> {
protected:
    // Runs before the test body creates its game, so the hotfix switch is in place from the first
    // state on.
    StartupPathTest() {
        Zeph::ZephConfig::setupConfig = std::make_shared<Zeph::SetupConfig>();
        Zeph::ZephConfig::setupConfig->openHotfix = GetParam();
        SetLoaded(false);
    }
    ~StartupPathTest() override {
        SetLoaded(false);
        Zeph::ZephConfig::setupConfig.reset();
    }
    static void SetLoaded(bool loaded) {
        Zeph::ZephConfig::loadedTable = Zeph::ZephConfig::loadedLocalization = Zeph::ZephConfig::loadedUI =
            Zeph::ZephConfig::loadedFlip = Zeph::ZephConfig::loadedSave = loaded;
    }
    // Updates first and looks afterwards, so entry 0 already shows a move made during the first
    // frame.
    std::vector<std::string> Frames(ReadyGame& game, int count) {
        std::vector<std::string> leaves;
        for (int i = 0; i < count; ++i) {
            game.update();
            leaves.push_back(Leaf(game.Machine()));
        }
        return leaves;
    }
};

TEST_P(StartupPathTest, InitThenTheUpdateOnlyWithHotfixThenLoadLoginAndStart) {
    using V = std::vector<std::string>;
    const bool hotfix = GetParam();
    ReadyGame game;
    game.init();
    // Init is entered by init itself, before a frame has run.
    EXPECT_EQ(Leaf(game.Machine()), Names::Init);
    EXPECT_EQ(Frames(game, 2), (V{Names::Init, Names::Init}));
    game.ready = true;
    if (hotfix) {
        // The first frame after readiness enters the update state; the second shows that it waits
        // until it is allowed to go on.
        EXPECT_EQ(Frames(game, 2), (V{Names::Init_UpdateRes, Names::Init_UpdateRes}));
        // The machine hands out its base state type. Casting to a reference throws if the state is
        // of another type, instead of giving a null pointer.
        dynamic_cast<Zeph::GameState&>(*game.Machine().selfGetCurrState(Names::Init_UpdateRes)).allowNextState = true;
    }
    // Both variants meet here. The first two frames make one move each, and the third stays in
    // Login because the loaded flags are unset.
    EXPECT_EQ(Frames(game, 3), (V{Names::Init_Load, Names::Login, Names::Login}));
    // Three of the four flags Login waits for, which the next frame shows are not enough.
    Zeph::ZephConfig::loadedTable = Zeph::ZephConfig::loadedLocalization = Zeph::ZephConfig::loadedUI = true;
    EXPECT_EQ(Frames(game, 1), (V{Names::Login}));
    Zeph::ZephConfig::loadedFlip = true;  // the saves' flag stays false
    EXPECT_EQ(Frames(game, 3), (V{Names::Start, Names::Start, Names::Start}));
    // Several frames have passed in Login and in Start, yet the line is written once.
    EXPECT_EQ(LinesContaining("load All Config Complete!cost time = "), 1);
}

INSTANTIATE_TEST_SUITE_P(Hotfix, StartupPathTest, ::testing::Bool());

TEST_F(StartupTest, TheResourceUpdateStateMovesOnOnceItsWorkIsDone) {
    ReadyGame game;
    game.init();
    // Jumps past Init although the game is not ready, so this state is tested without the path
    // that leads to it.
    game.Machine().translation(Names::Init_UpdateRes);
    game.update();
    EXPECT_EQ(Leaf(game.Machine()), Names::Init_UpdateRes);
    dynamic_cast<Zeph::GameState&>(*game.Machine().selfGetCurrState(Names::Init_UpdateRes)).allowNextState =
        true;
    game.update();
    EXPECT_EQ(Leaf(game.Machine()), Names::Init_Load);
}

// "Game" registers the command; whatever text it carries, the start-up states stay where they are.
TEST_F(StartupTest, MessagesSentToTheGameLogicChangeNothing) {
    ReadyGame game;
    game.init();
    // Without a registered command the messages below would reach nobody, and the test would pass
    // without testing anything.
    ASSERT_TRUE(game.HasCommand(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC));
    game.ready = true;
    // With the game ready, the update that ends the first round leaves Init, so later rounds send
    // the same texts to later states.
    for (int frames = 0; frames < 3; ++frames) {
        const std::string before = Leaf(game.Machine());
        for (const char* body : {"", "Init", "Login", "Start", "Game", "anything"})
            game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, std::string(body));
        // Held to the same rule as the messages: the state active right after the call is the one
        // from before.
        Zeph::GameStateSystem::backToLogin();
        EXPECT_EQ(Leaf(game.Machine()), before);
        game.update();
    }
}

// Records the messages its machine hears.
struct Listener : Kestrel::State_C {
    // An empty answer asks for no move, so the state stays active and goes on hearing messages.
    std::string postEvent(const Kestrel::FSMEvent_C& evt) override {
        heard.push_back(evt.msg);
        return {};
    }
    std::vector<std::string> heard;
};

struct ListeningLogic : Kestrel::GameLogic {
    void init() override {
        // The base goes first because the next lines already use fsm_.
        GameLogic::init();
        fsm_->addState("Listen", listener, "");
        fsm_->init("Listen");
    }
    // Shared with the machine, so a test can read what was heard while the state is in use.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

struct ListeningGame : Kestrel::Game {
    void addObjects() override {
        logic = addObject<ListeningLogic>(std::make_unique<ListeningLogic>(), true, true, false, false);
    }
    // Not owned; the game keeps the object this points to.
    ListeningLogic* logic = nullptr;
};

TEST_F(StartupTest, TheCommandHandsTheTextBodyToTheGameLogicAsAnEvent) {
    ListeningGame game;
    game.init();
    // The state is a temporary that is gone after this line, so what it registers has to work
    // without it.
    Zeph::ZephGameState().start();  // registers the command on the game
    // Kept as a pointer so that the body has a different type from the string above it in the log
    // of messages; both must arrive as text.
    const char* literal = "from a literal";
    game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, std::string("from a string"));
    game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, literal);
    // A body that is no text still raises an event, with an empty message, instead of being
    // dropped.
    game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, 42);
    EXPECT_EQ(game.logic->listener->heard, (std::vector<std::string>{"from a string", "from a literal", ""}));
}

}  // namespace
