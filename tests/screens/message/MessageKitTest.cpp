// The message kit, which no panel name opens: each panel is built here from a small tree under the pop-up
// layer and given its data as a caller would.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/TimerService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "screens/message/UIMessage.h"
#include "screens/message/UIMessageBox.h"
#include "screens/message/UITiming.h"
#include "ui/PanelFixture.h"

namespace UITest {
namespace {

using json = nlohmann::json;
using Action = std::function<void()>;

// Builds each panel from a JSON tree, feeds it untyped data through Init and checks what the panel
// then shows. Label, Node and Panel compose the tree, Build instantiates it under the pop-up layer
// and returns the wanted component, and the tests read that component's own fields. Clicks go
// straight to the button's delegates, and time passes only through engine->Step, so countdown
// checks are written in steps. A panel reference is good only until the panel is destroyed and the
// engine steps.
json Label(const std::string& name, const std::string& text) {
    return {{"name", name}, {"components", {{{"class", "UILabel"}, {"fields", {{"text", text}}}}}}};
}
json Node(const std::string& name, bool active = true, json children = json::array(),
          json components = json::array()) {
    return {{"name", name},
            {"active", active},
            {"children", std::move(children)},
            {"components", std::move(components)}};
}
json Panel(const std::string& cls, json children) {
    // The class name serves twice, as the object's name and, behind "Zeph.", as the component to
    // create, so it must match the type that Build is asked for.
    return {{"name", cls},
            {"components",
             {{{"class", "Zeph." + cls}, {"fields", {{"FormMode", 2}, {"useAlpha", false}}}},
              {{"class", "UIPanel"}}}},
            {"children", std::move(children)}};
}

class MessageKitTest : public PanelFixture {
protected:
    template <class T>
    T& Build(const json& tree) {
        Engine::SceneObject* pop = Service().GetUIRootChild("Pop");
        Engine::SceneObject* object = Engine::Runtime::Get().GetTemplates().Instantiate(
            tree, pop ? &pop->GetTransform() : nullptr, "test");
        // Throws because the function returns a reference and gtest's ASSERT macros work only in
        // void functions; the exception fails the test that called it.
        if (!object || !object->GetComponent<T>()) throw std::runtime_error("no panel");
        return *object->GetComponent<T>();
    }
    // The template's layout: the two buttons shown, the single one hidden, each label with its own text.
    UIMessage& Message() {
        return Build<UIMessage>(Panel(
            "UIMessage",
            {Node("OK", true, {Label("lblLeft", "左")}), Node("Cancel", true, {Label("lblRight", "右")}),
             Node("Single", false, {Label("lblSingle", "单")}), Label("lblTitle", "标题")}));
    }
    // Invokes the button's click delegates directly with no pointer position or hit test, so these
    // small trees need no colliders or real layout.
    static void Click(const Engine::Ref<Engine::SceneObject>& button) {
        Engine::UIEventDelegate::InvokeAll(Engine::UIEventTrigger::Get(*button).onClick, *button);
    }
    static std::string Text(const Engine::Ref<Engine::UILabel>& label) { return label->Text(); }
    static std::vector<bool> Layout(const UIMessage& m) {
        return {m.okObj->ActiveSelf(), m.cannelObj->ActiveSelf(), m.singleObj->ActiveSelf()};
    }
    // A global tip stands for the other pop-ups an answer closes.
    void OpenTip() {
        // The step lets the tip open before the check. The ASSERT leaves only this helper when it
        // fails, not the test that called it.
        Service().ShowGlobalTip(
            "t", "d", [] {}, nullptr, true, "");
        engine->Step();
        ASSERT_TRUE(UIService::IsGlobalOpen());
    }
};

TEST_F(MessageKitTest, TheDataChoosesTheButtonsAndTheTexts) {
    int ok = 0, cancel = 0;
    // Both are declared as Action because std::any keeps the exact type it is given: a bare lambda
    // would be stored as its own closure type and not as std::function<void()>.
    const Action okAction = [&] { ++ok; }, cancelAction = [&] { ++cancel; };
    struct Case {
        const char* what;
        std::vector<std::any> data;
        std::vector<bool> layout;        // OK, Cancel, Single
        std::vector<std::string> texts;  // title, left, right, single
    };
    // The fifth entry decides the layout: with none the template's two buttons stay, the number 7
    // gives the single button, and an action gives two. With four entries or with ids the title
    // and the single caption keep the template's text while the left and right captions are
    // emptied. With strings the left text "L" also goes to the single button, even when that
    // button is hidden.
    const Case cases[] = {
        {"four entries keep the layout",
         {std::string("T"), std::string("L"), std::string("R"), okAction},
         {true, true, false},
         {"标题", "", "", "单"}},
        {"a fifth entry that is no action: one button",
         {std::string("T"), std::string("L"), std::string("R"), okAction, 7, false},
         {false, false, true},
         {"T", "L", "R", "L"}},
        {"a Cancel action: two buttons",
         {std::string("T"), std::string("L"), std::string("R"), okAction, cancelAction, false},
         {true, true, false},
         {"T", "L", "R", "L"}},
        {"text ids show no text",
         {1, 2, 3, okAction, cancelAction, true},
         {true, true, false},
         {"标题", "", "", "单"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIMessage& m = Message();
        m.Init(c.data);
        EXPECT_EQ(Layout(m), c.layout);
        EXPECT_EQ((std::vector<std::string>{Text(m.lblTitle), Text(m.lblLeft), Text(m.lblRight),
                                            Text(m.lblSingle)}),
                  c.texts);
        EXPECT_TRUE(m.OkEvent);
        // Each case builds its own message, so the last one is destroyed and the world stepped
        // before the next is made.
        Engine::Runtime::Get().GetWorld().Destroy(m.GetSceneObject());
        engine->Step();
    }
}

// Each answer closes the message and the other pop-ups, then runs its own action once.
TEST_F(MessageKitTest, AnAnswerClosesEverythingAndRunsItsActionOnce) {
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single);
        int ok = 0, cancel = 0;
        UIMessage& m = Message();
        std::vector<std::any> data{std::string("T"), std::string("L"), std::string("R"),
                                   Action([&] { ++ok; })};
        // Both branches are wrapped in std::any because the conditional needs one common type. The
        // plain 0 is no action and so asks for the single button.
        data.emplace_back(single ? std::any(0) : std::any(Action([&] { ++cancel; })));
        data.emplace_back(false);
        m.Init(data);
        OpenTip();
        // The Ref turns false once the message is destroyed, which the reference m cannot show.
        const Engine::Ref<UIMessage> message(&m);
        Click(single ? m.singleObj : m.cannelObj);
        // The second click comes before any step, while the message object still exists, and must
        // not run the action again. The tip is also checked before the step, so the first answer
        // has to close it within the click.
        Click(single ? m.singleObj : m.cannelObj);
        EXPECT_EQ(ok, single ? 1 : 0);
        EXPECT_EQ(cancel, single ? 0 : 1);
        EXPECT_FALSE(UIService::IsGlobalOpen());
        engine->Step();
        EXPECT_FALSE(message) << "the message is gone";
    }
}

TEST_F(MessageKitTest, RemovingARowRepositionsTheGrid) {
    const json row =
        Node("Item", false, json::array(), {{{"class", "Zeph.MessageBoxItem"}}, {{"class", "UIWidget"}}});
    // The row template starts inactive beside the grid and not inside it, so only the copies made
    // below are children of the grid.
    UIMessageBox& box = Build<UIMessageBox>(Panel(
        "UIMessageBox", {Node("Grid", true, json::array(),
                              {{{"class", "UIGrid"}, {"fields", {{"arrangement", 1}, {"cellHeight", 100}}}}}),
                         row}));
    box.Init({});
    ASSERT_TRUE(box.mGrid && box.itemTemplate);
    for (int64_t id : {11, 12}) {
        Engine::SceneObject* copy = Engine::Runtime::Get().GetTemplates().Clone(
            box.itemTemplate->GetSceneObject(), &box.mGrid->GetTransform());
        // A copy takes over the template's inactive state and has to be switched on.
        copy->SetActive(true);
        box.objList[id] = copy;
    }
    // With a cell height of 100 the first row lies at 0 and the second at -100.
    box.mGrid->GetComponent<Engine::UIGrid>()->Reposition();
    Engine::SceneObject& second = *box.objList.at(12);
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().y, -100);

