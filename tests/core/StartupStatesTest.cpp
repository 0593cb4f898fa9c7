#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/GameStateSystem.h"
#include "core/ZephEventType.h"
#include "core/ZephGameStateNames.h"
#include "core/ZephStartupStates.h"
#include "diagnostics/KSConsole.h"
#include "diagnostics/KSLogger.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using Names = Zeph::ZephGameStateNames;

// The start-up machine with its states in view.
struct ObservedStates : Zeph::GameStateSystem {
    Kestrel::FSM_C& Machine() { return *fsm_; }
};

// A game whose readiness the test sets, with the start-up machine as its only subsystem.
struct ReadyGame : Kestrel::Game {
    bool ready = false;
    bool isReady() override { return ready; }
    void addObjects() override {
        addObject<Zeph::GameStateSystem>(std::make_unique<ObservedStates>(), true, true, false, false);
    }
    Kestrel::FSM_C& Machine() {
        return static_cast<ObservedStates*>(findObject<Kestrel::GameLogic>())->Machine();
    }
};

// A headless runtime with a fresh console, so the framework's log lines can be read back.
struct StartupTest : ::testing::Test {
    StartupTest() {
        Kestrel::KSConsole::ResetForTest();
        Kestrel::KSLogger::Enable(true);
    }
    ~StartupTest() override { Kestrel::KSConsole::ResetForTest(); }

    static Engine::RuntimeOptions Options(const Engine::TempFolder& persistent) {
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = persistent.Path().string();
        return options;
    }
    int LinesContaining(const std::string& prefix) const {
        int count = 0;
        for (const auto& m : Kestrel::KSConsole::Instance()->GetAllCurrentTypeMessages())
            if (m.text.find(prefix) != std::string::npos) ++count;
        return count;
    }

    Engine::TempFolder persistent;
    Engine::HeadlessEngine engine{1.0f / 60.0f, Options(persistent)};
};

// The child of "Game" that is active, with "Game" itself checked to stay.
std::string Leaf(Kestrel::FSM_C& machine) {
    EXPECT_NE(machine.selfGetCurrState(Names::Game), nullptr);
    for (const char* name :
         {Names::Init, Names::Init_UpdateRes, Names::Init_Load, Names::Login, Names::Start})
        if (machine.selfGetCurrState(name)) return name;
    return {};
}

// One move per frame: the frame of readiness enters "Init_Load", which loads within its start; "Login"
// follows a frame later and "Start" after it, for good.
TEST_F(StartupTest, WithoutTheResourceUpdateTheMachineGoesFromInitThroughLoadAndLoginToStart) {
    ReadyGame game;
    game.init();
    EXPECT_EQ(Leaf(game.Machine()), Names::Init);
    std::vector<std::string> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
        game.ready = frame >= 3;
        game.update();
        perFrame.push_back(Leaf(game.Machine()));
    }
    EXPECT_EQ(perFrame, (std::vector<std::string>{Names::Init, Names::Init, Names::Init, Names::Init_Load,
                                                  Names::Login, Names::Start, Names::Start, Names::Start}));
    EXPECT_EQ(LinesContaining("load All Config Complete!cost time = "), 1);
}

TEST_F(StartupTest, TheResourceUpdateStateMovesOnOnceItsWorkIsDone) {
    ReadyGame game;
    game.init();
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
    ASSERT_TRUE(game.HasCommand(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC));
    game.ready = true;
    for (int frames = 0; frames < 3; ++frames) {
        const std::string before = Leaf(game.Machine());
        for (const char* body : {"", "Init", "Login", "Start", "Game", "anything"})
            game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, std::string(body));
        Zeph::GameStateSystem::backToLogin();
        EXPECT_EQ(Leaf(game.Machine()), before);
        game.update();
    }
}

// Records the messages its machine hears.
struct Listener : Kestrel::State_C {
    std::string postEvent(const Kestrel::FSMEvent_C& evt) override {
        heard.push_back(evt.msg);
        return {};
    }
    std::vector<std::string> heard;
};

struct ListeningLogic : Kestrel::GameLogic {
    void init() override {
        GameLogic::init();
        fsm_->addState("Listen", listener, "");
        fsm_->init("Listen");
    }
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

struct ListeningGame : Kestrel::Game {
    void addObjects() override {
        logic = addObject<ListeningLogic>(std::make_unique<ListeningLogic>(), true, true, false, false);
    }
    ListeningLogic* logic = nullptr;
};

TEST_F(StartupTest, TheCommandHandsTheTextBodyToTheGameLogicAsAnEvent) {
    ListeningGame game;
    game.init();
    Zeph::ZephGameState().start();  // registers the command on the game
    const char* literal = "from a literal";
    game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, std::string("from a string"));
    game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, literal);
    game.SendNotification(Zeph::ZephEventType::SEND_MSG_TO_GAME_LOGIC, 42);
    EXPECT_EQ(game.logic->listener->heard, (std::vector<std::string>{"from a string", "from a literal", ""}));
}

}  // namespace
