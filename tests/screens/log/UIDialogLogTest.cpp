// The dialogue log on the sample package: what each entry shows, how it opens and closes, the gamepad's
// confirm and cancel laying it out again rather than twice, and a very long log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveData.h"
#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "engine/ui/UILabel.h"
#include "screens/log/UIDialogLog.h"
#include "story/maps/MapMgr.h"
#include "ui/PanelFixture.h"

namespace UITest {
namespace {

// Fills a save with seen lines, opens the dialogue log over it and reads back the single label
// that holds all entries, the scroll bar and the pause flag. The lines go in before Log() opens
// the panel, which lays them out in the order they were seen. Each test starts with an empty save
// on the scene proxy, and the destructor takes it away again. It also clears the gamepad flag and
// the pause, which are global and would otherwise reach the next test.
constexpr int32_t kBrannoc = 1;
constexpr int32_t kShopkeeper = 2;
constexpr int32_t kKeeper = 41;  // no row in the character table, so no name

// Counts matches that do not overlap, as the search goes on behind the end of each one. The part
// must not be empty, or the search would stay at the same place for ever.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class UIDialogLogTest : public PanelFixture {
protected:
    UIDialogLogTest() {
        if (!booted) return;
        MapMgr::MapIsValid = true;
        proxy = Kestrel::Game::Get()->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
        if (proxy) proxy->saveData = std::make_shared<SaveData>(EDay::第一天);
    }
    ~UIDialogLogTest() override {
        MapMgr::MapIsValid = false;
        ZephConfig::handlerActive = false;
        if (proxy) proxy->saveData = nullptr;
        // A test may end with the log still open and game time stopped. The instance is checked
        // first because there may be no timer service if the start failed.
        if (TimerService::sInstance) TimerService::Instance().GamePause(false);
    }
    // Uses the proxy unchecked, so the tests that call it assert the proxy first.
    void Seen(int32_t characterId, uint32_t dialogId) {
        proxy->saveData->AddDialogLog(characterId, dialogId);
    }
    UIDialogLog& Log() {
        auto& log = dynamic_cast<UIDialogLog&>(Open(UIName::UIDialogLog));
        engine->Step(20);  // past the fade-in
        return log;
    }
    static std::string Text(UIDialogLog& log) {
        return log.logDescribe->describeLabel->GetSceneObject().GetComponent<Engine::UILabel>()->Text();
    }
    static float Bar(UIDialogLog& log) { return log.logDescribe->scrollBar->Value(); }
    // One frame sees the key down and the next sees it up, so two calls in a row count as two
    // presses.
    void Press(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }
    void Press(Engine::GamepadButton button) {
        engine->Platform().Script().PressButton(button);
        engine->Step();
        engine->Platform().Script().ReleaseButton(button);
        engine->Step();
    }

