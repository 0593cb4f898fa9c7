// The scene-object pools: takes by character id, reuse of freed copies, Clear, copies destroyed from
// outside, the folders, the progress indicator's placement and a template that does not load.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/loop/ZephMain.h"
#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "data/bundles/BundleFixture.h"
#include "data/resources/GoCacheService.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/UIService.h"
#include "world/effects/ParticleSize.h"

namespace ResourcesTest {
namespace {

using Zeph::GoCache;
using Zeph::GoCacheService;

// Takes scene objects from the service's pools and checks which copy comes back, where it hangs
// and what stays in the pool. One table of ids, files and scales both packs the templates and
// gives the expected results. A copy's active flag tells whether it is in use: takes return
// inactive copies, the test activates one to occupy it, and deactivating it frees it for the next
// take. Each pool has a template, `goTemplate`, and the `list` of its copies, which the tests read
// directly.
struct Character {
    int32_t id;
    const char* file;  // below "Templates/Characters/"; null: no pool serves the id
    float scale = 1;
};
// Failure messages then show the id instead of the struct's bytes.
void PrintTo(const Character& c, std::ostream* os) {
    *os << c.id;
}

// The list is built at the first call and lives to the end of the program, so the returned
// reference stays valid. The ids have gaps, and 1010 belongs with 1001 and 1002. The bird, 1101,
// is the only one with a scale other than 1.
const std::vector<Character>& Characters() {
    static const std::vector<Character> all{
        {1001, "NPC/男学生1"},  {1002, "NPC/男学生2"},  {1010, "NPC/男学生3"},  {1003, "NPC/女学生1"},
        {1004, "NPC/女学生2"},  {1005, "NPC/女学生3"},  {1006, "NPC/大叔"},     {1007, "NPC/大妈"},
        {1008, "NPC/老头"},     {1009, "NPC/老太"},     {1101, "NPC/鸟", 0.2f}, {1501, "Vehicle/公交车"},
        {1502, "Vehicle/摩的"}, {1503, "Vehicle/轿车"}, {1504, "Vehicle/货车"}};
    return all;
}

// "NPC/大叔" gives "大叔", the name its template is packed with. The file must not be null, so ids
// without a pool may not be passed.
std::string NameOf(const Character& c) {
    const std::string file = c.file;
    return file.substr(file.find('/') + 1);
}

class GoCacheServiceTest : public BundleTest::BundleFixture {
protected:
    // Every template but the speech bubble's.
    void SetUp() override {
        std::vector<BundleTest::Source> sources{
            {"Templates/UI/UIOperationProgress.template", BundleTest::Template("UIOperationProgress")},
            {"Templates/UI/UI_Root.template", BundleTest::Template("UI_Root")}};
        for (const Character& c : Characters())
            sources.push_back({std::string("Templates/Characters/") + c.file + ".template",
                               BundleTest::Template(NameOf(c))});
        Pack(sources);
        Boot();
        root = &engine->GetWorld().CreateObject("GoCache");
        // Folders and loaded templates are placed under this transform, so it is set before the
        // test takes anything from a pool.
        Zeph::ZephMain::goParent = &root->GetTransform();
        pools = &GoCacheService::Instance();
    }
    // These are static: left alone, the parent would refer to an object of this test's world, and
    // the next test would start with this one's configuration.
    ~GoCacheServiceTest() override {
        Zeph::ZephMain::goParent.Reset();
        Zeph::ZephConfig::setupConfig = nullptr;
        Zeph::ZephConfig::loadedUI = false;
    }

    Engine::Transform* Folder(const char* name) const { return root->GetTransform().Find(name); }

