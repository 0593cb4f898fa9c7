// A panel's pointer rules as the player meets them through the UI camera, and its sounds.

#include "core/loop/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/notify/Mediator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "ui/PanelFixture.h"
#include "ui/focus/UIInteractive.h"

namespace UITest {
namespace {

using json = nlohmann::json;

// Counts the notifications "PING" while registered.
struct PingMediator : Engine::Mediator {
    PingMediator() : Engine::Mediator("CountingPanelMediator") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"PING"}; }
    void HandleNotification(const Engine::Notification&) override { ++heard; }
    inline static int heard = 0;
};

// A panel that counts what reaches it, with a mediator made in its Init as screens make theirs.
class CountingPanel final : public UIBase {
public:
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::ComponentClass<CountingPanel>("Test.CountingPanel").Base<UIBase>().Build();
        return *info;
    }
    void Init(const std::vector<std::any>& data) override {
        CurMediator = std::make_shared<PingMediator>();
        UIBase::Init(data);
    }
    void OnTrigger(Engine::SceneObject*) override { ++triggers; }
    int triggers = 0;
};

class UIBaseTest : public PanelFixture {
protected:
    UIBaseTest() {
        if (!booted) return;
        Cache(UIName::UIDialogLog, PanelTree(1, 5));
        Cache(UIName::UITimer, PanelTree(1, 5));
        Engine::Runtime::Get().GetComponents().Register<CountingPanel>();
        // One 200 x 100 button at the centre whose click reaches the panel's click rule.
        const json caption = {{"name", "caption"}, {"components", json::array({{{"class", "UILabel"}}})}};
        const json button = {{"name", "button"},
                             {"components",
                              {{{"class", "UIWidget"}, {"fields", {{"width", 200}, {"height", 100}}}},
                               {{"class", "UIBoxCollider"}},
                               {{"class", "UIEventTrigger"},
                                {"fields", {{"onClick", json::array({{{"target", {{"ref", ""}}}, {"method", "UIClick"}}})}}}}}},
                             {"children", json::array({caption})}};
        const json strip = {{"name", "showTipCollider"},
                            {"position", {0, -490, 0}},
                            {"components", {{{"class", "UIWidget"}, {"fields", {{"width", 1920}, {"height", 100}}}},
                                            {{"class", "UIBoxCollider"}, {"fields", {{"autoResize", false}}}}}}};
        Cache(UIName::UIGameOver,
              {{"name", "Panel"},
               {"components",
                {{{"class", "Test.CountingPanel"},
                  {"fields", {{"FormMode", 0}, {"useAlpha", false}, {"showTipCollider", {{"ref", "showTipCollider"}}}}}},
                 {{"class", "UIPanel"}}}},
               {"children", {button, strip}}});
        ZephConfig::ActiveHandler(false);
    }

    CountingPanel& OpenPanel() {
        // The trigger's half-second debounce counts from the start of time, as it does in the game.
        engine->Step(30);
        auto* panel = dynamic_cast<CountingPanel*>(Service().OpenUI(UIName::UIGameOver));
        EXPECT_TRUE(panel);
        engine->Step();
        auto* root = Service().UiRoot()->GetComponent<Engine::UIRoot>();
        engine->Platform().Script().MoveMouse(root->UIToScreen({0, 0}));
        engine->Step();
        return *panel;
    }
    Engine::SceneObject& Button(CountingPanel& panel) { return panel.GetTransform().Find("button")->GetSceneObject(); }
    // Press and release one mouse button (0 left, 1 right) on the button, `held` frames apart.
    void Click(int button, int held = 1) {
        engine->Platform().Script().PressMouseButton(button);
        engine->Step(held);
        engine->Platform().Script().ReleaseMouseButton(button);
        engine->Step();
    }
    int Playing(const std::string& clip) {
        int n = 0;
        for (auto* source : engine->GetWorld().FindObjectsOfType<Engine::AudioSource>())
            n += source->Clip() && source->Clip()->Name() == clip;
        return n;
    }
};

TEST_F(UIBaseTest, OnlyTheLeftButtonClicksAndTriggersWithinHalfASecondAreDropped) {
    CountingPanel& panel = OpenPanel();
    Click(0);
    EXPECT_EQ(panel.triggers, 1);
    engine->Step(16);  // the next click lands 0.3 s after the first
    Click(0);
    EXPECT_EQ(panel.triggers, 1);
    engine->Step(16);  // 0.6 s
    Click(0);
    EXPECT_EQ(panel.triggers, 2);
    engine->Step(40);
    Click(1);
    EXPECT_EQ(panel.triggers, 2) << "the right button does not click on desktop";
    // The gamepad's confirm reaches the same trigger whatever the pointer says.
    ZephConfig::ActiveHandler(true);
    panel.UIClick(&Button(panel));
    EXPECT_EQ(panel.triggers, 3);
}

