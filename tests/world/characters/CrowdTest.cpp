// The ambient crowd's characters: a passer-by's head and layer, its liking for a chat, what it stops for
// when it meets things, and the bird that holds still for the player and the bus.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/characters/Bird.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/Passerby.h"

namespace CharacterTest {
namespace {

// Puts crowd characters into a known AI state, hands them a collider through HandleTriggerEnter
// and reads the AI state that results. The handler is called directly, so no bodies have to be
// moved into each other. Some reactions are drawn at random, and those are repeated and their
// counts checked against a range. Walker, Thing and BodyOf supply the two sides of a meeting: a
// passer-by, a plain object with a name and tag, and a character's own collider.
class CrowdTest : public CharacterFixture {
protected:
    // The map id is static, and the layer test changes it, so it is put back for whatever test
    // runs next.
    ~CrowdTest() override { MapMgr::nowMapId = EGameMap::None; }

    // The liking for a chat is drawn at random when a passer-by is made, so it is overwritten
    // last, after the step. Tests that use this helper therefore get a fixed answer, and false
    // unless they ask for more.
    Passerby& Walker(int32_t id, bool talkative = false) {
        Passerby& made = Make<Passerby>("路人" + std::to_string(id),
                                        [id](Passerby& p) { p.npcId = static_cast<ENpcId>(id); });
        engine->Step();
        made.allowAiTalk = talkative;
        return made;
    }
    // Something the passer-by may walk into.
    Engine::BoxCollider& Thing(const std::string& name, const std::string& tag = "Untagged") {
        // The object carries only a tag and a collider and no character component, which is what
        // lets a test offer a passer-by's tag without a passer-by behind it.
        Engine::SceneObject& thing = engine->GetWorld().CreateObject(name);
        thing.SetTag(tag);
        return thing.AddComponent<Engine::BoxCollider>();
    }
    // Reuses a collider the character already has, so asking twice for the same body does not
    // stack up a second one.
    static Engine::Collider& BodyOf(Character& c) {
        return c.GetSceneObject().GetOrAddComponent<Engine::BoxCollider>();
    }
};

TEST_F(CrowdTest, APasserbyTakesItsHeadByIdAndItsLayerByMap) {
    // Only 1008 has its head moved sideways, by -0.5; the others differ in height alone.
    const struct {
        int32_t id;
        Engine::Vector3 head;
    } heads[] = {{1001, {0, 5.1f, 0}}, {1002, {0, 5.1f, 0}}, {1003, {0, 5.0f, 0}}, {1004, {0, 5.0f, 0}},
                 {1005, {0, 5.0f, 0}}, {1006, {0, 5.3f, 0}}, {1007, {0, 5.1f, 0}}, {1008, {-0.5f, 4.8f, 0}},
                 {1009, {0, 4.9f, 0}}, {1010, {0, 5.1f, 0}}};
    for (const auto& h : heads) EXPECT_EQ(Walker(h.id).headPos, h.head) << h.id;

    const struct {
        EGameMap map;
        const char* layer;
    } layers[] = {{EGameMap::主街道, "Role3"}, {EGameMap::街道, "Default"}, {EGameMap::街道循环, "Default"},
                  {EGameMap::街角, "Role0"},   {EGameMap::步行街, "Role0"}, {EGameMap::书店, "Role1"},
                  {EGameMap::家, "Role1"}};
    for (const auto& l : layers) {
        // Set before the walker is made, so that it starts up on this map. The id stays 1006
        // throughout, so a different layer can only come from the map.
        MapMgr::nowMapId = l.map;
        const Passerby& p = Walker(1006);
        EXPECT_EQ(p.sortingLayer, l.layer) << static_cast<int>(l.map);
        EXPECT_EQ(p.GetSceneObject().Tag(), "Passerby");
        EXPECT_EQ(p.defaultIdleType, EIdleType::站姿180闲置);
        EXPECT_TRUE(p.allowStopWhenWalk);
    }
}

TEST_F(CrowdTest, FourPassersByInTenLikeAChat) {
    int talkative = 0;
    constexpr int kMade = 200;
    for (int i = 0; i < kMade; ++i) {
        // Made directly and not through Walker, which would overwrite the random draw being
        // counted here.
        Passerby& p = Make<Passerby>("路人", [](Passerby& made) { made.npcId = ENpcId::大叔; });
        talkative += p.allowAiTalk;
        engine->GetWorld().DestroyImmediate(p.GetSceneObject());
    }
    // Four in ten of 200 is 80. The bounds are 60 and 100, both exclusive, so 61 to 99 pass and
    // leave room for chance.
    EXPECT_GT(talkative, kMade * 3 / 10);
    EXPECT_LT(talkative, kMade * 5 / 10);
}

TEST_F(CrowdTest, TheCrowdsWalkIsKeptAsAWalk) {
    Passerby& p = Walker(1006);
    // The operation starts as 动作 and is turned into 走路 in place: the passer-by keeps the same
    // shared object, so the caller's pointer sees the change as well.
    auto walk = std::make_shared<CharacterOperation>();
    walk->eCharacterOperation = ECharacterOperation::动作;
    p.SetAIParam(walk, true);
    EXPECT_EQ(p.characterOperation, walk);
    EXPECT_EQ(walk->eCharacterOperation, ECharacterOperation::走路);
    EXPECT_TRUE(p.allowMoving);
}

TEST_F(CrowdTest, TwoTalkativePassersByChatAndAnyOtherPairWalksOn) {
    const struct {
        bool a, b, chat;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.b));
        // A new pair for each case, so a chat begun in one cannot carry over into the next.
        Passerby& a = Walker(1001, c.a);
        Passerby& b = Walker(1006, c.b);
        ASSERT_EQ(a.aiState, EAIState::静止);
        // Only the first passer-by is told of the contact, yet both states are checked: the one
        // that is told must also bring its partner into the chat.
        a.HandleTriggerEnter(BodyOf(b));
        const EAIState expected = c.chat ? EAIState::交谈 : EAIState::静止;
        EXPECT_EQ(a.aiState, expected);
        EXPECT_EQ(b.aiState, expected);
    }
    Passerby& a = Walker(1001, true);
    a.HandleTriggerEnter(Thing("假路人", "Passerby"));
    EXPECT_EQ(a.aiState, EAIState::静止) << "a passer-by's tag without a passer-by";
}

