/*
 * Follows pointer input from the event camera through a widget's trigger or button to the
 * delegates listed for each event. The fixture builds a window from a JSON template: the root
 * holds a Panel that records calls, and its Button child carries the widget, hit box and trigger.
 * A scripted click at the centre runs the delegates, and the panel's list then shows which
 * handlers ran, in which order and with which argument. Delegates come either from the template's
 * fields or from code that appends them to a list. Only the test of the name table needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/events/UIButton.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "engine/ui/events/UIHandler.h"

namespace {

using Engine::SceneObject;
using Engine::UIEventDelegate;
using Engine::UIEventTrigger;
using Engine::UIHandler;
using nlohmann::json;

// A panel that notes each handler called on it as "handler(argument)", with "+extra" when given text.
struct Panel : Engine::UIHandlerTarget {
    void OnUIHandler(const Engine::UIHandlerCall& call) override {
        // A delegate that names no argument arrives with the widget that fired it, which is why
        // most expected lines read like "UIClick(Button)".
        std::string line = std::string(Engine::UIHandlerName(call.handler)) + "(" + call.argument->Name() + ")";
        // The pointer form of any_cast yields null for an empty extra or one of another type,
        // where the reference form would throw.
        if (const auto* text = std::any_cast<std::string>(&call.extra)) line += "+" + *text;
        calls.push_back(line);
    }
    std::vector<std::string> calls;
};

class UIEventTriggerTest : public UITest::UIFixture {
protected:
    // Has to happen before Build, because the template names the component class by this string.
    UIEventTriggerTest() { runtime.GetComponents().Register<Panel>("Panel"); }

    // A panel with one 100 x 100 button at the centre, built from a template.
    SceneObject& Build(const json& triggerFields) {
        // json::array is spelled out because bare nested braces would leave the library to choose
        // between an array and an object. The child named Other has no components; it serves as an
        // argument a delegate can refer to.
        const json tree = {
            {"name", "Window"},
            {"components", json::array({{{"class", "Panel"}}})},
            {"children", json::array({{{"name", "Button"},
                                       {"components", json::array({{{"class", "UIWidget"}},
                                                                   {{"class", "UIBoxCollider"}},
                                                                   {{"class", "UIEventTrigger"}, {"fields", triggerFields}}})}},
                                      {{"name", "Other"}}})}};
        SceneObject* window = runtime.GetTemplates().Instantiate(tree, &rootObject.GetTransform(), "window.template");
        EXPECT_NE(window, nullptr);
        // Gives the new button's hit box a layout, without which the first click could not find
        // it.
        engine.Step();
        return *window;
    }
    Panel& PanelOf(SceneObject& window) { return *window.GetComponent<Panel>(); }
    // Looks the child up by name and dereferences the result unchecked, so it may only be called
    // while the Button exists.
    SceneObject& Button(SceneObject& window) { return window.GetTransform().Find("Button")->GetSceneObject(); }
    // Move, press and release each get their own step, so the camera sees them as three separate
    // changes. The pointer stays over the button afterwards, so a second call brings no new hover.
    void Click() {
        auto& script = engine.Platform().Script();
        script.MoveMouse(root.UIToScreen({0, 0}));
        engine.Step();
        script.PressMouseButton(0);
        engine.Step();
        script.ReleaseMouseButton(0);
        engine.Step();
    }

    // No test names it, but it is what turns the scripted mouse into events; without it no
    // delegate would ever run.
    Engine::UICamera& camera = engine.GetWorld().CreateObject("UICamera", &rootObject.GetTransform()).AddComponent<Engine::UICamera>();
};

TEST(UIHandlerTest, TheNameTableGoesBothWays) {
    for (const char* name : {"UIClick", "UIHoverOver", "UIHoverOut", "UIPress", "UIReleaseAction", "PickOn", "EndPickOn", "Trigger", "Close"}) {
        // Asserted before it is dereferenced, as an unknown name gives an empty result.
        const auto handler = Engine::UIHandlerByName(name);
        ASSERT_TRUE(handler) << name;
        EXPECT_EQ(Engine::UIHandlerName(*handler), name);
    }
    // A name must match whole and in exact case: UIReleaseAction is in the table, but its
    // beginning alone is not accepted.
    EXPECT_FALSE(Engine::UIHandlerByName("UIRelease"));
    EXPECT_FALSE(Engine::UIHandlerByName("uiclick"));
}

TEST_F(UIEventTriggerTest, TemplateDelegatesCallNamedHandlersOnTheirTarget) {
    // The second click delegate refers to another object as its argument, so its call shows Other
    // where the rest show Button.
    SceneObject& window = Build({{"onClick", json::array({{{"target", {{"ref", ""}}}, {"method", "UIClick"}},
                                                          {{"target", {{"ref", ""}}}, {"method", "Trigger"}, {"argument", {{"ref", "Other"}}}}})},
                                 {"onHoverOver", json::array({{{"target", {{"ref", ""}}}, {"method", "UIHoverOver"}}})},
                                 {"onPress", json::array({{{"target", {{"ref", ""}}}, {"method", "UIPress"}}})},
                                 {"onRelease", json::array({{{"target", {{"ref", ""}}}, {"method", "UIReleaseAction"}}})}});
    Click();
    // Release comes before click, and the two click delegates run in the order in which the
    // template lists them.
    EXPECT_EQ(PanelOf(window).calls, (std::vector<std::string>{"UIHoverOver(Button)", "UIPress(Button)", "UIReleaseAction(Button)",
                                                               "UIClick(Button)", "Trigger(Other)"}));
}

TEST_F(UIEventTriggerTest, AMethodOutsideTheTableIsLoggedAndCallsNothing) {
    SceneObject& window = Build({{"onClick", json::array({{{"target", {{"ref", ""}}}, {"method", "UIClik"}},
                                                          {{"target", {{"ref", ""}}}, {"method", "Close"}}})}});
    // The warning is already there before any click, so the name is checked while the template is
    // being built and not when the event fires.
    EXPECT_TRUE(Logged(Engine::LogType::Warning, "'UIClik'"));
    Click();
    // The misspelt delegate is skipped by itself; the valid one behind it in the same list still
    // runs.
    EXPECT_EQ(PanelOf(window).calls, (std::vector<std::string>{"Close(Button)"}));
}

TEST_F(UIEventTriggerTest, CodeAddsHandlersWithExtrasAndFunctions) {
    SceneObject& window = Build(json::object());
    SceneObject& button = Button(window);
    // The template already gave the button a trigger, and Get returns that one on each call, so
    // lists filled through one reference are the lists the click uses.
    UIEventTrigger& trigger = UIEventTrigger::Get(button);
    EXPECT_EQ(&UIEventTrigger::Get(button), &trigger) << "one trigger per object";
    // The null argument falls back to the widget, as the expected "(Button)" shows, and the string
    // travels along as the extra.
    trigger.onRelease.push_back(UIEventDelegate::Handler(PanelOf(window), UIHandler::UIReleaseAction, nullptr, std::string("action")));
    int clicks = 0;
    // Captures locals by reference, so it may only fire while this test is running. It receives
    // the widget that was clicked.
    trigger.onClick.push_back(UIEventDelegate::Function([&](SceneObject& widget) {
        EXPECT_EQ(&widget, &button);
        ++clicks;
    }));
    Click();
    EXPECT_EQ(PanelOf(window).calls, (std::vector<std::string>{"UIReleaseAction(Button)+action"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventTriggerTest, ADelegateThatDestroysItsWidgetEndsTheList) {
    SceneObject& window = Build(json::object());
    SceneObject& button = Button(window);
    UIEventTrigger& trigger = UIEventTrigger::Get(button);
    // Destroys the object that owns the trigger, and with it the very list being run. The loop has
    // to notice this and stop without touching the list again.
    trigger.onClick.push_back(UIEventDelegate::Function([&](SceneObject& widget) { runtime.GetWorld().DestroyImmediate(widget); }));
    // The target sits on the window and outlives the button, so an empty call list means that the
    // delegate was not run, not that its panel had gone.
    trigger.onClick.push_back(UIEventDelegate::Handler(PanelOf(window), UIHandler::UIClick));
    Click();
    EXPECT_TRUE(PanelOf(window).calls.empty());
}

TEST_F(UIEventTriggerTest, ButtonsTintTheirWidgetAndClickOnlyWhenEnabled) {
    SceneObject& window = Build(json::object());
    SceneObject& button = Button(window);
    auto& widget = *button.GetComponent<Engine::UIWidget>();
    // Set before the button component is added, because this is the colour the button returns to
    // once the pointer leaves.
    widget.SetColor({0.5f, 0.5f, 0.5f, 1});
    auto& b = button.AddComponent<Engine::UIButton>();
    b.SetHoverColor(Engine::Color::Yellow());
    b.SetPressedColor(Engine::Color::Red());
    // The button has a click list of its own, separate from the trigger's, and takes the same kind
    // of delegate.
    b.onClick.push_back(UIEventDelegate::Handler(PanelOf(window), UIHandler::UIClick));
    auto& script = engine.Platform().Script();
    script.MoveMouse(root.UIToScreen({0, 0}));
    engine.Step();
    EXPECT_EQ(widget.GetColor(), Engine::Color::Yellow());
    script.PressMouseButton(0);
    engine.Step();
    EXPECT_EQ(widget.GetColor(), Engine::Color::Red());
    script.ReleaseMouseButton(0);
    engine.Step();
    EXPECT_EQ(widget.GetColor(), Engine::Color::Yellow()) << "still over it";
    // Well outside the 100 x 100 box at the centre, so the hover ends and the original grey has to
    // come back.
    script.MoveMouse(root.UIToScreen({500, 0}));
    engine.Step();
    EXPECT_EQ(widget.GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The press and release above were also one complete click, so the handler has run once by
    // now.
    EXPECT_EQ(PanelOf(window).calls.size(), 1u);
    b.SetIsEnabled(false);
    // No step lies in between, so disabling has to tint the widget at once.
    EXPECT_EQ(widget.GetColor(), b.DisabledColor());
    // Goes through hover, press and release again: the call count stays at 1, and neither the
    // hover nor the pressed colour may replace the disabled one.
    Click();
    EXPECT_EQ(PanelOf(window).calls.size(), 1u);
    EXPECT_EQ(widget.GetColor(), b.DisabledColor());
}

}  // namespace