    Engine::SceneObject* root = nullptr;
    GoCacheService* pools = nullptr;
};

class GetCharacterTest : public GoCacheServiceTest, public ::testing::WithParamInterface<Character> {};

TEST_P(GetCharacterTest, GivesAnInactiveCopyOfItsPoolsTemplateInTheCharacterFolder) {
    const Character& c = GetParam();
    Engine::SceneObject* go = pools->GetCharacter(c.id);
    // An id that no pool serves gives null, so a caller has to check the result.
    if (!c.file) {
        EXPECT_EQ(go, nullptr);
        return;
    }
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Name(), NameOf(c));
    // A take does not activate the copy. The caller does, and until then the next take would
    // return the same one.
    EXPECT_FALSE(go->ActiveSelf());
    // The root started without children, so the take itself made this folder.
    ASSERT_NE(Folder("角色"), nullptr);
    EXPECT_EQ(go->GetTransform().Parent(), Folder("角色"));
    EXPECT_EQ(go->GetTransform().LocalScale(), Engine::Vector3(c.scale, c.scale, c.scale));
}

// The added ids lie mostly just beside the served ones: 1000 and 1011 around 1001 to 1010, 1102
// after 1101, 1500 and 1505 around 1501 to 1504. A range check that is off by one would show.
std::vector<Character> AllIds() {
    std::vector<Character> ids = Characters();
    for (int32_t none : {0, 1000, 1011, 1102, 1500, 1505, 2001}) ids.push_back({none, nullptr});
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Ids, GetCharacterTest, ::testing::ValuesIn(AllIds()),
                         [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(GoCacheServiceTest, ATakeInUseIsNotHandedOutAgainAndAFreedOneIs) {
    Engine::SceneObject* first = pools->GetCharacter(1001);
    ASSERT_NE(first, nullptr);
    // Without this the second take would return the same copy.
    first->SetActive(true);
    Engine::SceneObject* second = pools->GetCharacter(1001);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->SetActive(true);

    first->SetActive(false);
    EXPECT_EQ(pools->GetCharacter(1001), first);
    // Three takes made two copies; the third reused the first.
    EXPECT_EQ(pools->studentBoy1.list.size(), 2u);
}

TEST_F(GoCacheServiceTest, ClearDestroysTheCopiesAndKeepsTheTemplatesForTheNextTake) {
    // These references turn false once their object is destroyed, which a plain pointer could not
    // show.
    std::vector<Engine::Ref<Engine::SceneObject>> taken;
    // 1001 is taken twice, and activating the first makes the second a separate copy, so Clear has
    // a pool with more than one to empty.
    for (int32_t id : {1001, 1001, 1101, 1501}) {
        taken.emplace_back(pools->GetCharacter(id));
        taken.back()->SetActive(true);
    }
    // The indicator stays inactive: Clear destroys free copies as well as those in use.
    taken.emplace_back(pools->OperationProgress());
    const Engine::Ref<Engine::SceneObject> template1001 = pools->studentBoy1.goTemplate;
    ASSERT_TRUE(template1001);

    pools->Clear();
    EXPECT_TRUE(pools->studentBoy1.list.empty());
    // The list is empty at once, but the objects themselves go only at the end of the frame, so
    // one frame has to pass.
    Frames();
    for (const auto& go : taken) EXPECT_FALSE(go) << "destroyed at the end of the frame";
    EXPECT_EQ(pools->studentBoy1.goTemplate, template1001);

    Engine::SceneObject* next = pools->GetCharacter(1001);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pools->studentBoy1.goTemplate, template1001) << "copied from the template still loaded";
    EXPECT_EQ(pools->studentBoy1.list.size(), 1u);
}

TEST_F(GoCacheServiceTest, ACopyDestroyedFromOutsideLeavesTheListAtTheNextTake) {
    Engine::SceneObject* first = pools->GetCharacter(1503);
    ASSERT_NE(first, nullptr);
    first->SetActive(true);
    Engine::SceneObject* second = pools->GetCharacter(1503);
    ASSERT_NE(second, nullptr);
    second->SetActive(true);
    engine->GetWorld().Destroy(*first);
    Frames();
    // The pool is not told about the destruction, so the dead entry still counts until the next
    // take.
    ASSERT_EQ(pools->car.list.size(), 2u);

    Engine::SceneObject* third = pools->GetCharacter(1503);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, second);
    ASSERT_EQ(pools->car.list.size(), 2u);
    // The take dropped the dead entry, moved the living one to the front and added the new copy
    // behind it. `second` is active, so it could not be handed out.
    EXPECT_EQ(pools->car.list[0].Get(), second);
    EXPECT_EQ(pools->car.list[1].Get(), third);
}

TEST_F(GoCacheServiceTest, DeactiveAllCharacterFreesTheCrowdButNotTheIndicator) {
    std::vector<Engine::SceneObject*> crowd;
    // The ids come from four pools, with people, the bird and a vehicle among them, so no two
    // takes can return the same copy.
    for (int32_t id : {1001, 1009, 1101, 1504}) crowd.push_back(pools->GetCharacter(id));
    Engine::SceneObject* indicator = pools->OperationProgress();
    for (Engine::SceneObject* go : crowd) go->SetActive(true);
    indicator->SetActive(true);

    pools->DeactiveAllCharacter();
    for (Engine::SceneObject* go : crowd) EXPECT_FALSE(go->ActiveSelf()) << go->Name();
    EXPECT_TRUE(indicator->ActiveSelf());
    // Deactivating is all it takes to free a copy: the pool hands the same one out again.
    EXPECT_EQ(pools->GetCharacter(1009), crowd[1]);
}

class OperationProgressTest : public GoCacheServiceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OperationProgressTest, EveryTakeComesBackUnderTheUIRootAtScaleOneBelowTheCentre) {
    auto setup = std::make_shared<Zeph::SetupConfig>();
    setup->handheldMode = GetParam();
    Zeph::ZephConfig::setupConfig = setup;
    // The indicator sits 200 below the centre in handheld mode and 300 otherwise.
    const Engine::Vector3 place(0, GetParam() ? -200.0f : -300.0f, 0);

