// The tutorial pop-up on the sample package: what opening it does, its pages and arrows, pictures that
// fail to load, the triggers that turn pages and the held confirm button that closes it.

#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/bundles/ResourceMgr.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "screens/guide/UIGuide.h"
#include "screens/guide/UIGuideItem.h"
#include "support/UIPointer.h"
#include "ui/PanelFixture.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/animation/OperationProgress.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace UITest {
namespace {

class UIGuideTest : public PanelFixture {
protected:
    ~UIGuideTest() override {
        ZephConfig::handlerActive = false;
        if (SaveService::sInstance) SaveService::SystemSave().confirmStyle = EConfirmStyle::A确认B取消;
        if (TimerService::sInstance) TimerService::Instance().GamePause(false);
    }
    // Opened as the story opens it, past its opening show.
    UIGuide& Guide(EGameGuide topic) {
        auto* guide = dynamic_cast<UIGuide*>(Service().OpenUI(UIName::UIGuide, {topic}));
        if (!guide) throw std::runtime_error("no guide");
        engine->Step(20);
        return *guide;
    }
    bool Open() const { return Service().IsPopOpened(UIName::UIGuide); }
    // A tap of the D-pad makes the gamepad the device in use.
    void UseGamepad() {
        engine->Platform().Script().ConnectGamepad("pad");
        Tap(Engine::GamepadButton::DpadLeft);
        ASSERT_TRUE(ZephConfig::handlerActive);
    }
    void Tap(Engine::GamepadButton button) {
        engine->Platform().Script().PressButton(button);
        engine->Step();
        engine->Platform().Script().ReleaseButton(button);
        engine->Step();
    }
    void Pull(Engine::GamepadAxis trigger) {
        engine->Platform().Script().SetAxis(trigger, 1);
        engine->Step();
        engine->Platform().Script().SetAxis(trigger, 0);
        engine->Step();
    }
    static std::string ShownPicture(const UIGuideItem& item) {
        for (const auto& page : item.guideList)
            if (page->ActiveSelf()) return page->Name();
        return "none";
    }
    // The page node shown under the language node, and which of its children show.
    static std::vector<std::string> ShownTexts(const UIGuideItem& item) {
        std::vector<std::string> shown;
        for (Engine::Transform* page : item.languageNode->Children()) {
            if (!page->GetSceneObject().ActiveSelf()) continue;
            shown.push_back(page->GetSceneObject().Name());
            for (Engine::Transform* child : page->Children())
                if (child->GetSceneObject().ActiveSelf()) shown.push_back(child->GetSceneObject().Name());
        }
        return shown;
    }
    int PageSounds() const {
        int n = 0;
        for (const auto& e : log)
            n += e.text.find("page.wav") != std::string::npos && e.text.find("播放") == 0;
        return n;
    }
};

TEST_F(UIGuideTest, OpeningPausesTheGameRecordsTheTopicAndShowsItsFirstPage) {
    ASSERT_FALSE(SaveService::SystemSave().CheckGuideOpened(1));
    UIGuide& guide = Guide(EGameGuide::互动提示);
    EXPECT_TRUE(TimerService::IsPause);
    EXPECT_TRUE(UIService::IsGlobalOpen());
    EXPECT_TRUE(SaveService::SystemSave().CheckGuideOpened(1)) << "seen as soon as it opens";
    ASSERT_TRUE(guide.guideItem);
    EXPECT_EQ(guide.guideItem->GetSceneObject().Name(), "互动提示");
    EXPECT_EQ(guide.guideItem->guideCount, 2);
    EXPECT_EQ(guide.pageLabel->Text(), "1 / 2");
    EXPECT_FALSE(guide.leftBtn->activeFlag);
    EXPECT_TRUE(guide.rightBtn->activeFlag);
    EXPECT_EQ(ShownPicture(*guide.guideItem), "互动提示1");
    EXPECT_EQ(guide.guideItem->languageNode->GetSceneObject().Name(), "ZhCHS");
    EXPECT_EQ(ShownTexts(*guide.guideItem), (std::vector<std::string>{"互动提示1", "Text", "键鼠"}));
}

// Two pages: the arrows and the triggers stop at the ends without a sound; one page: no arrows, no label.
TEST_F(UIGuideTest, PagesTurnWithinTheTopicAndStopAtItsEnds) {
    UIGuide& guide = Guide(EGameGuide::互动提示);
    UseGamepad();
    log.clear();
    Pull(Engine::GamepadAxis::RightTrigger);
    EXPECT_EQ(guide.pageLabel->Text(), "2 / 2");
    EXPECT_EQ(ShownPicture(*guide.guideItem), "互动提示2");
    EXPECT_EQ(ShownTexts(*guide.guideItem), (std::vector<std::string>{"互动提示2", "Text", "手柄"}));
    EXPECT_TRUE(guide.leftBtn->activeFlag);
    EXPECT_FALSE(guide.rightBtn->activeFlag);
    EXPECT_EQ(PageSounds(), 1);
    Pull(Engine::GamepadAxis::RightTrigger);
    EXPECT_EQ(guide.pageLabel->Text(), "2 / 2");
    EXPECT_EQ(PageSounds(), 1) << "no sound at the end";
    guide.rightBtn->Click();
    EXPECT_EQ(guide.guideItem->nowIndex, 1);
    guide.leftBtn->Click();
    EXPECT_EQ(guide.pageLabel->Text(), "1 / 2");
    Service().CloseAllPop();
    engine->Step();

    UIGuide& single = Guide(EGameGuide::交互NPC提示);
    EXPECT_FALSE(single.leftBtn->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(single.rightBtn->GetSceneObject().ActiveSelf());
    EXPECT_EQ(single.pageLabel->Text(), "");
    Pull(Engine::GamepadAxis::LeftTrigger);
    EXPECT_EQ(ShownPicture(*single.guideItem), "交互NPC提示");
}

// Only the pictures that load are pages: the count, the label and every switch stay within them, and
// each shown page brings its own texts.
TEST_F(UIGuideTest, APageWhosePictureIsMissingIsLeftOut) {
    struct Case {
        std::vector<std::string> names;
        int32_t count;
        std::string lastLabel, lastPicture;
    };
    const Case cases[] = {
        {{"互动提示1", "互动提示9", "互动提示2"}, 2, "2 / 2", "互动提示2"},
        {{"互动提示9", "交互NPC提示"}, 1, "", "交互NPC提示"},
        {{"互动提示9"}, 0, "", "none"},
    };
    UIGuide& guide = Guide(EGameGuide::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.size());
        Engine::SceneObject* pages =
            ResourceMgr::GetSceneObject(UIGuide::kGuideItemTemplate, &guide.GetTransform(), "pages");
        ASSERT_TRUE(pages);
        auto& item = *pages->GetComponent<UIGuideItem>();
        item.InitPages(c.names);
        EXPECT_EQ(item.guideCount, c.count);
        item.SwitchGuide(0, guide.leftBtn.Get(), guide.rightBtn.Get(), guide.pageLabel.Get());
        for (int i = 0; i < 4; ++i)
            item.SwitchGuide(1, guide.leftBtn.Get(), guide.rightBtn.Get(), guide.pageLabel.Get());
        EXPECT_EQ(guide.pageLabel->Text(), c.lastLabel);
        EXPECT_EQ(ShownPicture(item), c.lastPicture);
        if (c.count > 0) {
            EXPECT_EQ(ShownTexts(item).front(), c.lastPicture) << "the texts of the page shown";
        }
        item.SwitchGuide(-9, guide.leftBtn.Get(), guide.rightBtn.Get(), guide.pageLabel.Get());
        EXPECT_EQ(item.nowIndex, 0);
        Engine::Runtime::Get().GetWorld().Destroy(*pages);
    }
}

// Held for 60 frames the guide stays, the ring filling; the 61st closes it, hides the ring and resumes
// the game. A hold let go earlier starts again from nothing. Under the B-confirms style the hold is on B
// and the pages' A icons show B.
TEST_F(UIGuideTest, HoldingConfirmClosesOnTheSixtyFirstFrame) {
    for (const auto style : {EConfirmStyle::A确认B取消, EConfirmStyle::B确认A取消}) {
        SCOPED_TRACE(static_cast<int>(style));
        SaveService::SystemSave().confirmStyle = style;
        const auto confirm =
            style == EConfirmStyle::A确认B取消 ? Engine::GamepadButton::A : Engine::GamepadButton::B;
        UIGuide& guide = Guide(EGameGuide::交互NPC提示);
        UseGamepad();
        const auto* icon = guide.guideItem->languageNode->Find("交互NPC提示/手柄/A")
                               ->GetSceneObject()
                               .GetComponent<Engine::UISprite>();
        EXPECT_EQ(icon->SpriteName(), style == EConfirmStyle::A确认B取消 ? "A" : "B");

        auto& script = engine->Platform().Script();
        script.PressButton(confirm);
        engine->Step(30);
        ASSERT_TRUE(guide.opStart);
        Engine::SceneObject& ring = guide.operationProgress->GetSceneObject();
        EXPECT_TRUE(ring.ActiveSelf());
        EXPECT_EQ(guide.aCount, 30);
        script.ReleaseButton(confirm);
        engine->Step();
        EXPECT_EQ(guide.aCount, 0);
        EXPECT_FALSE(ring.ActiveSelf()) << "let go: the ring goes";

        script.PressButton(confirm);
        engine->Step(60);
        EXPECT_TRUE(Open()) << "60 frames are not enough";
        EXPECT_TRUE(TimerService::IsPause);
        engine->Step();
        EXPECT_FALSE(Open()) << "the 61st frame closes";
        EXPECT_FALSE(ring.ActiveSelf());
        EXPECT_FALSE(TimerService::IsPause);
        script.ReleaseButton(confirm);
        engine->Step(2);
    }
}

// With the keyboard alone, Return or Space held closes it as the pad's confirm does.
TEST_F(UIGuideTest, HoldingTheKeyboardsConfirmClosesIt) {
    for (const auto key : {Engine::KeyCode::Return, Engine::KeyCode::Space}) {
        SCOPED_TRACE(static_cast<int>(key));
        UIGuide& guide = Guide(EGameGuide::交互NPC提示);
        auto& script = engine->Platform().Script();
        script.PressKey(key);
        engine->Step(60);
        EXPECT_TRUE(guide.opStart) << "the ring shows while the key is held";
        EXPECT_TRUE(Open());
        engine->Step();
        EXPECT_FALSE(Open()) << "the 61st frame closes";
        script.ReleaseKey(key);
        engine->Step(2);
    }
}

// With keyboard and mouse the back hint closes it; a close asked while the guide still fades in is
// ignored, and the game stays paused with it.
TEST_F(UIGuideTest, TheBackHintClosesItOnceItHasShown) {
    auto* guide = dynamic_cast<UIGuide*>(Service().OpenUI(UIName::UIGuide, {EGameGuide::互动提示}));
    ASSERT_TRUE(guide);
    engine->Step();
    Engine::Transform& back = *guide->adapterTip->GetTransform().Find(UIGuide::kBackHint);
    EXPECT_FLOAT_EQ(back.LocalPosition().x, -690);
    EngineTest::ClickOn(*engine, back);
    engine->Step();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(TimerService::IsPause);
    engine->Step(20);
    // Pointed at and clicked as a player does: the hint takes the pointer.
    EngineTest::ClickOn(*engine, back);
    engine->Step();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(TimerService::IsPause);
}

}  // namespace
}  // namespace UITest
