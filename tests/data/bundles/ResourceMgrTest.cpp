// The resource facade: loads by path under the bundle root, live copies of templates, cancelled
// handlers, and the periodic freeing of the engine's unused assets.

#include <gtest/gtest.h>

#include "data/bundles/BundleFixture.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TemplateAsset.h"

namespace BundleTest {
namespace {

using Engine::LogType;
using InfoPtr = std::shared_ptr<Zeph::AssetBundleInfo>;
using Zeph::ResourceMgr;

// A bare engine without the fixture's Boot, so no bundle system exists yet. Both loads return
// null, and the asynchronous one must not call its handler even to report the failure.
TEST(ResourceMgrWithoutSystemTest, LoadsFailWithAnErrorBeforeTheBundleSystemExists) {
    EngineTest::GameEngine engine;
    EXPECT_EQ(ResourceMgr::LoadSync("Texts/Note.txt"), nullptr);
    EXPECT_EQ(ResourceMgr::LoadAsync("Texts/Note.txt", [](const InfoPtr&) { FAIL(); }), nullptr);
    EXPECT_TRUE(engine.Logged("AssetBundleManager haven't init"));
}

struct ResourceMgrTest : BundleFixture {
    void SetUp() override {
        PackStandard();
        Boot();
    }
    // Asks the engine's own asset manager, not the bundle records, so it shows whether a clip
    // really left memory.
    size_t LoadedSounds() {
        return engine->GetRuntime().GetAssets().Loaded(Engine::AssetKind::AudioClip).size();
    }
    // Matches only the text before the number, so it counts clears at whatever load count they
    // happened. The log is never emptied here, so results are running totals for the test.
    int ClearLines() const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const Engine::LogEntry& e) {
            return e.text.starts_with("UnloadUnusedAssets，loadABCount = ");
        }));
    }
};

TEST_F(ResourceMgrTest, ResourcesLoadByPathAtOnceOrInALaterFrame) {
    // Case and slash direction differ from "Texts/Note.txt" on purpose: both spellings must reach
    // the same resource.
    const InfoPtr note = ResourceMgr::LoadSync("texts\\NOTE.txt");
    ASSERT_TRUE(note);
    EXPECT_EQ(std::dynamic_pointer_cast<Engine::TextAsset>(note->mainObject())->Text(), "A note");
    EXPECT_EQ(ResourceMgr::LoadSync("Texts/Nothing.txt"), nullptr);

    // missing starts out non-null, so finding it null later proves that the handler was given
    // null, not merely that nothing was assigned.
    InfoPtr chime, missing = note;
    int calls = 0;
    ResourceMgr::LoadAsync("Prefabs/Chime.template", [&](const InfoPtr& info) { chime = info, ++calls; });
    ResourceMgr::LoadAsync("Texts/Nothing.txt", [&](const InfoPtr& info) { missing = info, ++calls; });
    ASSERT_TRUE(FramesUntil([&] { return calls == 2; }));
    ASSERT_TRUE(chime);
    EXPECT_TRUE(std::dynamic_pointer_cast<Engine::TemplateAsset>(chime->mainObject()));
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(EngineLogged(LogType::Warning, "Can't load AB : " + BundleName("Texts/Nothing.txt")));
}