    Engine::SceneObject* indicator = pools->OperationProgress();
    ASSERT_NE(indicator, nullptr);
    // This local `root` is the root of the UI and hides the fixture's member of the same name, the
    // root of the pools.
    Engine::SceneObject* root = Zeph::UIService::Instance().UiRoot();
    ASSERT_NE(root, nullptr);
    Engine::Transform& transform = indicator->GetTransform();
    EXPECT_EQ(transform.Parent(), &root->GetTransform());
    EXPECT_EQ(transform.LocalPosition(), place);
    EXPECT_EQ(transform.LocalScale(), Engine::Vector3::One());

    // A user moves it elsewhere and gives it back.
    transform.SetParent(nullptr);
    transform.SetLocalScale({3, 3, 3});
    transform.SetLocalPosition({50, 50, 0});
    // The indicator was never activated, so it counts as free and the same object returns. Its
    // parent, position and scale are set at each take, not only when it is made.
    EXPECT_EQ(pools->OperationProgress(), indicator);
    EXPECT_EQ(transform.Parent(), &root->GetTransform());
    EXPECT_EQ(transform.LocalPosition(), place);
    EXPECT_EQ(transform.LocalScale(), Engine::Vector3::One());
}

INSTANTIATE_TEST_SUITE_P(Layouts, OperationProgressTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Handheld" : "Desktop"; });

TEST_F(GoCacheServiceTest, InitCacheTemplateLoadsWhatLoadsAndAMissingTemplateGivesNullEveryTime) {
    pools->InitCacheTemplate();
    ASSERT_TRUE(pools->operationProgress.goTemplate);
    EXPECT_FALSE(pools->operationProgress.goTemplate->ActiveSelf());
    // The template hangs directly under the root, not in a folder.
    EXPECT_EQ(pools->operationProgress.goTemplate->GetTransform().Parent(), &root->GetTransform());
    EXPECT_TRUE(pools->operationProgress.list.empty()) << "only the template is made ahead";

    EXPECT_FALSE(pools->bubbleDialog.goTemplate);
    // Asked twice, because the first failure must not leave an empty entry in the list that a
    // second take could find.
    EXPECT_EQ(pools->BubbleDialog(), nullptr);
    EXPECT_EQ(pools->BubbleDialog(), nullptr);
    EXPECT_TRUE(pools->bubbleDialog.list.empty());
}

// The tree is root, a, 物理夹 and root, b, 物理夹. The folder under `a` must win, and being two levels
// down it also shows that the search goes deeper than direct children.
TEST_F(GoCacheServiceTest, AFolderIsTheFirstDescendantOfItsNameOrMadeUnderTheRoot) {
    Engine::World& world = engine->GetWorld();
    Engine::SceneObject& deep = world.CreateObject("a", &root->GetTransform());
    Engine::SceneObject& physics = world.CreateObject("物理夹", &deep.GetTransform());
    world.CreateObject("物理夹", &world.CreateObject("b", &root->GetTransform()).GetTransform());

    EXPECT_EQ(pools->GetCacheParent(Zeph::ECacheFolder::None), &root->GetTransform());
    EXPECT_EQ(pools->GetCacheParent(Zeph::ECacheFolder::物理夹), &physics.GetTransform());
    Engine::Transform* ui = pools->GetCacheParent(Zeph::ECacheFolder::UI夹);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Parent(), &root->GetTransform());
    EXPECT_EQ(ui->GetSceneObject().Name(), "UI夹");
    // The second request finds the folder the first one made and does not add another.
    EXPECT_EQ(pools->GetCacheParent(Zeph::ECacheFolder::UI夹), ui);
}

