// What the story roles and extras set for themselves at creation (layer, head, shadow, portrait), and the
// idle variation their skeletal models run: each table row's next motion, always or on a roll of 3 in 10
// from the game's seeded numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/skeleton/SkeletonData.h"
#include "ui/UIBase.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"
#include "world/characters/Bird.h"
#include "world/characters/Brannoc.h"
#include "world/characters/Cat.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/Idrel.h"
#include "world/characters/Lioren.h"
#include "world/characters/Maelis.h"
#include "world/characters/NPC.h"
#include "world/characters/Nurse.h"
#include "world/characters/Oskarn.h"
#include "world/characters/Teodra.h"

namespace CharacterTest {
namespace {

// Creates story roles and extras by class and id, then checks two things: the settings they have
// after their first frame, and the motion NextIdle picks when an animation ends. Settings are
// compared row by row, each character made on the row's map and destroyed before the next. Idle
// variation is partly random, so each table row is drawn many times and its hits are counted
// against wide bounds. The current map and the list of open panels are shared beyond one test, so
// the fixture's destructor clears both.
constexpr int kDraws = 400;

class StoryRolesTest : public CharacterFixture {
protected:
    // Both are reached through static state or a singleton and would outlast the test. The erase
    // also covers a test that stops with the panel still listed; with no entry it does nothing.
    ~StoryRolesTest() override {
        MapMgr::nowMapId = EGameMap::None;
        UIService::Instance().BaseList.erase(UIName::UIReasoning);
    }

    // A character of the class keyed by its id, made in code on the current map and started.
    template <class T>
    T& Keyed(int32_t id) {
        // The id goes in through the callback, ahead of the frame that starts the character. The
        // constexpr branch drops the unused side for each class, so classes derived from Role need
        // no npcId and the others no roleId.
        T& made = Make<T>("角色" + std::to_string(id), [id](T& c) {
            if constexpr (std::is_base_of_v<Role, T>)
                c.roleId = static_cast<ERoleId>(id);
            else
                c.npcId = static_cast<ENpcId>(id);
        });
        engine->Step();
        return made;
    }
    // Returns the base type, so that the functions for all classes share one signature and fit the
    // same member pointer in a table.
    template <class T>
    RoleCharacter& KeyedAs(int32_t id) {
        return Keyed<T>(id);
    }
    bool Heard(const std::string& name) const {
        return std::find(portraits->names.begin(), portraits->names.end(), name) != portraits->names.end();
    }

    struct IdleRow {
        int32_t role;
        const char* completed;
        int32_t next;
        bool roll;
    };
    // Each row's motion follows every time, or on about 3 draws in 10 and otherwise nothing does.
    template <class T>
    void ExpectIdleTable(const std::vector<IdleRow>& rows) {
        for (const IdleRow& row : rows) {
            SCOPED_TRACE(std::to_string(row.role) + " " + row.completed);
            const T& role = Keyed<T>(row.role);
            int varied = 0;
            for (int i = 0; i < kDraws; ++i) {
                const std::optional<EMotion> next = role.NextIdle(row.completed);
                if (!next) continue;
                EXPECT_EQ(static_cast<int32_t>(*next), row.next);
                ++varied;
            }
            if (row.roll) {
                // About 120 of the 400 draws should hit; more than 80 and fewer than 160 are
                // accepted. The standard deviation is only about 9, so chance alone hardly ever
                // fails the test.
                EXPECT_GT(varied, kDraws * 2 / 10);
                EXPECT_LT(varied, kDraws * 4 / 10);
            } else {
                EXPECT_EQ(varied, kDraws);
            }
            EXPECT_FALSE(role.NextIdle("walk")) << "an animation of no row changes nothing";
        }
    }