    box.DelItem(99);
    EXPECT_EQ(box.objList.size(), 2u) << "an unknown id only lays the rows out";
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().y, -100);
    // Removal goes through the mediator, and the position is read with no step between. Row 12
    // must already have moved from -100 to 0, so the removed row may not hold its cell until the
    // end of the frame.
    UIMessageBoxMediator(box).RemoveMessage(11);
    EXPECT_EQ(box.objList.count(11), 0u);
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().y, 0) << "the row below moves up at once";
}

// No data counts 3 s; the label shows the whole seconds left, and at the end every pop-up closes.
TEST_F(MessageKitTest, TheCountdownShowsTheSecondsLeftAndClosesThePopUps) {
    struct Case {
        std::vector<std::any> data;
        int32_t seconds;
    };
    // A number and a numeric string both give the seconds, 2.5 is cut to 2, and text that is no
    // number falls back to the 3 of empty data.
    const Case cases[] = {{{}, 3}, {{5}, 5}, {{std::string("2")}, 2}, {{2.5f}, 2}, {{std::string("x")}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The label's parent starts hidden, so the check after Init shows that Init itself
        // switches the bar on.
        UITiming& timing =
            Build<UITiming>(Panel("UITiming", {Node("bar", false, {Label("lblEndTime", "")})}));
        timing.Init(c.data);
        EXPECT_EQ(timing.Num, c.seconds);
        EXPECT_TRUE(timing.lblEndTime->GetTransform().Parent()->GetSceneObject().ActiveSelf());
        EXPECT_EQ(timing.lblEndTime->Text(), std::to_string(c.seconds));
        OpenTip();
        // Sixty steps make a second, and one more carries the countdown past its first tick.
        engine->Step(61);
        EXPECT_EQ(timing.lblEndTime->Text(), std::to_string(c.seconds - 1));
        EXPECT_TRUE(UIService::IsGlobalOpen());
        // Runs out the remaining seconds with a few steps to spare: for 3 s it is 61 + 125 = 186
        // steps against the 180 needed.
        engine->Step(60 * (c.seconds - 1) + 5);
        EXPECT_FALSE(timing.timer);
        EXPECT_FALSE(UIService::IsGlobalOpen());
        timing.Exit();
        engine->Step();
    }
}

TEST_F(MessageKitTest, AnExitedCountdownLeavesNoTimerBehind) {
    UITiming& timing = Build<UITiming>(Panel("UITiming", {Label("lblEndTime", "")}));
    timing.Init({});
    // Counted after Init, so the number includes the countdown's own timer, and timers held by
    // others cancel out in the comparison. No step follows the return, so the timer has to go
    // within that call.
    const size_t timers = TimerService::Instance().Timers.size();
    timing.RetrurnLast(nullptr);
    EXPECT_EQ(TimerService::Instance().Timers.size(), timers - 1);
}

}  // namespace
}  // namespace UITest
