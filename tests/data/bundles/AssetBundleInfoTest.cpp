// Records of loaded bundles: main objects, Root bundles, copies and owners, and what keeps a bundle in use.

#include <gtest/gtest.h>

#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/BundleFixture.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TemplateAsset.h"

namespace BundleTest {
namespace {

using InfoPtr = std::shared_ptr<Zeph::AssetBundleInfo>;

struct BundleInfoTest : BundleFixture {
    void SetUp() override {
        PackStandard();
        Boot();
    }
    InfoPtr Sync(const std::string& path) {
        return system->LoadSync(std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + path);
    }
    Engine::AssetManager& Assets() { return engine->GetRuntime().GetAssets(); }
};

TEST_F(BundleInfoTest, TheMainObjectIsTheFirstAssetAndTheOthersLoadByPath) {
    const InfoPtr page = Sync("Texts/Page.txt");
    ASSERT_TRUE(page);
    auto main = std::dynamic_pointer_cast<Engine::TextAsset>(page->mainObject());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Text(), "page one");
    EXPECT_EQ(page->mainObject(), main);
    auto second = Assets().Load<Engine::TextAsset>("Texts/Page2.txt");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Text(), "page two");
    Engine::SceneObject& owner = engine->GetWorld().CreateObject("Owner");
    EXPECT_EQ(page->LoadAsset<Engine::TemplateAsset>(&owner), nullptr) << "not of the kind asked for";
    EXPECT_TRUE(page->references->empty());
    EXPECT_EQ(page->LoadAsset<Engine::TextAsset>(&owner), main);
    EXPECT_EQ(page->references->size(), 1u);
    EXPECT_EQ(page->Instantiate(true), nullptr) << "a text is no object template";

    EXPECT_TRUE(Assets().Exists("Texts/Page.txt"));
    page->UnloadBundle();
    EXPECT_FALSE(Assets().Exists("Texts/Page.txt")) << "a closed bundle is no source any more";
    EXPECT_EQ(page->mainObject(), main) << "what was loaded stays";
}