// The pointer passing over a button lends it the hover look and takes it back, except from the focused
// cell, whose pick look stays.
TEST_F(UIBaseTest, ThePointerLeavingTheFocusedCellLeavesItsPickLook) {
    CountingPanel& panel = OpenPanel();
    Engine::SceneObject& button = Button(panel);
    const Engine::UILabel& caption = *button.GetTransform().Find("caption")->GetSceneObject().GetComponent<Engine::UILabel>();
    panel.RegisterMouseHover(button);
    auto& cell = button.AddComponent<UIInteractive>();
    panel.RegisterHandleEvent(cell);
    auto* root = Service().UiRoot()->GetComponent<Engine::UIRoot>();
    const auto pointAt = [&](Engine::Vector2 at) {
        engine->Platform().Script().MoveMouse(root->UIToScreen(at));
        engine->Step();
    };
    for (bool focused : {false, true}) {
        SCOPED_TRACE(focused);
        pointAt({600, 300});
        if (focused) panel.InteractiveUIInit({&cell}, true);
        pointAt({0, 0});
        EXPECT_EQ(caption.GetColor(), ZephConfig::uiLabelFocusColor);
        pointAt({600, 300});
        EXPECT_EQ(caption.GetColor(), focused ? ZephConfig::uiLabelFocusColor : ZephConfig::uiLabelNormalColor);
    }
}

TEST_F(UIBaseTest, AReleaseActionRunsOnlyAfterAPressShorterThanASecond) {
    CountingPanel& panel = OpenPanel();
    int released = 0;
    panel.RegisterPressReleaseAction(Button(panel), [&](Engine::SceneObject* obj) {
        EXPECT_EQ(obj, &Button(panel));
        ++released;
    });
    Click(0, 30);  // 0.5 s
    EXPECT_EQ(released, 1);
    Click(0, 72);  // 1.2 s
    EXPECT_EQ(released, 1);
}

TEST_F(UIBaseTest, FunctionPanelsSoundOnOpenAndOnTheirOwnCloseOnly) {
    // Each sound ends well within a second, so every check counts only what the step before it played.
    const int quiet = 60;
    UIBase& log = Open(UIName::UIDialogLog);
    EXPECT_EQ(Playing("confirm"), 0) << "the open sound belongs to the show";
    engine->Step();
    EXPECT_EQ(Playing("confirm"), 1);
    engine->Step(quiet);
    log.Close(nullptr);
    EXPECT_EQ(Playing("click"), 1);

    Open(UIName::UIDialogLog);
    engine->Step(quiet);
    Service().CloseAllUI();
    EXPECT_EQ(Playing("click"), 0) << "closed by the service, not by itself";
    Open(UIName::UITimer);
    engine->Step();
    EXPECT_EQ(Playing("confirm"), 0) << "201 is no function panel";
}

TEST_F(UIBaseTest, WithKeyboardAndMouseTheHintBarGoesThreeSecondsAfterThePointerLeavesItsStrip) {
    CountingPanel& panel = OpenPanel();
    Engine::SceneObject& strip = panel.GetTransform().Find("showTipCollider")->GetSceneObject();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine->Step();
            panel.AllowShowTip();
        }
        return panel.allowShowTip;
    };
    EXPECT_TRUE(frames(170)) << "2.8 s";
    EXPECT_FALSE(frames(20)) << "3.2 s";

    // The player's pointer comes over the strip (the hover wiring is the panel's own) and stays.
    Engine::UIEventTrigger* trigger = strip.GetComponent<Engine::UIEventTrigger>();
    ASSERT_TRUE(trigger && !trigger->onHoverOver.empty());
    Engine::UIEventDelegate::InvokeAll(trigger->onHoverOver, strip);
    EXPECT_TRUE(panel.allowShowTip);
    EXPECT_TRUE(frames(300));
    Engine::UIEventDelegate::InvokeAll(trigger->onHoverOut, strip);
    EXPECT_TRUE(frames(170));
    EXPECT_FALSE(frames(20));

    ZephConfig::ActiveHandler(true);
    EXPECT_TRUE(panel.allowShowTip) << "the gamepad brings the bar back";
    EXPECT_TRUE(frames(300));

    ZephConfig::ActiveHandler(false);
    const float ratio = ZephConfig::screenRatioNow;
    ZephConfig::screenRatioNow = 2.0f;
    frames(1);
    ZephConfig::screenRatioNow = ratio;
    EXPECT_EQ(strip.GetComponent<Engine::UIBoxCollider>()->Size(), (Engine::Vector2{2160, 100}));
}

TEST_F(UIBaseTest, TheMediatorHearsFromInitUntilThePanelCloses) {
    PingMediator::heard = 0;
    ASSERT_TRUE(Service().OpenUI(UIName::UIGameOver));
    Kestrel::Game::Get()->SendNotification("PING");
    Service().CloseUI(UIName::UIGameOver);
    Kestrel::Game::Get()->SendNotification("PING");
    EXPECT_EQ(PingMediator::heard, 1);
}

}  // namespace
}  // namespace UITest