// With `useTemplate` off, the pool keeps no template and loads its copies straight from the
// bundle.
struct Unfoldered {
    const char* name;
    bool useTemplate;
};
void PrintTo(const Unfoldered& c, std::ostream* os) {
    *os << c.name;
}

class UnfolderedPoolTest : public GoCacheServiceTest, public ::testing::WithParamInterface<Unfoldered> {};

// A copy of the template starts at the top of the scene; a copy loaded from the bundle under the root.
TEST_P(UnfolderedPoolTest, APoolWithoutAFolderLeavesItsCopiesWhereTheyWereMade) {
    // This pool is built by hand and belongs to no service; its folder is left unset.
    GoCache pool;
    // The bundle was packed with slashes in its path, and the pool finds it through backslashes
    // too.
    pool.path = "Templates\\Characters\\NPC\\大叔.template";
    pool.useTemplate = GetParam().useTemplate;
    pool.particleSpeed = 2;

    Engine::SceneObject* go = pool.GetGo();
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->ActiveSelf());
    // Only a pool with a folder moves its copies, so the parent shows how the copy was made.
    EXPECT_EQ(go->GetTransform().Parent(), GetParam().useTemplate ? nullptr : &root->GetTransform());
    EXPECT_EQ(static_cast<bool>(pool.goTemplate), GetParam().useTemplate);
    EXPECT_EQ(go->GetTransform().LocalScale(), Engine::Vector3::One());

    // The pool's particle speed reaches particle systems its copies gained meanwhile, inactive ones too.
    Engine::SceneObject& sparks = engine->GetWorld().CreateObject("sparks", &go->GetTransform());
    auto& particles = sparks.AddComponent<Engine::ParticleSystem>();
    sparks.SetActive(false);
    // `go` was not activated, so the take returns it and passes the speed on to the system added
    // since. A speed set only when the copy is made would miss it.
    EXPECT_EQ(pool.GetGo(), go);
    EXPECT_FLOAT_EQ(particles.simulationSpeed, 2.0f);

    go->SetActive(true);
    Engine::SceneObject* other = pool.GetGo();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, go);
    EXPECT_EQ(pool.list.size(), 2u);
}

// A particle scale resizes each take through its particle-size component instead of the template's scale.
TEST_F(GoCacheServiceTest, AParticleScaleResizesEveryTakeOnceAndAPoolScaleWins) {
    GoCache pool;
    pool.path = "Templates\\Characters\\NPC\\大叔.template";
    // No pool scale is set here, so the particle scale decides.
    pool.particleScale = 2;
    Engine::SceneObject* go = pool.GetGo();
    ASSERT_NE(go, nullptr);
    Engine::SceneObject& sparks = engine->GetWorld().CreateObject("sparks", &go->GetTransform());
    auto& particles = sparks.AddComponent<Engine::ParticleSystem>();
    // The template has no such component; the take added it and set it up with scale 2.
    auto& size = *go->GetComponent<Zeph::ParticleSize>();
    EXPECT_EQ(go->GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));

    // The particles are changed by the ratio of new to old scale, 4 / 2 = 2, so size and speed
    // both double, while the transform is set to 4 itself.
    size.Init(4);
    EXPECT_FLOAT_EQ(particles.startSize, 2.0f) << "doubled from 2 to 4";
    EXPECT_FLOAT_EQ(particles.startSpeed, 10.0f);
    size.Init(4);
    size.Init(-1);
    EXPECT_FLOAT_EQ(particles.startSize, 2.0f) << "the same or a negative scale changes nothing";
    EXPECT_EQ(go->GetTransform().LocalScale(), Engine::Vector3(4, 4, 4));

    // Emptying the list makes the next take build a new copy. The old one, which already has the
    // component, would otherwise be free and come back.
    pool.list.clear();
    // The particle scale is still 2, but with a pool scale set it is ignored: the copy gets scale
    // 3 and no particle-size component.
    pool.scale = 3;
    Engine::SceneObject* scaled = pool.GetGo();
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->GetComponent<Zeph::ParticleSize>(), nullptr);
    EXPECT_EQ(scaled->GetTransform().LocalScale(), Engine::Vector3(3, 3, 3));
}

INSTANTIATE_TEST_SUITE_P(Sources, UnfolderedPoolTest,
                         ::testing::Values(Unfoldered{"FromTheTemplate", true},
                                           Unfoldered{"FromTheBundle", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ResourcesTest