TEST_F(BundleInfoTest, ARootBundleClosesOnceItsMainObjectIsLoaded) {
    const InfoPtr hall = Sync("Scenes/Hall.template");
    ASSERT_TRUE(hall);
    ASSERT_NE(hall->bundle(), nullptr);
    const auto main = hall->mainObject();
    ASSERT_TRUE(main);
    EXPECT_EQ(hall->bundle(), nullptr);
    EXPECT_EQ(hall->mainObject(), main);
    Engine::SceneObject* copy = hall->Instantiate(false);
    ASSERT_NE(copy, nullptr) << "the template outlives its bundle";
    EXPECT_EQ(copy->Name(), "Hall");
    EXPECT_FALSE(copy->ActiveSelf());
    Engine::SceneObject* placed = hall->Instantiate({1, 2, 3}, Engine::Quaternion::Euler({0, 90, 0}), true);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(placed->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(hall->references->size(), 2u);
}

TEST_F(BundleInfoTest, OwnersAreKeptWeaklyOnceEachAndAreAllThatKeepsACopiedBundle) {
    const InfoPtr lamp = Sync("Prefabs/Lamp.template");
    ASSERT_TRUE(lamp);
    Engine::SceneObject& owner = engine->GetWorld().CreateObject("Owner");
    lamp->Retain(&owner);
    lamp->Retain(&owner);
    EXPECT_EQ(lamp->references->size(), 1u);
    FrameTime(6.0f);
    Frames();
    EXPECT_FALSE(lamp->isUnused());
    EXPECT_NE(lamp->bundle(), nullptr);

    lamp->Retain(nullptr);
    EXPECT_TRUE(EngineLogged(Engine::LogType::Error, "Please set the user!"));
    EXPECT_EQ(lamp->references->size(), 1u);

    engine->GetWorld().DestroyImmediate(owner);
    EXPECT_EQ(lamp->UpdateReference(), 0);
    Frames();
    EXPECT_EQ(lamp->bundle(), nullptr);
    EXPECT_EQ(lamp->deps, nullptr) << "disposed";
}

TEST_F(BundleInfoTest, AReleasedOwnerCountsAgainWhenRetainedAgain) {
    const InfoPtr lamp = Sync("Prefabs/Lamp.template");
    ASSERT_TRUE(lamp);
    Engine::SceneObject& first = engine->GetWorld().CreateObject("First");
    Engine::SceneObject& second = engine->GetWorld().CreateObject("Second");
    lamp->Retain(&first);
    lamp->Retain(&second);
    lamp->Release(&first);
    EXPECT_EQ(lamp->UpdateReference(), 1);
    lamp->Retain(&first);
    lamp->Retain(&second);
    EXPECT_EQ(lamp->UpdateReference(), 2) << "each owner once, the released one back";
    lamp->Release(&first);
    lamp->Release(&second);
    EXPECT_EQ(lamp->UpdateReference(), 0);

    engine->GetWorld().DestroyImmediate(second);
    EXPECT_EQ(lamp->UpdateReference(), 0);
    Engine::SceneObject& third = engine->GetWorld().CreateObject("Third");
    lamp->Retain(&third);
    lamp->Retain(&first);
    EXPECT_EQ(lamp->UpdateReference(), 2) << "a new owner is never taken for a gone one";
}

TEST_F(BundleInfoTest, ARecordIsUnusedOnlyFiveSecondsAfterABatchMadeItReady) {
    std::shared_ptr<Zeph::AssetBundleInfo> note;
    system->LoadAsync(std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + "Texts/Note.txt",
                      [&note](const InfoPtr& info) { note = info; });
    ASSERT_TRUE(FramesUntil([&] { return note != nullptr; }));
    FrameTime(3.0f);
    Frames();
    EXPECT_FALSE(note->isUnused());
    Frames();
    EXPECT_TRUE(note->isUnused());
}

TEST_F(BundleInfoTest, ADependencyIsCountedOnceAndLetGoOnDispose) {
    const InfoPtr chime = Sync("Prefabs/Chime.template");
    const InfoPtr lamp = Sync("Prefabs/Lamp.template");
    const InfoPtr sound = Sync("Sounds/Chime.wav");
    ASSERT_TRUE(chime && lamp && sound);
    chime->AddDependency(sound);
    chime->AddDependency(nullptr);
    EXPECT_EQ(sound->refCount, 2) << "the chime and the lamp";
    EXPECT_EQ(sound->depChildren->size(), 2u);

    int unloaded = 0;
    const auto keep = chime->onUnloaded;
    chime->onUnloaded = [&](Zeph::AssetBundleInfo& info) {
        ++unloaded;
        keep(info);
    };
    chime->Dispose();
    chime->Dispose();
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(sound->refCount, 1);
    EXPECT_EQ(*sound->depChildren, std::vector<std::string_view>{lamp->bundleName});
}

// The list of dependents views their names, so a dependent that goes without being disposed takes its
// name out on its way; a later dispose beside it reads nothing that is gone.
TEST_F(BundleInfoTest, ADependentDroppedWithoutADisposeLeavesTheListOfDependents) {
    const InfoPtr lamp = Sync("Prefabs/Lamp.template");
    const InfoPtr sound = Sync("Sounds/Chime.wav");
    ASSERT_TRUE(lamp && sound);
    {
        const auto passing = std::make_shared<Zeph::AssetBundleInfo>(std::string(48, 'p'), nullptr, nullptr);
        passing->AddDependency(sound);
        EXPECT_EQ(sound->depChildren->size(), 2u);
    }
    EXPECT_EQ(*sound->depChildren, std::vector<std::string_view>{lamp->bundleName});
    lamp->Dispose();
    EXPECT_TRUE(sound->depChildren->empty());
}

// Copies are made from one tree built from the template: each is a full copy standing in the loaded
// scene, not kept alive; the tree they come from goes with the record, and the copies stay.
TEST_F(BundleInfoTest, CopiesOfATemplateStandInTheSceneAndWhatTheyComeFromGoesWithTheRecord) {
    const InfoPtr lamp = Sync("Prefabs/Lamp.template");
    ASSERT_TRUE(lamp);
    Engine::World& world = engine->GetWorld();
    const size_t keptBefore = world.KeepAliveScene().ObjectCount();
    Engine::SceneObject* first = lamp->Instantiate(true);
    Engine::SceneObject* second = lamp->Instantiate(false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (Engine::SceneObject* copy : {first, second}) {
        EXPECT_EQ(copy->Name(), "Lamp");
        EXPECT_EQ(copy->GetScene(), &world.ActiveScene());
        EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
        auto* source = copy->GetComponent<Engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->Clip());
        EXPECT_EQ(source->Clip()->Path(), "Sounds/Chime.wav");
    }
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(world.FindObjectsOfType<Engine::AudioSource>().size(), 1u) << "only the active copy's";

    lamp->Dispose();
    Frames();
    EXPECT_EQ(world.KeepAliveScene().ObjectCount(), keptBefore);
    EXPECT_TRUE(first->IsAlive() && second->IsAlive());
}

}  // namespace
}  // namespace BundleTest
