// Interactive icons: focus and highlight of their target, triggering, and what their events do.

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "story/interact/InteractFixture.h"
#include "story/maps/InteractiveRoleObject.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

// Keeps the tip texts in order of arrival, so a test can compare the whole list; a body that is
// not a string is skipped.
class Tips : public Engine::Mediator {
public:
    Tips() : Engine::Mediator("Tips") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"CV_MENU_TIP_SHOW"}; }
    void HandleNotification(const Engine::Notification& n) override {
        if (const auto* text = n.BodyAs<std::string>()) shown.push_back(*text);
    }
    std::vector<std::string> shown;
};

class InteractiveIconTest : public InteractFixture {
protected:
    // The role the player controls, standing left of the street's middle.
    RoleCharacter& Player() {
        Engine::SceneObject& go = World().CreateObject("Player");
        go.GetTransform().SetPosition({-3, 0, 0});
        auto& role = go.AddComponent<RoleCharacter>();
        // The id is set before the step and control is taken after it, so the role has had a frame
        // under its id by then.
        role.characterId = 1;
        engine->Step();
        role.SetControl(true);
        return role;
    }
};

TEST_F(InteractiveIconTest, AFocusedIconHighlightsItsThingButNotWhatIgnoresTheFocus) {
    SceneTriggerEvent& shelf = Thing(3202);
    Engine::Transform& at = shelf.GetTransform();
    auto& front = World().CreateObject("Front", &at).AddComponent<Engine::SpriteRenderer>();
    auto& shadow = World().CreateObject("Shadow", &at).AddComponent<Engine::SpriteRenderer>();
    shadow.GetSceneObject().SetTag(SceneTriggerEvent::kIgnoreFocusTag);
    auto& hidden = World().CreateObject("Hidden", &at).AddComponent<Engine::MeshRenderer>();
    hidden.GetSceneObject().SetActive(false);
    // A layer other than the default 0 tells "left alone" from "set back to 0" once the focus
    // goes.
    shadow.GetSceneObject().SetLayer(3);
    // The task must be waiting before the click range arrives: the contact makes an icon only if a
    // click task can run.
    Waiting(200501, 3202);

    WalkIn(clickRange);
    ASSERT_NE(shelf.IconEvent(), nullptr);
    // The layer is looked up by name and must exist, or the comparisons below would prove nothing.
    const int highlight = World().GetPhysics().GetLayers().NameToLayer(SceneTriggerEvent::kHighlightLayer);
    ASSERT_GE(highlight, 0) << "the game names it at start";
    EXPECT_EQ(front.GetSceneObject().Layer(), highlight);
    EXPECT_EQ(hidden.GetSceneObject().Layer(), highlight) << "inactive renderers too";
    EXPECT_EQ(shadow.GetSceneObject().Layer(), 3);

    // Losing the focus keeps the icon; only its executable state and the layers of its thing go
    // back.
    PlayerEventListener::SetCurrentEvent(nullptr);
    EXPECT_FALSE(shelf.IconEvent()->isExecutable);
    EXPECT_EQ(front.GetSceneObject().Layer(), 0);
    EXPECT_EQ(hidden.GetSceneObject().Layer(), 0);
    EXPECT_EQ(shadow.GetSceneObject().Layer(), 3);
}

// Follows one pick-up from start to end: the card makes its own trigger, the click range brings
// the icon, and triggering it runs the event that gives the card, hides the object and sends the
// tip.
TEST_F(InteractiveIconTest, APickedUpCardIsOwnedGoneFromTheMapAndShown) {
    auto tips = std::make_shared<Tips>();
    // Registered before the pick-up, since the mediator collects only what is sent from then on.
    Kestrel::Game::Get()->RegisterMediator(tips);
    Player();
    Engine::SceneObject& go = World().CreateObject("Card");
    go.GetTransform().SetPosition({4, 0, 0});
    go.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    auto& cardCharacter = go.AddComponent<CardCharacter>();
    // Set before the step in which the card starts; the task below waits on the same number, 3951.
    cardCharacter.objectId = static_cast<EObjectId>(3951);
    engine->Step();
    SceneTriggerEvent* card = go.GetComponent<SceneTriggerEvent>();
    ASSERT_NE(card, nullptr) << "a card is interactive once it has started";
    Waiting(200502, 3951);
    WalkIn(clickRange, 4);
    ASSERT_NE(card->IconEvent(), nullptr);
    // The icon's height follows the scale of the map: with s = 0.5 it would sit at 0.12.
    const float s = ZephConfig::GetScaleRate() * ZephConfig::GetDefaultRoleScale(EGameMap::书店);
    EXPECT_FLOAT_EQ(card->IconEvent()->GetTransform().LocalPosition().y, 0.24f * s) << "the card's icon sits on it";
    EXPECT_NE(card->IconEvent()->nameLabel->Text().find("卡牌"), std::string::npos);
    const Engine::SpriteRenderer* marker = card->IconEvent()->icon.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->sortingLayerName, cardCharacter.sortingLayer) << "drawn just above the card";
    // One above the card's own order: a root order of 10 with an offset of 2 would put the marker
    // at 13.
    EXPECT_EQ(marker->sortingOrder, cardCharacter.rootSortingOrder + cardCharacter.sortOrderOffset + 1);

    ASSERT_TRUE(PlayerEventListener::IsCurrentEventRunable());
    // Without a map the card is not found: no walk, the event runs at once.
    PlayerEventListener::TriggerCurrentEvent();
    engine->Step();
    EXPECT_TRUE(Achieved(200502));
    EXPECT_TRUE(Saves().CheckCard(1));
    EXPECT_FALSE(go.ActiveSelf());
    EXPECT_EQ(go.GetTransform().LocalScale(), Engine::Vector3::Zero());
    // Comparing the whole list also proves that the tip came only once.
    EXPECT_EQ(tips->shown, std::vector<std::string>{"新卡牌: 书店老板"});
    EXPECT_EQ(Count("OpenUI:UIGlobalTip"), 1);
    // The card's object is switched off, not destroyed, so its trigger can still be asked.
    EXPECT_EQ(card->IconEvent(), nullptr) << "the icon went with its event";
    EXPECT_FALSE(PlayerEventListener::IsCurrentEventRunning());
}

// Player() is left out on purpose here: the click task is runnable and the icon shows, yet
// triggering it must not achieve the task.
TEST_F(InteractiveIconTest, WithoutAPlayerTheWalkUpEndsAndNoEventRuns) {
    SceneTriggerEvent& shelf = Thing(3202);
    Waiting(200503, 3202);
    WalkIn(clickRange);
    ASSERT_NE(shelf.IconEvent(), nullptr);
    shelf.IconEvent()->Trigger();
    // Half a second at 60 steps a second, so an event that merely started late would be noticed
    // too.
    engine->Step(30);
    EXPECT_FALSE(Achieved(200503));
}

}  // namespace
}  // namespace StoryTest