TEST_F(ResourceMgrTest, ACopyOfATemplateSitsAtItsParentsOriginAndKeepsItsBundle) {
    Engine::SceneObject& parent = engine->GetWorld().CreateObject("Shelf");
    // An offset and scaled parent makes the checks below meaningful: a copy that kept its world
    // pose at the origin would get local position (-1.5, -2, -2.5) and scale 0.5.
    parent.GetTransform().SetLocalPosition({3, 4, 5});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Engine::SceneObject* chime =
        ResourceMgr::GetSceneObject("Prefabs/Chime.template", &parent.GetTransform(), "Bell");
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(chime->Name(), "Bell");
    EXPECT_EQ(chime->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(chime->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(chime->GetTransform().LocalScale(), Engine::Vector3::One());
    ASSERT_NE(chime->GetComponent<Engine::AudioSource>(), nullptr);
    EXPECT_NE(chime->GetComponent<Engine::AudioSource>()->Clip(), nullptr);
    // Loading the path again gives the record the copy came from, and its reference list names the
    // copy as the single object using the bundle.
    const InfoPtr record = ResourceMgr::LoadSync("Prefabs/Chime.template");
    ASSERT_EQ(record->references->size(), 1u);
    EXPECT_EQ(record->references->front().Get(), chime);

    // An empty name leaves the template's own name in place, and the last argument decides whether
    // the copy is active.
    Engine::SceneObject* plain = ResourceMgr::GetSceneObject("Prefabs/Lamp.template", nullptr, "", false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "Lamp");
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_EQ(plain->GetTransform().Parent(), nullptr);
    EXPECT_EQ(ResourceMgr::GetSceneObject("Texts/Note.txt"), nullptr) << "no template";
    EXPECT_EQ(ResourceMgr::GetSceneObject("Prefabs/Nothing.template"), nullptr);
}

TEST_F(ResourceMgrTest, ACancelledHandlerIsNotCalled) {
    int kept = 0;
    // Kept in a variable because CancelLoad has to be given the handler that was registered.
    const Zeph::LoadAssetCompleteHandler cancelled = [](const InfoPtr&) { FAIL() << "cancelled"; };
    const auto loader = ResourceMgr::LoadAsync("Texts/Note.txt", cancelled);
    // A second request while the first is pending joins the same loader, so cancelling must drop
    // one handler and leave the other to be called.
    EXPECT_EQ(ResourceMgr::LoadAsync("Texts/Note.txt", [&kept](const InfoPtr&) { ++kept; }), loader);
    EXPECT_TRUE(ResourceMgr::CancelLoad(loader, cancelled));
    ASSERT_TRUE(FramesUntil([&] { return kept == 1; }));
    EXPECT_FALSE(ResourceMgr::CancelLoad(loader, cancelled)) << "no handlers left";
    EXPECT_FALSE(ResourceMgr::CancelLoad(nullptr, cancelled));
}

TEST_F(ResourceMgrTest, TheTwoHundredAndFirstSynchronousLoadFreesUnusedAssetsFirst) {
    ResourceMgr::LoadSync("Sounds/Chime.wav");
    ASSERT_TRUE(engine->GetRuntime().GetAssets().Load("Sounds/Chime.wav"));  // held by the manager alone
    ASSERT_EQ(LoadedSounds(), 1u);
    // With the sound, these make 200 loads, the most that pass without a clear.
    for (int i = 0; i < 199; ++i) ResourceMgr::LoadSync("Texts/Note.txt");
    EXPECT_EQ(ClearLines(), 0);
    EXPECT_EQ(LoadedSounds(), 1u);
    // Load 201 clears before it loads, which drops the sound that nothing refers to any more.
    ResourceMgr::LoadSync("Texts/Note.txt");
    EXPECT_TRUE(EngineLogged(LogType::Log, "UnloadUnusedAssets，loadABCount = 201"));
    EXPECT_EQ(LoadedSounds(), 0u);
    for (int i = 0; i < 200; ++i) ResourceMgr::LoadAsync("Texts/Note.txt", {});  // counted, never clearing
    EXPECT_EQ(ClearLines(), 1);
    // The count restarted at zero after the clear, so 200 asynchronous loads and this one make 201
    // again. The earlier line would satisfy the log check by itself; the total of two proves the
    // second clear.
    ResourceMgr::LoadSync("Texts/Note.txt");
    EXPECT_TRUE(EngineLogged(LogType::Log, "UnloadUnusedAssets，loadABCount = 201"));
    EXPECT_EQ(ClearLines(), 2);
}

TEST_F(ResourceMgrTest, ASynchronousLoadTwoMinutesAfterTheLastClearFreesFirstUnlessReset) {
    // One frame of 100 seconds passes before the reset and one after it. Without the reset the
    // first load would come 200 seconds after boot and clear; with it, only 100 have passed. The
    // 21-second frame then makes 121, past the two minutes, and the logged 2 counts both loads.
    FrameTime(100.0f);
    Frames();
    ResourceMgr::ResetUnloadRes();
    Frames();
    ResourceMgr::LoadSync("Texts/Note.txt");
    EXPECT_EQ(ClearLines(), 0) << "a hundred seconds since the reset";
    FrameTime(21.0f);
    Frames();
    ResourceMgr::LoadSync("Texts/Note.txt");
    EXPECT_TRUE(EngineLogged(LogType::Log, "UnloadUnusedAssets，loadABCount = 2"));
}

}  // namespace
}  // namespace BundleTest
