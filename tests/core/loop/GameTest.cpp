/*
 * Drives a game loop by hand and checks when its subsystems are called. The fixture's probes write
 * their calls into one shared journal, so a test compares the exact calls and their order,
 * including calls that must not happen. Tests register probes, call init and then run frames;
 * updating the game and stepping the engine are separate, and only the engine's step moves the
 * clock. The last test leaves the fixture aside and lets entry objects in a world create the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/loop/GameSubSystem.h"
#include "core/loop/Main.h"
#include "engine/scene/SceneObject.h"
#include "support/ConsoleCapture.h"

namespace GameLoopTest {

using Kestrel::Game;

// Records every call it gets, in one journal shared by all probes.
struct Probe : Kestrel::GameSubSystem {
    // The probe keeps a reference to the journal, not a copy, so the journal must outlive each
    // probe that writes to it.
    Probe(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void init() override { journal.push_back(name + ".init"); }
    void update(float dt) override {
        journal.push_back(name + ".update");
        lastFrameTime = dt;
    }
    void shutdown() override { journal.push_back(name + ".shutdown"); }
    void onPause() override { journal.push_back(name + ".pause"); }
    void onResume() override { journal.push_back(name + ".resume"); }
    std::vector<std::string>& journal;
    std::string name;
    // Minus one means no update has come yet; zero would not do, because a very short frame really
    // is passed on as 0.
    float lastFrameTime = -1;
};
// Registration goes by class, so two probes can stand side by side only as two distinct types,
// even though neither adds anything.
struct ProbeA : Probe {
    using Probe::Probe;
};
struct ProbeB : Probe {
    using Probe::Probe;
};

struct GameTest : ::testing::Test {
    // Members are destroyed in reverse order, so the game goes first, then the engine, and the
    // journal the probes refer to goes last.
    std::vector<std::string> journal;
    EngineTest::GameEngine engine{0.0169f};
    Game game;
    void Frame() { game.update(); }
};

// The refused probe comes back as null and is never initialised: after init the journal holds
// "a1.init" and no entry for a2.
TEST_F(GameTest, ASecondRegistrationOfAClassIsRefusedAndTheFirstStays) {
    auto* first = game.addObject<ProbeA>(std::make_unique<ProbeA>(journal, "a1"), true, true, false, false);
    auto* second = game.addObject<ProbeA>(std::make_unique<ProbeA>(journal, "a2"), true, true, false, false);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(engine.Logged("already exist a Object GameLoopTest.ProbeA")) << ::testing::PrintToString(engine.ConsoleLines());
    EXPECT_EQ(game.findObject<ProbeA>(), first);
    game.init();
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.init"}));
    // A lookup by a base class finds the first registered derived one.
    EXPECT_EQ(game.findObject<Probe>(), first);
}

// The game is already running, so init happens inside the call, but a lookup finds nothing until
// the next update. That same update already ticks the newcomer, hence "b.update" after a single
// frame.
TEST_F(GameTest, QueuedAdditionsInitAtOnceAndJoinAtTheNextUpdate) {
    game.init();
    auto* b = game.addObjToCreateList<ProbeB>(std::make_unique<ProbeB>(journal, "b"), true, true, false, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.init"}));
    EXPECT_EQ(game.findObject<ProbeB>(), nullptr);
    Frame();
    EXPECT_EQ(game.findObject<ProbeB>(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.init", "b.update"}));
}

// The first removal shuts the probe down at once and the repeated one adds no second shutdown. The
// probe asked for updates, so the unchanged journal after the frame shows that a removed subsystem
// is dropped before it could be ticked again.
TEST_F(GameTest, RemovalShutsDownOnceAndLeavesAtTheNextUpdate) {
    game.addObject<ProbeA>(std::make_unique<ProbeA>(journal, "a"), false, true, false, false);
    game.init();
    game.removeObject<ProbeA>();
    game.removeObject<ProbeA>();
    game.removeObject<ProbeB>();  // not registered: nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"a.shutdown"}));
    Frame();
    EXPECT_EQ(game.findObject<ProbeA>(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.shutdown"}));
}

// The time is cut down, not rounded: 0.0169 s is 16.9 ms and arrives as 0.016, where rounding
// would give 0.017. A frame of 0.4 ms therefore arrives as 0, so a subsystem must not divide by
// its frame time.
TEST_F(GameTest, SubsystemsGetTheFrameTimeInWholeMilliseconds) {
    auto* a = game.addObject<ProbeA>(std::make_unique<ProbeA>(journal, "a"), false, true, false, false);
    game.init();
    engine->Step();  // a frame of 0.0169 s
    Frame();
    EXPECT_FLOAT_EQ(a->lastFrameTime, 0.016f);
    engine->Step(1, 0.0004f);
    Frame();
    EXPECT_FLOAT_EQ(a->lastFrameTime, 0.0f);
}

// The missing message is reported on arrival, before any frame runs. The others wait their turn:
// "open:shop" is handled in the first frame, and the next four frames take the rest. An empty
// parameter is valid and reaches the handler as "".
TEST_F(GameTest, HostMessagesSplitAtTheColonOnePerFrame) {
    game.init();
    std::vector<std::string> got;
    game.registerNativeCallProcess("open", [&](const std::string& p) { got.push_back(p); });
    game.ReceiveNativeEngineSendMessage(std::string("open:shop"));
    game.ReceiveNativeEngineSendMessage(std::string("open:"));
    game.ReceiveNativeEngineSendMessage(std::string("open:a:b"));
    game.ReceiveNativeEngineSendMessage(std::string("open"));
    game.ReceiveNativeEngineSendMessage(std::string("close:now"));  // no handler: dropped quietly
    game.ReceiveNativeEngineSendMessage(std::nullopt);
    EXPECT_TRUE(engine.Logged("ReceiveNativeEngineSendMessage para is null"));
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"shop"}));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"shop", ""}));
    // Two messages are malformed: "open:a:b" has one colon too many and "open" has none.
    int formatLines = 0;
    for (const auto& l : engine.ConsoleLines()) formatLines += l == "ReceiveNativeEngineSendMessage para format is not correct";
    EXPECT_EQ(formatLines, 2);
}

// Neither probe asks for init or updates, yet both hear the pause, in the order they were
// registered.
TEST_F(GameTest, PauseIsLoggedAndReachesEverySubsystem) {
    game.addObject<ProbeA>(std::make_unique<ProbeA>(journal, "a"), false, false, false, false);
    game.addObject<ProbeB>(std::make_unique<ProbeB>(journal, "b"), false, false, false, false);
    game.init();
    game.SetIsPause(true);
    game.SetIsPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.pause", "b.pause", "a.resume", "b.resume"}));
    EXPECT_TRUE(engine.Logged("Game is Pause = True"));
    EXPECT_TRUE(engine.Logged("Game is Pause = False"));
    EXPECT_TRUE(game.IsPause() == false);
}

// The entry component makes its game while it is being added, with no frame in between. The second
// object is held through a Ref because it is destroyed inside AddComponent; a plain pointer would
// dangle, while the Ref turns empty and can be tested.
TEST(MainTest, TheFirstEntryObjectCreatesTheGameAndASecondRemovesItself) {
    EngineTest::GameEngine engine;
    auto& world = engine->GetWorld();
    auto& first = world.CreateObject("entry").AddComponent<Kestrel::Main>();
    ASSERT_EQ(Kestrel::Main::Get(), &first);
    ASSERT_NE(first.GetGame(), nullptr);
    EXPECT_EQ(Game::Get(), first.GetGame());
    Engine::Ref<Engine::SceneObject> second(&world.CreateObject("entry2"));
    second->AddComponent<Kestrel::Main>();
    EXPECT_FALSE(second);
    EXPECT_EQ(Kestrel::Main::Get(), &first);
    EXPECT_EQ(world.KeepAliveScene().FindRoot("entry"), &first.GetSceneObject());
}

}  // namespace GameLoopTest