TEST_F(CrowdTest, APasserbyAlreadyStayingIgnoresEverythingItMeets) {
    Passerby& p = Walker(1003, true);
    Passerby& mate = Walker(1006, true);
    p.SetAI(EAIState::停留);
    // Each thing is met 20 times because some reactions are random: a 2 in 10 chance would slip
    // past a single contact most of the time, but past 20 in only about 1 in 100. The casts give
    // the braced list one element type, which the loop needs.
    for (Engine::Collider* met :
         {static_cast<Engine::Collider*>(&Thing("吉他")), static_cast<Engine::Collider*>(&Thing("猫")),
          static_cast<Engine::Collider*>(&Thing("店", "Stores")), &BodyOf(mate)})
        for (int i = 0; i < 20; ++i) p.HandleTriggerEnter(*met);
    EXPECT_EQ(p.aiState, EAIState::停留);
    EXPECT_EQ(mate.aiState, EAIState::静止);
}

// Each contact from a fresh start: the guitar always stops it; the cat only the schoolgirls, 2 in 10;
// a shop anyone, 2 in 10.
TEST_F(CrowdTest, WhatAPasserbyStopsFor) {
    // Limits are inclusive counts out of 200 contacts. 200 to 200 means it stops each time and 0
    // to 0 that it does not stop at all; a 2 in 10 chance expects 40, so 20 to 60 is accepted.
    const struct {
        int32_t id;
        const char* name;
        const char* tag;
        int minStays, maxStays;  // of 200
    } cases[] = {{1001, "吉他", "Untagged", 200, 200}, {1003, "吉他", "Untagged", 200, 200},
                 {1001, "猫", "Untagged", 0, 0},       {1002, "猫", "Untagged", 0, 0},
                 {1010, "猫", "Untagged", 0, 0},       {1006, "猫", "Untagged", 0, 0},
                 {1003, "猫", "Untagged", 20, 60},     {1004, "猫", "Untagged", 20, 60},
                 {1005, "猫", "Untagged", 20, 60},     {1001, "书店", "Stores", 20, 60},
                 {1001, "路灯", "Untagged", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + c.name);
        Passerby& p = Walker(c.id);
        Engine::BoxCollider& met = Thing(c.name, c.tag);
        int stays = 0;
        for (int i = 0; i < 200; ++i) {
            // Back to rest before each contact, because a passer-by that is already staying
            // ignores what it meets and the count would no longer measure separate draws.
            p.SetAI(EAIState::静止);
            p.HandleTriggerEnter(met);
            // The comparison adds 1 for a stay and 0 otherwise.
            stays += p.aiState == EAIState::停留;
        }
        EXPECT_GE(stays, c.minStays);
        EXPECT_LE(stays, c.maxStays);
    }
}

TEST_F(CrowdTest, ABirdHoldsStillForThePlayerAndTheBusOnly) {
    const struct {
        int32_t comer;
        bool holds;
    } cases[] = {{1, true}, {1501, true}, {2, false}, {1006, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comer);
        Bird& bird = Make<Bird>("鸟", [](Bird& b) { b.npcId = ENpcId::鸟; });
        auto& comer = Make<RoleCharacter>("来者", [&](RoleCharacter& r) { r.characterId = c.comer; });
        engine->Step();
        // The bird has to be moving first; it would otherwise already be in the state that holding
        // still leads to, and the check would prove nothing.
        bird.SetAI(EAIState::移动);
        ASSERT_EQ(bird.aiState, EAIState::移动);
        bird.HandleTriggerEnter(BodyOf(comer));
        EXPECT_EQ(bird.aiState, c.holds ? EAIState::静止 : EAIState::移动);
        // A collider with no character behind it. No state is checked afterwards; the call only
        // has to get through such a contact.
        bird.HandleTriggerEnter(Thing("树"));
        engine->GetWorld().DestroyImmediate(bird.GetSceneObject());
        engine->GetWorld().DestroyImmediate(comer.GetSceneObject());
    }
}

}  // namespace
}  // namespace CharacterTest