    // The reasoning panel counts as open while this stands.
    void OpenReasoning() {
        Engine::SceneObject& panel = engine->GetWorld().CreateObject("UIReasoning");
        // The list gets the address of a component that the world owns, so the entry must be
        // erased before anything looks it up after the panel is gone.
        UIService::Instance().BaseList[UIName::UIReasoning] = &panel.AddComponent<UIBase>();
        ASSERT_TRUE(UIService::Instance().IsOpened(UIName::UIReasoning));
    }
};

TEST_F(StoryRolesTest, EachClassSetsItsLayerHeadShadowAndPortraitByRoleAndMap) {
    // Rows that repeat an id change the map alone: 17, 9 and 1101 each get Default on one map and
    // another layer on the second, while head, shadow and portrait stay the same.
    const struct {
        // A member function pointer lets each row name its class, while the loop handles them all
        // as RoleCharacter.
        RoleCharacter& (StoryRolesTest::*make)(int32_t);
        int32_t id;
        EGameMap map;
        const char* layer;
        Engine::Vector3 head;
        bool shadow;
        bool portrait;
    } cases[] = {
        // clang-format off
        {&StoryRolesTest::KeyedAs<Role>, 7, EGameMap::家, "Role2", {0.1f, 5, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Role>, 10, EGameMap::碎片梦境, "Role2", {0, 5.1f, 0}, false, true},
        {&StoryRolesTest::KeyedAs<Role>, 6, EGameMap::纯黑家, "Role2", {}, false, true},
        {&StoryRolesTest::KeyedAs<Role>, 25, EGameMap::家, "ForeGround", {0, 5.3f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Maelis>, 2, EGameMap::家, "Role3", {0, 5, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Maelis>, 16, EGameMap::碎片梦境, "Role3", {0, 5, 0}, false, true},
        {&StoryRolesTest::KeyedAs<Maelis>, 21, EGameMap::家, "Role3", {}, false, false},
        {&StoryRolesTest::KeyedAs<Teodra>, 3, EGameMap::家, "Role3", {0, 4.9f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Brannoc>, 1, EGameMap::家, "LeadingRole2", {0, 5.4f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Brannoc>, 15, EGameMap::家, "LeadingRole1", {0, 5.3f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Brannoc>, 22, EGameMap::家, "Role2", {0, 3.9f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Brannoc>, 23, EGameMap::家, "Role2", {0, 5.3f, 0}, false, false},
        {&StoryRolesTest::KeyedAs<Oskarn>, 4, EGameMap::家, "Role3", {0, 5.3f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Oskarn>, 17, EGameMap::教室, "Default", {0, 5.1f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Oskarn>, 17, EGameMap::家, "Role3", {0, 5.1f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Oskarn>, 28, EGameMap::家, "Role3", {0, 5.3f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Oskarn>, 29, EGameMap::家, "Role3", {0, 5.6f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Oskarn>, 30, EGameMap::碎片梦境, "Role3", {0, 5.4f, 0}, false, true},
        {&StoryRolesTest::KeyedAs<Nurse>, 12, EGameMap::家, "Role2", {0, 5.2f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Lioren>, 8, EGameMap::家, "Role2", {0, 3.7f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Idrel>, 9, EGameMap::主街道, "Default", {0, 5.1f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Idrel>, 9, EGameMap::家, "Role2", {0, 5.1f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<Cat>, 11, EGameMap::家, "Role2", {0, 1.6f, 0}, true, true},
        {&StoryRolesTest::KeyedAs<NPC>, 1006, EGameMap::碎片梦境, "Role0", {}, true, false},
        {&StoryRolesTest::KeyedAs<Bird>, 1101, EGameMap::书店, "Default", {}, false, false},
        {&StoryRolesTest::KeyedAs<Bird>, 1101, EGameMap::主街道, "Role0", {}, false, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " on map " + std::to_string(static_cast<int>(c.map)));
        MapMgr::nowMapId = c.map;
        // Without this, a portrait announced for an earlier row with the same id could satisfy
        // this one.
        portraits->names.clear();
        RoleCharacter& role = (this->*c.make)(c.id);
        EXPECT_EQ(role.sortingLayer, c.layer);
        EXPECT_EQ(role.headPos, c.head);
        EXPECT_EQ(role.hasShadow, c.shadow);
        // Even a character without a shadow has the shadow object; it is merely inactive, and so
        // it must exist in every row.
        ASSERT_TRUE(role.roleBottom && role.roleBottom->bottomShadow);
        EXPECT_EQ(role.roleBottom->bottomShadow->GetSceneObject().ActiveSelf(), c.shadow);
        EXPECT_EQ(Heard("CV_PORTRAIT_CREATE:" + std::to_string(role.CharacterId())), c.portrait);
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
    }
}

TEST_F(StoryRolesTest, TheOddRolesCarryTheirOwnOffsetsShadowsAndSize) {
    EXPECT_EQ(Keyed<Role>(25).sortOrderOffset, 19);
    EXPECT_EQ(Keyed<Oskarn>(4).shadowPos, Engine::Vector3(0, -0.1f, 0));
    EXPECT_EQ(Keyed<Oskarn>(30).shadowPos, Engine::Vector3(0, -0.1f, 0));
    // Role 28 is of the same class as 4 and 30 but keeps the zero offset, so the lowering by 0.1
    // goes by id.
    EXPECT_EQ(Keyed<Oskarn>(28).shadowPos, Engine::Vector3());
    const Cat& cat = Keyed<Cat>(11);
    EXPECT_EQ(cat.shadowScale45, Engine::Vector3(0.4f, 0.4f, 0.4f));
    EXPECT_EQ(cat.shadowScale90, Engine::Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(cat.shadowScale180, Engine::Vector3(0.4f, 0.4f, 0.4f));
    EXPECT_EQ(cat.shadowScale0, Engine::Vector3(0.4f, 0.4f, 0.4f));
}

TEST_F(StoryRolesTest, TheSteerableRolesVaryTheirIdlesByTheirTables) {
    // The rows work in pairs: idle_adult_90 moves on to 102 by chance, and its blink leads to 101
    // every time. Both sitting postures of role 16 do the same with motions of their own.
    ExpectIdleTable<Maelis>({{2, "idle_adult_90", 102, true},
                             {2, "idle_adult_90_blink", 101, false},
                             {16, "idle_student_sit", 362, true},
                             {16, "idle_student_sit_blink", 361, false},
                             {16, "idle_student_bus_sit", 302, true},
                             {16, "idle_student_bus_sit_blink", 301, false}});
    EXPECT_FALSE(Keyed<Maelis>(21).NextIdle("idle_adult_90")) << "the shadow figure does not vary";
    EXPECT_FALSE(Keyed<Maelis>(2).NextIdle("idle_student_sit")) << "the adult has no student rows";
    // The row sit_180_idle is absent because it depends on the reasoning panel and has a test of
    // its own; here only the way back from sit_180_write to 451 is checked.
    ExpectIdleTable<Brannoc>({{1, "stand_45_idle", 2, true},
                              {15, "stand_45_idle", 2, true},
                              {1, "stand_45_idle_blink", 1, false},
                              {1, "stand_45_scratch_head", 1, false},
                              {1, "stand_45_headache", 4, false},
                              {1, "stand_45_thinking", 6, false},
                              {1, "sit_normal", 302, true},
                              {1, "sit_normal_blink", 301, false},
                              {1, "sit_prostrate", 362, true},
                              {1, "sit_prostrate_blink", 361, false},
                              {1, "sit_180_write", 451, false}});
}

TEST_F(StoryRolesTest, TheOtherRolesVaryTheirIdlesByTheirTables) {
    ExpectIdleTable<Nurse>({{12, "idle", 2, true}, {12, "idle_blink", 1, false}});
    ExpectIdleTable<Lioren>({{8, "idle", 572, true}, {8, "idle_blink", 571, false}});
    ExpectIdleTable<Idrel>({{9, "idle", 262, true},
                            {9, "idle_blink", 261, false},
                            {9, "look_up", 264, true},
                            {9, "look_up_blink", 263, false}});
    ExpectIdleTable<Oskarn>({{28, "idle_0_sit", 532, true},
                             {28, "idle_blink_0_sit", 531, false},
                             {4, "idle_45_suit", 2, true},
                             {4, "idle_45_suit_blink", 1, false},
                             {4, "idle_45_suit_with_guitar", 72, true},
                             {4, "idle_45_suit_with_guitar_blink", 71, false}});
    // These ids share the class with 4 and 28 but have no row for this animation, so the id counts
    // as well as the animation's name.
    for (int32_t id : {17, 29, 30}) EXPECT_FALSE(Keyed<Oskarn>(id).NextIdle("idle_45_suit")) << id;
    // The plain idle is left out of the table, since it has three possible outcomes and a row can
    // hold only one.
    ExpectIdleTable<Cat>({{11, "idle2", 531, false},
                          {11, "idle3", 531, false},
                          {11, "take a look", 531, false},
                          {11, "idle_side_1", 303, true},
                          {11, "idle_side_2", 301, false}});

    // The cat's front idle rolls, then draws one of three gestures: 4, 3 and 3 in 10.
    const Cat& cat = Keyed<Cat>(11);
    std::map<int32_t, int> gestures;
    // About 600 of the 2000 calls should vary, some 240 of them with 533 and 180 with each of the
    // others. With 400 calls that gap of 60 would shrink to 12, too little for the strict
    // comparisons below.
    for (int i = 0; i < 2000; ++i)
        if (const auto next = cat.NextIdle("idle")) ++gestures[static_cast<int32_t>(*next)];
    // Checked before the lookups, because operator[] would add a missing gesture with a count of
    // 0.
    ASSERT_EQ(gestures.size(), 3u);
    const int varied = gestures[532] + gestures[533] + gestures[534];
    EXPECT_GT(varied, 2000 * 2 / 10);
    EXPECT_LT(varied, 2000 * 4 / 10);
    EXPECT_GT(gestures[533], gestures[532]);
    EXPECT_GT(gestures[533], gestures[534]);
}

TEST_F(StoryRolesTest, TheSeededNumbersRepeatTheSameVariation) {
    const Nurse& nurse = Keyed<Nurse>(12);
    // Each run seeds the shared generator itself, so the order in which the two calls are
    // evaluated does not matter. The match would break if NextIdle took its chance from any other
    // random source.
    const auto draws = [&] {
        Engine::Runtime::Get().GetRandom().Seed(38);
        std::vector<bool> varied;
        for (int i = 0; i < 50; ++i) varied.push_back(nurse.NextIdle("idle").has_value());
        return varied;
    };
    EXPECT_EQ(draws(), draws());
}

// Seated at the desk with his back to the viewer, Brannoc writes now and then with the sound on, never
// while the reasoning panel is open; the end of writing and any new motion silence the sound.
TEST_F(StoryRolesTest, BrannocNeverWritesWhileTheReasoningPanelIsOpen) {
    Brannoc& brannoc = Keyed<Brannoc>(1);
    Engine::AudioSource* sound =
        AudioSystem::Get().PlayClipByVolumePercent(113, 1, true, EAudioType::音效, -1);
    ASSERT_NE(sound, nullptr);
    // Starts silent, so that the playing seen after the loop of endings below was begun by
    // Brannoc.
    sound->Pause();
    brannoc.audioWritting = sound;
    Engine::AnimationData desk;
    desk.name = "sit_180_idle";
    Engine::AnimationData writing;
    writing.name = "sit_180_write";
    Engine::TrackEntry atDesk(desk, 0, true);
    Engine::TrackEntry wrote(writing, 0, false);

    OpenReasoning();
    // A write slipping through at 3 in 10 would almost surely show within 400 tries, so none at
    // all means that the panel blocks it.
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_EQ(brannoc.NextIdle("sit_180_idle"), static_cast<EMotion>(451));
        brannoc.HandleRigComplete(atDesk);
    }
    EXPECT_FALSE(sound->IsPlaying()) << "no writing sound while reasoning";

    UIService::Instance().BaseList.erase(UIName::UIReasoning);
    int writes = 0;
    for (int i = 0; i < kDraws; ++i)
        if (brannoc.NextIdle("sit_180_idle") == static_cast<EMotion>(452)) ++writes;
    EXPECT_GT(writes, kDraws * 2 / 10);
    EXPECT_LT(writes, kDraws * 4 / 10);
    // The roll may miss, so the same ending is reported until one write starts, at most 400 times;
    // stopping there keeps the sound playing for the next checks.
    for (int i = 0; i < kDraws && !sound->IsPlaying(); ++i) brannoc.HandleRigComplete(atDesk);
    EXPECT_TRUE(sound->IsPlaying()) << "writing plays the sound he carries";
    brannoc.HandleRigComplete(wrote);
    EXPECT_FALSE(sound->IsPlaying());

    // Started by hand again, so that the pause seen next can come from PlayMotion alone.
    sound->UnPause();
    brannoc.PlayMotion(static_cast<EMotion>(1), 1);
    EXPECT_FALSE(sound->IsPlaying()) << "a new motion pauses it";
    // The plain pointer must not be used once Brannoc is destroyed, as his sound goes too; the Ref
    // can still be asked and turns null.
    const Engine::Ref<Engine::AudioSource> held = sound;
    engine->GetWorld().DestroyImmediate(brannoc.GetSceneObject());
    engine->Step();
    EXPECT_EQ(held.Get(), nullptr) << "the sound goes with him";
}

}  // namespace
}  // namespace CharacterTest
