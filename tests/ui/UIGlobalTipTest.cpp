// The global confirm box on the sample package: the keys that answer it, what each answer runs, and
// how its frame grows with the text.

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "screens/title/UIMain.h"
#include "ui/PanelFixture.h"
#include "ui/UIGlobalTip.h"
#include "ui/focus/UIInteractive.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"

namespace UITest {
namespace {

class UIGlobalTipTest : public PanelFixture {
protected:
    // Held for a few frames, as a finger does.
    void Press(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        for (int i = 0; i < 3; ++i) engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }
    static UIGlobalTip* Tip() {
        for (const auto& entry : Service().PopUIList)
            if (auto* tip = dynamic_cast<UIGlobalTip*>(entry.Get())) return tip;
        return nullptr;
    }
};

struct AnswerCase {
    const char* name;
    Engine::KeyCode key;
    bool quits;
};

class ExitAnswerTest : public UIGlobalTipTest, public ::testing::WithParamInterface<AnswerCase> {};

// The title's exit asks first; only the confirm key quits, and the box holds the keys meanwhile.
TEST_P(ExitAnswerTest, TheTitlesExitQuitsOnlyWhenConfirmed) {
    auto& title = dynamic_cast<UIMain&>(Open(UIName::UIMain));
    engine->StepUntil([&] { return Engine::Time::UnscaledTime() > title.TriggerTimeMin; }, 60);
    Press(Engine::KeyCode::S);
    Press(Engine::KeyCode::S);
    ASSERT_EQ(title.NowUIInteractive()->GetSceneObject().Name(), "btnExit");
    Press(Engine::KeyCode::Return);
    ASSERT_TRUE(UIService::IsGlobalOpen());
    EXPECT_FALSE(Engine::Runtime::Get().QuitRequested()) << "the key that asked does not answer";
    EXPECT_EQ(Copies("UIGlobalTip"), 1);

    Press(GetParam().key);
    EXPECT_FALSE(UIService::IsGlobalOpen());
    EXPECT_EQ(Engine::Runtime::Get().QuitRequested(), GetParam().quits);
    EXPECT_TRUE(Service().IsOpened(UIName::UIMain));
    EXPECT_EQ(title.NowUIInteractive()->GetSceneObject().Name(), "btnExit") << "the menu as it was";
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitAnswerTest,
                         ::testing::Values(AnswerCase{"Return", Engine::KeyCode::Return, true},
                                           AnswerCase{"Space", Engine::KeyCode::Space, true},
                                           AnswerCase{"Escape", Engine::KeyCode::Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIGlobalTipTest, AnOkBoxRefusesCancelAndCentresItsOneButton) {
    int confirmed = 0;
    Service().ShowGlobalTip(
        "t", "d", [&] { ++confirmed; }, nullptr, true, "");
    UIGlobalTip* tip = Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->btnCancle->GetSceneObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(tip->btnConfirm->GetTransform().LocalPosition().x, 0);
    Press(Engine::KeyCode::Escape);
    EXPECT_TRUE(UIService::IsGlobalOpen());
    EXPECT_EQ(confirmed, 0);
    Press(Engine::KeyCode::Return);
    EXPECT_FALSE(UIService::IsGlobalOpen());
    EXPECT_EQ(confirmed, 1);
}

// Both answers are label buttons with their captions on a face; a mouse click on one answers.
TEST_F(UIGlobalTipTest, ItsLabelButtonsShowTheirCaptionsAndAnswerAClick) {
    // The trigger's debounce counts from the start of time, as it does in the game.
    engine->Step(30);
    int confirmed = 0, cancelled = 0;
    Service().ShowGlobalTip(
        "t", "d", [&] { ++confirmed; }, [&] { ++cancelled; }, true, "");
    engine->Step();
    UIGlobalTip* tip = Tip();
    ASSERT_NE(tip, nullptr);
    for (const auto& [button, caption] :
         {std::pair{tip->btnConfirm.Get(), "确定"}, std::pair{tip->btnCancle.Get(), "取消"}}) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(button && button->buttonMono);
        EXPECT_TRUE(button->btn->ActiveInHierarchy());
        EXPECT_EQ(button->buttonMono->label->Text(), caption);
        EXPECT_GT(button->buttonMono->normalTexture->Width(), button->buttonMono->label->Width());
        EXPECT_TRUE(button->AllowClick());
    }

    auto* root = Service().UiRoot()->GetComponent<Engine::UIRoot>();
    const Engine::Vector3 at =
        root->GetTransform().InverseTransformPoint(tip->btnCancle->GetTransform().Position());
    engine->Platform().Script().MoveMouse(root->UIToScreen({at.x, at.y}));
    engine->Step();
    engine->Platform().Script().PressMouseButton(0);
    engine->Step();
    engine->Platform().Script().ReleaseMouseButton(0);
    engine->Step();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(UIService::IsGlobalOpen());
}

// An action that asks again opens the second box before the first goes.
// Closing waits for the show; an answer before it would run and leave the box open for a second one.
TEST_F(UIGlobalTipTest, AnswersWaitForTheBoxToStand) {
    int confirmed = 0;
    Service().ShowGlobalTip(
        "t", "d", [&] { ++confirmed; }, nullptr, true, "");
    engine->Step();
    UIGlobalTip* tip = Tip();
    ASSERT_NE(tip, nullptr);
    tip->showFinished = false;  // as while a box that fades in shows
    Press(Engine::KeyCode::Return);
    EXPECT_EQ(confirmed, 0);
    ASSERT_TRUE(UIService::IsGlobalOpen());
    tip->showFinished = true;
    Press(Engine::KeyCode::Return);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(UIService::IsGlobalOpen());
}

TEST_F(UIGlobalTipTest, AnActionThatAsksAgainStacksASecondBox) {
    Service().ShowGlobalTip(
        "t", "first", [] { UIService::Instance().ShowGlobalTip("t", "second", {}, {}, true, ""); }, {}, true,
        "");
    engine->Step();
    Tip()->ConfirmAct();
    engine->Step();
    ASSERT_EQ(Copies("UIGlobalTip"), 1);
    EXPECT_EQ(Tip()->uiDescribe->describeLabel->label->Text(), "second");
    EXPECT_TRUE(UIService::IsGlobalOpen());
}

struct SizeCase {
    int labelHeight;
    int width, height;
};

class TipSizeTest : public UIGlobalTipTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TipSizeTest, TheFrameGrowsInStepsWithTheText) {
    Service().ShowGlobalTip(
        "t", "", [] {}, [] {}, false, "");
    UIGlobalTip& tip = *Tip();
    Engine::UILabel& label = *tip.uiDescribe->describeLabel->label;
    label.SetOverflow(Engine::UILabelOverflow::ClampContent);
    label.SetHeight(GetParam().labelHeight);
    tip.Show("t", "text", GlobalTipType::YesNo, false, {}, {}, "");
    EXPECT_EQ(tip.uiDescribe->bgWidth, GetParam().width);
    EXPECT_EQ(tip.uiDescribe->bgHeight, GetParam().height);
    EXPECT_EQ(tip.uiDescribe->bgTexture->Width(), GetParam().width);
    EXPECT_EQ(tip.uiDescribe->bgTexture->Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Heights, TipSizeTest,
                         ::testing::Values(SizeCase{420, 600, 600}, SizeCase{180, 540, 500},
                                           SizeCase{100, 540, 400}, SizeCase{101, 540, 450}));

}  // namespace
}  // namespace UITest
