// The story's panels of the sample package: the game scene's curtain, the picture overlay, the game-over
// screen and the day card, opened through the panel service as the story opens them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SceneProxy.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UITexture.h"
#include "screens/story/UICurtain.h"
#include "screens/story/UICustom.h"
#include "screens/story/UIGameOver.h"
#include "screens/story/UINextDay.h"
#include "ui/PanelFixture.h"
#include "ui/widgets/adapters/AdapterUITextureCustom.h"

namespace UITest {
namespace {

// Opens the story's panels through the panel service and steps the engine to watch them frame,
// fade, pan and close. Requests to an open picture or curtain go out as game notifications, with a
// UIOperation passed by raw pointer where one is needed, so the operation has to live through the
// call. Time-based checks run on game time through Seconds, others on single frames. The mask
// state and screen ratio are static and set directly by tests.
class StoryPanelsTest : public PanelFixture {
protected:
    // Puts back the static mask and ratio, which would otherwise hold back or stretch the curtain
    // in the next test.
    ~StoryPanelsTest() override {
        UIService::nowMask = EScreenMask::None;
        ZephConfig::screenRatioNow = ZephConfig::screenRatioStandard;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    // Frames until game time has passed `seconds`.
    void Seconds(float seconds) {
        // Measured in game time, so it doesn't depend on the length of a frame. It can overshoot
        // by up to one frame, which is why the checks keep some distance from the exact moments.
        const double end = Engine::Time::TimeSinceStart() + seconds;
        while (Engine::Time::TimeSinceStart() < end) engine->Step();
    }
    static Engine::Transform* Child(UIBase& panel, std::string_view name) {
        return ZephHelper::FindChildNode(&panel.GetTransform(), name);
    }
    // The curtain's parts are shown and hidden by scale, 1 or 0. The child must exist, as it is
    // used without a check.
    static float ScaleOf(UIBase& panel, std::string_view name) { return Child(panel, name)->LocalScale().x; }

    // The caller owns the operation and lends it out by pointer. The image name also serves as the
    // key by which a later close or move finds its picture.
    static std::unique_ptr<UIOperation> Picture(const std::string& name) {
        auto op = std::make_unique<UIOperation>();
        op->eUIOperation = EUIOperation::图片;
        op->ImageName = name;
        return op;
    }
    UICustom* OpenPicture(UIOperation& op) {
        auto* panel = dynamic_cast<UICustom*>(Service().OpenUI(UIName::UICustom, {&op}));
        // EXPECT rather than ASSERT, because the function returns a value; callers check the
        // pointer themselves before using it.
        EXPECT_TRUE(panel);
        return panel;
    }
    // Several pictures can be open under one panel name, so they are counted rather than asked for
    // by IsOpened.
    int OpenPictures() { return Copies("UICustom"); }
};

TEST_F(StoryPanelsTest, TheCurtainFramesTheSceneByStoryLineButNotWhileTheMaskComesIn) {
    auto& curtain = dynamic_cast<UICurtain&>(Open(UIName::UICurtain));
    EXPECT_FALSE(LoggedContaining("~~don't find uiTemplates UICurtain"));
    EXPECT_EQ(ScaleOf(curtain, "上下"), 1);
    EXPECT_EQ(ScaleOf(curtain, "四周"), 0);

    ASSERT_TRUE(curtain.sceneProxy);
    auto save = std::make_shared<SaveData>(EDay::第一天);
    // A save of the test's own lets it switch the story line while the curtain is open.
    curtain.sceneProxy->saveData = save;
    // Wider than the standard ratio, so the bars must grow: 2 * 1920 / (16/9) = 2160.
    ZephConfig::screenRatioNow = 2.0f;
    engine->Step();
    auto* top = ZephHelper::FindChildNodeComponent<Engine::UITexture>(Child(curtain, "上下"), "上");
    auto* bottom = ZephHelper::FindChildNodeComponent<Engine::UITexture>(Child(curtain, "上下"), "下");
    EXPECT_EQ(top->Width(), 2160) << "ceil(2 * 1920 / (16/9))";
    EXPECT_EQ(bottom->Width(), 2160);

    // From here on the curtain should change its type, but the loop shows that it waits while
    // either kind of mask is coming in. Changing then would be seen by the player.
    save->otherStoryLine = true;
    for (EScreenMask coming : {EScreenMask::淡入, EScreenMask::干扰入}) {
        UIService::nowMask = coming;
        Frames(3);
        EXPECT_EQ(curtain.nowCurtainType, ECurtainType::上下) << static_cast<int>(coming);
    }
    UIService::nowMask = EScreenMask::None;
    // One frame without the mask is enough for the pending change.
    engine->Step();
    EXPECT_EQ(curtain.nowCurtainType, ECurtainType::四周);
    EXPECT_EQ(ScaleOf(curtain, "上下"), 0);
    EXPECT_EQ(ScaleOf(curtain, "四周"), 1);

    ASSERT_EQ(curtain.textureArr.size(), 2u);
    // With two textures the index goes 0, 1 and back to 0. One bar is read after each
    // notification, so both are seen to follow.
    Kestrel::Game::Notify(ZephEventType::CV_CURTAIN_COLOR);
    EXPECT_EQ(top->GetTexture(), curtain.textureArr[1]);
    Kestrel::Game::Notify(ZephEventType::CV_CURTAIN_COLOR);
    EXPECT_EQ(bottom->GetTexture(), curtain.textureArr[0]) << "the colours cycle";
}

TEST_F(StoryPanelsTest, PicturesCloseByTheirOwnNameOnly) {
    auto a = Picture("黑屏.png");
    auto b = Picture("别的.png");
    UICustom* first = OpenPicture(*a);
    UICustom* second = OpenPicture(*b);
    ASSERT_TRUE(first && second);
    // Each picture has a mediator of its own name; with a shared one, the two open copies could
    // not be told apart.
    EXPECT_NE(first->CurMediator->Name(), second->CurMediator->Name());
    engine->Step();
    EXPECT_EQ(Depth(*first), UICustom::kDepth);
    EXPECT_EQ(OpenPictures(), 2);

    // A new operation with the same image name, as a later story step would send. The match goes
    // by name, not by the operation that opened the picture.
    auto closeA = Picture("黑屏.png");
    closeA->onOff = EOnOff::关闭;
    Kestrel::Game::Notify(ZephEventType::UI_CUSTOM_CLOSE, closeA.get());
    engine->Step();
    EXPECT_EQ(OpenPictures(), 1);

    auto closeB = Picture("别的.png");
    closeB->picCloseType = EPicCloseType::淡出;
    // The fade-out comes from the closing operation; the one that opened this picture set none.
    closeB->picCloseTime = 0.5f;
    Kestrel::Game::Notify(ZephEventType::UI_CUSTOM_CLOSE, closeB.get());
    engine->Step();
    EXPECT_EQ(OpenPictures(), 1) << "fading out";
    // 0.6 s is just past the 0.5 s fade.
    Seconds(0.6f);
    EXPECT_EQ(OpenPictures(), 0);
}

// A panel takes no close before its fade-in ends; a picture asked to close then still closes after it.
TEST_F(StoryPanelsTest, ACloseDuringTheFadeInClosesThePictureWhenTheFadeInEnds) {
    for (EPicCloseType closeType : {EPicCloseType::立即关闭, EPicCloseType::淡出}) {
        SCOPED_TRACE(static_cast<int>(closeType));
        auto op = Picture("黑屏.png");
        op->picShowType = EPicShowType::淡入;
        op->picShowTime = 1;
        // The Ref tests false once the panel is destroyed, whereas a plain pointer would dangle
        // after the closing.
        const Engine::Ref<UICustom> panel(OpenPicture(*op));
        ASSERT_TRUE(panel);
        Seconds(0.3f);
        auto close = Picture("黑屏.png");
        close->onOff = EOnOff::关闭;
        close->picCloseType = closeType;
        close->picCloseTime = 0.5f;
        Kestrel::Game::Notify(ZephEventType::UI_CUSTOM_CLOSE, close.get());
        // Now 0.9 s into a fade-in of 1 s, so the request made at 0.3 s must still be waiting.
        Seconds(0.6f);
        ASSERT_TRUE(panel) << "still fading in";
        EXPECT_FALSE(panel->showFinished);
        // Reaches about 1.2 s for the fade-out, which then runs from 1.0 to 1.5 s and is caught
        // partly transparent. The immediate close has already happened by 1.1 s.
        Seconds(closeType == EPicCloseType::淡出 ? 0.3f : 0.2f);
        if (closeType == EPicCloseType::淡出) {
            ASSERT_TRUE(panel) << "fading out after the fade-in";
            EXPECT_LT(panel->basePanel()->Alpha(), 1);
        }
        Seconds(0.6f);
        EXPECT_EQ(OpenPictures(), 0);
    }
}

TEST_F(StoryPanelsTest, AnAutoClosingPictureClosesOnceAfterItsRunTime) {
    for (EPicCloseType closeType : {EPicCloseType::立即关闭, EPicCloseType::淡出}) {
        SCOPED_TRACE(static_cast<int>(closeType));
        auto op = Picture("黑屏.png");
        op->AutoClose = true;
        op->RunTime = 2;
        op->picCloseType = closeType;
        op->picCloseTime = 0.3f;
        const Engine::Ref<UICustom> panel(OpenPicture(*op));
        ASSERT_TRUE(panel);
        op.reset();  // the movie may end before its picture closes
        // Stops shortly before the run time of 2 s; the next wait goes to 2.1 s, and the last to
        // 2.5 s, past the fade of 0.3 s.
        Seconds(1.9f);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->enableAutoClose);
        Seconds(0.2f);
        // The immediate close has destroyed the panel by now, while the fading one still exists
        // with its timer switched off, so either state counts.
        EXPECT_TRUE(!panel || !panel->enableAutoClose) << "started closing";
        Seconds(0.4f);
        EXPECT_EQ(OpenPictures(), 0);
    }
}

TEST_F(StoryPanelsTest, AFullScreenPictureIsPannedWithinItsEdges) {
    auto op = Picture("黑屏.png");
    op->fullScreen = true;
    UICustom* still = OpenPicture(*op);
    ASSERT_TRUE(still);
    EXPECT_TRUE(still->imageSprite->GetTexture()) << "the picture comes from the package";
    EXPECT_EQ(still->maxX, 0);
    EXPECT_EQ(still->minY, 0);
    // With both limits at zero, any wished position is pulled back to the centre.
    const Engine::Vector3 pinned = still->LimitPos(300, -200, 0);
    EXPECT_EQ(pinned.x, 0) << "a picture no larger than the screen cannot be panned";
    EXPECT_EQ(pinned.y, 0);
    Service().CloseUI(*still);

    const Engine::Vector2 screen = ZephHelper::GetScreenSize();
    auto big = Picture("黑屏.png");
    big->fullScreen = true;
    big->Scale = 400;  // 3200 x 3200 of an 8 x 8 picture
    // On a 16:9 screen the limits are (3200 - 1920) / 2 = 640 across and (3200 - 1080) / 2 = 1060
    // up. So x = 5000 is cut to 640, while y = 100 is kept.
    big->moveTarget = {5000, 100};
    big->moveTime = 0.5f;
    UICustom* wide = OpenPicture(*big);
    ASSERT_TRUE(wide);
    EXPECT_FLOAT_EQ(wide->maxY, (3200.0f - 1080.0f) / 2);
    // The interface is 1080 units high here, and its width follows from the screen's shape.
    EXPECT_FLOAT_EQ(wide->maxX, (3200.0f - screen.x * 1080.0f / screen.y) / 2);
    engine->Step();
    Kestrel::Game::Notify(ZephEventType::UI_CUSTOM_MOVE, big.get());
    // Half of the 0.5 s move: y has to be strictly between start and target, which rules out a
    // jump.
    Seconds(0.25f);
    const Engine::Vector3 halfway = wide->imageSprite->GetTransform().LocalPosition();
    EXPECT_GT(halfway.y, 0);
    EXPECT_LT(halfway.y, 100);
    Seconds(0.5f);
    const Engine::Vector3 end = wide->imageSprite->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(end.x, wide->maxX) << "held at the edge";
    EXPECT_FLOAT_EQ(end.y, 100);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique. Width and height are the expected texture size before scaling.
struct PictureFitCase {
    const char* name;
    const char* picture;
    bool fullScreen;
    Engine::Resolution screen;
    int width, height;
};

class PictureFitTest : public StoryPanelsTest, public ::testing::WithParamInterface<PictureFitCase> {};

// The black screen covers the whole window at 16:9, 4:3 and 21:9; another full-screen picture keeps its
// own shape; a picture that is not full screen keeps its native size under its scale.
TEST_P(PictureFitTest, AFullScreenPictureIsFittedToTheScreen) {
    const PictureFitCase& c = GetParam();
    // Set before the picture opens, because this test checks the fit made on opening; a later
    // change of size has its own test.
    engine->Platform().SetScreenSize(c.screen);
    auto op = Picture(c.picture);
    op->fullScreen = c.fullScreen;
    // Only a picture that is not full screen takes this scale. A full-screen one is sized by its
    // width and height and stays at scale 1.
    op->Scale = 2;
    UICustom* panel = OpenPicture(*op);
    ASSERT_TRUE(panel);
    const Engine::UITexture& sprite = *panel->imageSprite;
    EXPECT_EQ(sprite.Width(), c.width);
    EXPECT_EQ(sprite.Height(), c.height);
    EXPECT_EQ(sprite.GetSceneObject().GetComponent<AdapterUITextureCustom>() != nullptr, c.fullScreen);
    EXPECT_FLOAT_EQ(sprite.GetTransform().LocalScale().x, c.fullScreen ? 1 : 2);
}

// The black screen keeps at least 1920 x 1080 and grows on one side: 4:3 gives 1920 x 1440, and
// 1680x720 gives 1080 * 1680 / 720 = 2520 across. The other picture is 16:9, so on 4:3 it needs
// 1440 * 16 / 9 = 2560 to fill the height, and on 21:9 it stays at 1920 and leaves the sides free.
INSTANTIATE_TEST_SUITE_P(
    Screens, PictureFitTest,
    ::testing::Values(PictureFitCase{"BlackOn16by9", "黑屏.png", true, {1280, 720}, 1920, 1080},
                      PictureFitCase{"BlackOn4by3", "黑屏.png", true, {1024, 768}, 1920, 1440},
                      PictureFitCase{"BlackOn21by9", "黑屏.png", true, {1680, 720}, 2520, 1080},
                      PictureFitCase{"PictureOn21by9", "书店雨夜.png", true, {1680, 720}, 1920, 1080},
                      PictureFitCase{"PictureOn4by3", "书店雨夜.png", true, {1024, 768}, 2560, 1440},
                      PictureFitCase{"NotFullScreen", "书店雨夜.png", false, {1680, 720}, 384, 216}),
    [](const auto& info) { return info.param.name; });

TEST_F(StoryPanelsTest, AnOpenFullScreenPictureFollowsTheScreenAfterTheNextFrame) {
    engine->Platform().SetScreenSize({1280, 720});
    auto op = Picture("黑屏.png");
    op->fullScreen = true;
    UICustom* panel = OpenPicture(*op);
    ASSERT_TRUE(panel);
    // The window changes under an open picture, which has to refit itself without being opened
    // again: 1080 * 1680 / 720 = 2520.
    engine->Platform().SetScreenSize({1680, 720});
    engine->Step();
    EXPECT_EQ(panel->imageSprite->Width(), 2520);
    EXPECT_EQ(panel->imageSprite->Height(), 1080);
}

// A key, a gamepad button for a player who holds only the pad, or a finger on a touch screen.
enum class Press { Key, PadButton, Finger };

class GameOverTest : public StoryPanelsTest, public ::testing::WithParamInterface<Press> {};

TEST_P(GameOverTest, IsOpaqueAndAKeyAPadButtonOrAFingerGoesBackToTheTitle) {
    const Press press = GetParam();
    Engine::ScriptedInput& input = engine->Platform().Script();
    // The device is set up before the panel opens, so the screen meets the player's device from
    // its first frame.
    if (press == Press::PadButton) input.ConnectGamepad("test pad");
    if (press == Press::Finger) input.SetTouchScreen(true);
    auto& over = dynamic_cast<UIGameOver&>(Open(UIName::UIGameOver));
    EXPECT_EQ(over.CurMediator->Name(), UIGameOverMediator::NAME);
    Frames(2);
    ASSERT_TRUE(over.mask);
    auto* tint = ZephHelper::FindChildNodeComponent<Engine::UITexture>(&over.mask->GetTransform(), "mask");
    ASSERT_TRUE(tint);
    // Full alpha, so that nothing of the scene shows through.
    EXPECT_EQ(tint->Alpha(), 1);
    // Ten frames without input show that the panel doesn't close by itself, so the closing below
    // is owed to the press.
    Frames(10);
    EXPECT_TRUE(Service().IsOpened(UIName::UIGameOver)) << "waits for the player";
    switch (press) {
        case Press::Key:
            input.PressKey(Engine::KeyCode::Space);
            break;
        case Press::PadButton:
            input.PressButton(Engine::GamepadButton::B);
            break;
        case Press::Finger:
            input.BeginTouch(0, {960, 540});
            break;
    }
    // Gives up after 600 frames; the check that follows reports that case. The static instance is
    // used because the lambda captures nothing.
    engine->StepUntil([] { return !UIService::sInstance->IsOpened(UIName::UIGameOver); }, 600);
    EXPECT_FALSE(Service().IsOpened(UIName::UIGameOver));
}

INSTANTIATE_TEST_SUITE_P(KeyPadOrFinger, GameOverTest,
                         ::testing::Values(Press::Key, Press::PadButton, Press::Finger));

class DayCardTest : public StoryPanelsTest {
protected:
    // The counter is written through the pointer when the card closes, so it must outlive the
    // card. The callback is attached after OpenUI and counts closings from then on.
    UINextDay* OpenCard(EDay day, int* closed) {
        auto* card = dynamic_cast<UINextDay*>(Service().OpenUI(UIName::UINextDay, {day}));
        if (card) card->closeCallback = [closed] { ++*closed; };
        return card;
    }
};

TEST_F(DayCardTest, TheCardShowsItsDayThenHandsOverOnce) {
    const struct {
        EDay day;
        const char* child;
    } cases[] = {{EDay::第二天, "第二天"}, {EDay::结局, "结局"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        int closed = 0;
        UINextDay* card = OpenCard(c.day, &closed);
        ASSERT_TRUE(card);
        EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, UINextDay::kCardScale);
        Engine::Transform* child = Child(*card, c.child);
        ASSERT_TRUE(child);
        Seconds(0.3f);
        EXPECT_TRUE(child->GetSceneObject().ActiveSelf());
        // The second call stands for a close that arrives while the card is already closing;
        // starting the day twice is what must not happen.
        card->Close(nullptr);
        card->Close(nullptr);
        EXPECT_EQ(closed, 1) << "the day starts once";
        // Lets the closed card go before the next pass opens another and the counter goes out of
        // scope.
        engine->Step();
    }
}

TEST_F(DayCardTest, ACardClosesAbout4sAfterItsFadeInOrAtOnceWithoutItsDay) {
    int closed = 0;
    ASSERT_TRUE(OpenCard(EDay::第三天, &closed));
    // Still open at 3.5 s and closed by 4.5 s, which brackets the fade-in and the wait without
    // fixing the exact frame.
    Seconds(3.5f);
    EXPECT_EQ(closed, 0);
    Seconds(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Service().IsOpened(UIName::UINextDay));

    // The counter runs on from 1. This day has no child to show, so the card closes soon after
    // opening instead of waiting, and the callback is still called so the story can go on.
    ASSERT_TRUE(OpenCard(EDay::NPC任务, &closed));
    Seconds(0.3f);
    EXPECT_EQ(closed, 2) << "no child for that day";
    EXPECT_FALSE(Service().IsOpened(UIName::UINextDay));
}

}  // namespace
}  // namespace UITest