    std::shared_ptr<SceneProxy> proxy;
};

TEST_F(UIDialogLogTest, EachEntryShowsItsSpeakerOverItsLineWithTopicsInTheKeyColour) {
    ASSERT_TRUE(proxy);
    Seen(kShopkeeper, 100001);
    Seen(kKeeper, 141002);
    Seen(0, 100006);         // narration: no speaker line
    Seen(kBrannoc, 999999);  // a row the table lacks: the speaker stays, no text
    UIDialogLog& log = Log();
    // Looks the name up in the same table and language service as the game, so the test fixes the
    // colour and the line break but not the wording of names. One break follows a name and two
    // follow a line, which leaves a gap between entries.
    const auto name = [](int32_t id, const Engine::Color& colour) {
        const auto row = TableService::GetCharacterTable(static_cast<uint32_t>(id));
        return ZephHelper::ColorTextWidget(LocalizationService::GetCharacterFullName(*row), colour) + "\n";
    };
    const auto line = [](const std::string& text) {
        return ZephHelper::ColorTextWidget(text, ZephConfig::uiLabelNormalColor) + "\n\n";
    };
    // The topic's colour sits inside the line's normal colour. The same word in the shopkeeper's
    // line above stays plain, so the colour does not follow from the word alone.
    const std::string thief = ZephHelper::ColorTextWidget("小偷", ZephConfig::uiKeyColor);
    const std::string expected =
        name(kShopkeeper, ZephConfig::uiLabelFocusColor) + line("林晓，你来得正好。昨晚有小偷进了书店！") +
        line("半夜我好像看见有" + thief + "在书店门口转悠。") + line("雨停了，街上还没有人。") +
        name(kBrannoc, ZephConfig::uiWordFocusColor);
    std::string shown = Text(log);
    // The expected text has only line feeds, so carriage returns are dropped before comparing.
    std::erase(shown, '\r');
    EXPECT_EQ(shown, expected);
    EXPECT_FLOAT_EQ(Bar(log), 1) << "opened at the newest entry";
    EXPECT_TRUE(TimerService::IsPause);
}

TEST_F(UIDialogLogTest, AnEmptyLogShowsOnlyItsTitleAtTheEnd) {
    UIDialogLog& log = Log();
    EXPECT_EQ(Text(log), "");
    EXPECT_NE(log.logDescribe->titleLabel->GetSceneObject().GetComponent<Engine::UILabel>()->Text().find(
                  "对话记录"),
              std::string::npos);
    // With nothing to scroll the bar still reads 1, the same end as for a full log.
    EXPECT_FLOAT_EQ(Bar(log), 1);
}

TEST_F(UIDialogLogTest, CancelAndTabCloseTheLogAndGameTimeRunsAgain) {
    for (const Engine::KeyCode key : {Engine::KeyCode::Escape, Engine::KeyCode::Tab}) {
        SCOPED_TRACE(static_cast<int>(key));
        Log();
        // Makes sure that time was stopped, as otherwise the check after the key would pass
        // without the log having done anything.
        ASSERT_TRUE(TimerService::IsPause);
        Press(key);
        EXPECT_FALSE(Service().IsOpened(UIName::UIDialogLog));
        EXPECT_FALSE(TimerService::IsPause);
    }
}

// With the gamepad, confirm lays the log out again; each line is there once however often it is pressed.
TEST_F(UIDialogLogTest, TheGamepadsConfirmRebuildsTheLogInPlace) {
    ASSERT_TRUE(proxy);
    Seen(kShopkeeper, 100001);
    Seen(kBrannoc, 100002);
    engine->Platform().Script().ConnectGamepad("pad");
    // The gamepad is made the active device before the log opens, so the panel is already laid out
    // for it when the close button is checked.
    ZephConfig::ActiveHandler(true);
    UIDialogLog& log = Log();
    EXPECT_FALSE(log.logDescribe->closeBtn->ActiveSelf()) << "no close button with the gamepad";
    // Opening and two confirms lay the log out three times. If lines were added to the old text,
    // each count below would be 3.
    Press(Engine::GamepadButton::A);
    Press(Engine::GamepadButton::A);
    ASSERT_TRUE(Service().IsOpened(UIName::UIDialogLog));
    EXPECT_EQ(Occurrences(Text(log), "昨晚有小偷进了书店"), 1u);
    EXPECT_EQ(Occurrences(Text(log), "玻璃落在哪里"), 1u);
    EXPECT_FLOAT_EQ(Bar(log), 1);
}

TEST_F(UIDialogLogTest, ALogOfTenThousandLinesOpensAndScrolls) {
    ASSERT_TRUE(proxy);
    // Past the save's own cap, as a damaged or foreign save could hold.
    for (int i = 0; i < 10000; ++i)
        proxy->saveData->dialogLogList.push_back(std::make_shared<DialogLog>(kShopkeeper, 100001 + i % 10));
    UIDialogLog& log = Log();
    // The entries run through ten rows, 100001 to 100010, in turn, so each row comes up 10000 / 10
    // = 1000 times.
    EXPECT_EQ(Occurrences(Text(log), "昨晚有小偷进了书店"), 1000u);
    EXPECT_FLOAT_EQ(Bar(log), 1);
    // A positive step goes back from the newest entry: 1 - 0.25 leaves the bar at 0.75.
    log.logDescribe->Scroll(0.25f);
    EXPECT_FLOAT_EQ(Bar(log), 0.75f);
}

}  // namespace
}  // namespace UITest
