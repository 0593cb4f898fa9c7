/*
 * Exercises three kinds of single instance, all kept in static state that outlives a single test.
 * The scene component registers itself or is found, adopted or made by Instance(), and destroying
 * any component of its class clears the registration. SingletonNewFirst publishes each object as
 * it is constructed, so one must exist before Get(). Singleton makes its object on the first read
 * and a fresh one after a release. The scene tests each run their own engine, and its shutdown
 * clears the registration.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/util/Singleton.h"
#include "core/util/SingletonNewFirst.h"
#include "core/util/SingletonSceneComponent.h"
#include "diagnostics/KSConsole.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using Engine::SceneObject;

// Counts its creations. The call to the base has to stay, or the base's own work at creation would
// be skipped.
struct Service : Kestrel::SingletonSceneComponent<Service> {
    int created = 0;
    void OnCreated() override {
        ++created;
        SingletonSceneComponent::OnCreated();
    }
};

// The engine is declared first because the world reference is taken from it.
struct SingletonSceneComponentTest : ::testing::Test {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();

    Service& AddService(const char* name) { return world.CreateObject(name).AddComponent<Service>(); }
};

// With nothing in the scene, Instance() makes the object itself and creates its component exactly
// once.
TEST_F(SingletonSceneComponentTest, FirstReadCreatesAnObjectNamedAfterTheClassThatSurvivesSceneLoads) {
    Service& service = Service::Instance();
    EXPECT_EQ(service.GetSceneObject().Name(), "Service");
    EXPECT_EQ(service.created, 1);
    // Registered now, so a later component is not looked at.
    AddService("late");
    EXPECT_EQ(&Service::Instance(), &service);

    world.ReplaceActiveScene("next");
    engine.Step();
    // The scene change removes "late" together with the old scene, so the one component left is
    // the registered one.
    ASSERT_EQ(world.FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(&Service::Instance(), &service);
}

TEST_F(SingletonSceneComponentTest, DuplicatesAreReplacedByOneNewObjectThatTheNextFrameAdopts) {
    AddService("a");  // registers itself
    AddService("b");
    SceneObject& c = world.CreateObject("c");
    c.AddComponent<Service>();
    world.DestroyImmediate(c);  // any component of the class clears the registration

    // With the registration cleared, the read finds both a and b. It keeps neither: it makes a
    // third object and marks the two for destruction, which takes effect when the frame ends.
    Service& made = Service::Instance();
    EXPECT_EQ(made.GetSceneObject().Name(), "Service");
    engine.Step();  // a and b go at the end of the frame and clear the registration again
    EXPECT_FALSE(Service::IsCreate);
    const auto live = world.FindObjectsOfType<Service>();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front(), &made);
    // The registration is empty but one component is alive, so the read adopts it and does not
    // make yet another.
    EXPECT_EQ(&Service::Instance(), &made);
}

// After the registered component is destroyed, the next read adopts the one left in the scene, or makes
// a new one when none is left.
struct SingletonReplacementTest : SingletonSceneComponentTest, ::testing::WithParamInterface<bool> {};

TEST_P(SingletonReplacementTest, DestroyingTheRegisteredOneLetsTheNextReadAdoptOrMakeAnother) {
    const bool anotherPlaced = GetParam();
    Service& first = Service::Instance();
    Service* placed = anotherPlaced ? &AddService("placed by the scene") : nullptr;
    // Destroy takes effect only at the end of the frame, so the step has to run before the next
    // read; until then the first component is still there.
    world.Destroy(first.GetSceneObject());
    engine.Step();

    Service& next = Service::Instance();
    if (placed) {
        EXPECT_EQ(&next, placed);
    }
    // An adopted object is renamed after the class, so "placed by the scene" becomes "Service". It
    // must also outlive the scene change below, just like one made by Instance().
    EXPECT_EQ(next.GetSceneObject().Name(), "Service");
    world.ReplaceActiveScene("next");
    engine.Step();
    EXPECT_TRUE(next.IsAlive());
    EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Replacement, SingletonReplacementTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AnotherInTheScene" : "NoneLeft"; });

TEST_F(SingletonSceneComponentTest, QuitClearsTheRegistration) {
    Service::Instance();
    engine.GetRuntime().Shutdown();
    EXPECT_FALSE(Service::IsCreate);
    EXPECT_FALSE(Service::sInstance);
}

struct Subsystem : Kestrel::SingletonNewFirst<Subsystem> {
    explicit Subsystem(int id) : id(id) {}
    int id;
};

TEST(SingletonNewFirstTest, GetBeforeConstructionLogsAndThrows) {
    // Declared before the engine so that the folder still exists while the engine is torn down.
    Engine::TempFolder persistent;
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.persistentData = persistent.Path().string();
    Kestrel::KSConsole::ResetForTest();
    Engine::HeadlessEngine engine(0.1f, options);

    EXPECT_FALSE(Subsystem::haveInstance());
    // The mistake is reported twice: as an exception to the caller and as an error in the console.
    EXPECT_THROW(Subsystem::Get(), std::logic_error);
    const auto shown = Kestrel::KSConsole::Instance()->GetAllCurrentTypeMessages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().type, Kestrel::KSConsoleMessageType::ERROR);
    EXPECT_NE(shown.back().text.find("sInstance = null,class must new first"), std::string::npos);
}

// Constructing 2 replaces 1 as the published object. A destroyed object may clear the publication
// only if it is the published one itself; otherwise losing 1 would make Get() throw while 2 is
// still alive.
TEST(SingletonNewFirstTest, TheLatestConstructionWinsAndADestroyedOneIsForgotten) {
    auto first = std::make_unique<Subsystem>(1);
    auto second = std::make_unique<Subsystem>(2);
    EXPECT_EQ(Subsystem::Get().id, 2);
    first.reset();  // not the published one: the publication stays
    EXPECT_EQ(Subsystem::Get().id, 2);
    second.reset();
    EXPECT_FALSE(Subsystem::haveInstance());
}

struct Counter {
    int value = 0;
};

TEST(SingletonTest, MadeOnFirstReadAndFreshAfterARelease) {
    Counter& held = Kestrel::Singleton<Counter>::Instance();
    held.value = 5;
    EXPECT_EQ(Kestrel::Singleton<Counter>::Instance().value, 5);
    Kestrel::Singleton<Counter>::ReleaseInstance();
    EXPECT_FALSE(Kestrel::Singleton<Counter>::IsCreate);
    EXPECT_EQ(Kestrel::Singleton<Counter>::Instance().value, 0);
    // A reference taken before the release still names a live object (ASan would catch a freed one).
    EXPECT_EQ(held.value, 5);
    // The old object still occupies its address, so a new one is sure to have a different one.
    EXPECT_NE(&held, &Kestrel::Singleton<Counter>::Instance());
    // Leaves the static empty for whatever runs next in this process.
    Kestrel::Singleton<Counter>::ReleaseInstance();
}

}  // namespace
