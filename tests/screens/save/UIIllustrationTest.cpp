// Story illustrations of the sample package, opened by the story's UI operation as a movie plays it:
// the picture's placement and texture, the opening and closing motions, and the three-speaker scene
// that lights its speaker.

#include <any>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "screens/save/UIIllustration.h"
#include "story/movies/operations/UIOperation.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"
#include "ui/widgets/adapters/AdapterUITextureCustom.h"

namespace StoryTest {
namespace {

// The tests open the illustration by sending a UIOperation through the event manager, step one
// frame and look the panel up in the world. From then on they drive it by notifications:
// CV_UI_MOTION for closing and CV_PORTRAIT_EXPRESS for the character who speaks. Results are read
// from the animator's "state" integer, the picture's transform and texture size, the panel's alpha
// and the colours in dialogCharacterDic. Show accepts exactly one panel in the world, so a test
// that opens another must first close the earlier one and step a frame. The last test goes around
// Show to open the panel with incomplete data.
constexpr int32_t kLioren = 8;
constexpr int32_t kIdrel = 9;
// A character with no picture in the three-speaker scene; when this one speaks, all three stay
// grey.
constexpr int32_t kLinXiao = 1;

class UIIllustrationTest : public StoryFixture {
protected:
    // Throws instead of asserting, because gtest's ASSERT macros work only in functions that
    // return void and this one returns a reference.
    UIIllustration& Show(MotionPicture picture, bool isPlay, float scale = 1, float x = 0, float y = 0) {
        UIOperation operation;
        operation.eUIOperation = EUIOperation::动画;
        operation.motion = MotionUI::插画开启;
        operation.picture = picture;
        operation.Scale = scale;
        operation.OffsetX = x;
        operation.OffsetY = y;
        operation.isPlay = isPlay;
        GameFacade::GetEventMgr()->UIEvt(operation);
        // The panel is looked up and read only after this frame, so callers see it one frame into
        // its opening.
        engine->Step();
        const auto panels = engine->GetWorld().FindObjectsOfType<UIIllustration>();
        if (panels.size() != 1) throw std::runtime_error("no single illustration");
        return *panels.front();
    }
    static void Motion(MotionUI motion, bool now) {
        // The order is the motion, then the at-once flag. std::any keeps the exact type, so the
        // flag has to go in as a bool and the motion as a MotionUI.
        Kestrel::Game::Notify(ZephEventType::CV_UI_MOTION, std::vector<std::any>{motion, now});
    }
    static void Speaks(int32_t characterId) {
        Kestrel::Game::Notify(ZephEventType::CV_PORTRAIT_EXPRESS,
                              PortraitExpress(characterId, EDialogueExpress::默认));
    }
    static int32_t State(const UIIllustration& panel) { return panel.animator->GetInteger("state"); }
    // Asks the service, not the world: right after a closing the service must already say no,
    // while the scene object is only checked a frame later.
    static bool Open() { return UIService::Instance().IsPopOpened(UIName::UIIllustration); }
    // Which of the three speakers are lit, in the order Lioren, Idrel, Oskarn.
    static std::vector<bool> Lit(const UIIllustration& panel) {
        std::vector<bool> lit;
        for (const char* name : {"Lioren", "Idrel", "Oskarn"}) {
            const auto it = panel.dialogCharacterDic.find(name);
            // Full red means lit, as the grey of a silent speaker has red 68/255. A missing name
            // also reads as unlit, so check the dictionary's size before trusting an all-false
            // result.
            lit.push_back(it != panel.dialogCharacterDic.end() && it->second->GetColor().r == 1);
        }
        return lit;
    }
};

TEST_F(UIIllustrationTest, ThePictureIsPlacedFittedToTheScreenAndShownWithoutItsOpeningWhenNotPlayed) {
    UIIllustration& panel = Show(MotionPicture::CG02, false, 0.5f, 10, -20);
    ASSERT_TRUE(panel.animator && panel.alterPicture);
    const Engine::Transform& picture = *panel.alterPicture;
    EXPECT_EQ(picture.GetSceneObject().Name(), "插画");
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 0.5f);
    // Only x and y are meant to carry the operation's scale; z is expected to be 0, not 0.5.
    EXPECT_FLOAT_EQ(picture.LocalScale().z, 0.0f);
    EXPECT_FLOAT_EQ(picture.LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(picture.LocalPosition().y, -20);
    const auto* texture = picture.GetSceneObject().GetComponent<Engine::UITexture>();
    ASSERT_TRUE(texture && texture->GetTexture());
    const auto* adapter = picture.GetSceneObject().GetComponent<AdapterUITextureCustom>();
    ASSERT_TRUE(adapter);
    // 64 x 36 is 16:9, so on the 1920 x 1080 screen both sides grow 30 times and the picture fits
    // without a rest. The operation's 0.5 stays in the transform's scale and does not enter the
    // texture's size.
    EXPECT_EQ(adapter->textureWidth, 64) << "the picture's native size";
    EXPECT_EQ(adapter->textureHeight, 36);
    EXPECT_FALSE(adapter->fullScreen);
    EXPECT_EQ(texture->Width(), 1920);
    EXPECT_EQ(texture->Height(), 1080);
    // Not played means state 1, the picture shown at once.
    EXPECT_EQ(State(panel), 1);
    EXPECT_TRUE(panel.dialogCharacterDic.empty());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

struct IllustrationFitCase {
    const char* name;
    MotionPicture picture;
    Engine::Resolution screen;
    int width, height;
};

class IllustrationFitTest : public UIIllustrationTest,
                            public ::testing::WithParamInterface<IllustrationFitCase> {};

// The black pictures cover the whole screen; the others keep their own shape.
TEST_P(IllustrationFitTest, ThePictureIsFittedToTheScreen) {
    // The screen is set before the panel opens, so the fit made while opening already sees the new
    // size.
    engine->Platform().SetScreenSize(GetParam().screen);
    UIIllustration& panel = Show(GetParam().picture, false);
    const auto* texture = panel.alterPicture->GetSceneObject().GetComponent<Engine::UITexture>();
    EXPECT_EQ(texture->Width(), GetParam().width);
    EXPECT_EQ(texture->Height(), GetParam().height);
}

// Sizes are in interface units, where the 2400 x 1080 screen is 2400 x 1080 and the 1024 x 768 one
// is 1920 x 1440 (1920 * 768 / 1024). The black pictures take exactly that. CG02 takes the height
// and keeps 16:9: 1080 gives 1920, narrower than the wide screen, and 1440 gives 2560, which runs
// 320 over each side of the 4:3 one.
INSTANTIATE_TEST_SUITE_P(
    Screens, IllustrationFitTest,
    ::testing::Values(IllustrationFitCase{"BlackOnWide", MotionPicture::纯黑, {2400, 1080}, 2400, 1080},
                      IllustrationFitCase{"BlackOn4by3", MotionPicture::纯黑, {1024, 768}, 1920, 1440},
                      IllustrationFitCase{
                          "SeeThroughBlackOnWide", MotionPicture::透黑, {2400, 1080}, 2400, 1080},
                      IllustrationFitCase{"PictureOnWide", MotionPicture::CG02, {2400, 1080}, 1920, 1080},
                      IllustrationFitCase{"PictureOn4by3", MotionPicture::CG02, {1024, 768}, 2560, 1440}),
    [](const auto& info) { return info.param.name; });

TEST_F(UIIllustrationTest, OnlyTheClosingMotionActsAndItClosesAtOnceOrPlaysTheClosing) {
    UIIllustration& panel = Show(MotionPicture::CG02, true);
    EXPECT_EQ(State(panel), 0);
    Motion(MotionUI::插画开启, true);
    Motion(MotionUI::None, true);
    // The closing motion without its flag is an incomplete message and has to be ignored, like the
    // two motions before it.
    Kestrel::Game::Notify(ZephEventType::CV_UI_MOTION, std::vector<std::any>{MotionUI::插画关闭});
    EXPECT_TRUE(Open());
    EXPECT_EQ(State(panel), 0);
    // With the flag false the animator goes to state 2 and the panel stays open; nothing closes it
    // until a message with the flag true comes.
    Motion(MotionUI::插画关闭, false);
    engine->Step();
    EXPECT_TRUE(Open());
    EXPECT_EQ(State(panel), 2);
    Motion(MotionUI::插画关闭, true);
    EXPECT_FALSE(Open());
    // The scene object is gone from the world only after a frame, though the service reports the
    // closing at once.
    engine->Step();
    EXPECT_TRUE(engine->GetWorld().FindObjectsOfType<UIIllustration>().empty());
}

// The template's animator plays the picture in and out: state 0 (kept when played) fades it in over half a
// second, 1 shows it at once, 2 fades it out and leaves the panel open.
TEST_F(UIIllustrationTest, TheAnimatorFadesThePictureInWhenPlayedAndOutWhenClosing) {
    struct Case {
        bool isPlay;
        // The alpha expected after the single frame Show has stepped.
        float atOpen;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        UIIllustration& panel = Show(MotionPicture::CG02, c.isPlay);
        const auto* draw = panel.GetSceneObject().GetComponent<Engine::UIPanel>();
        ASSERT_TRUE(draw);
        EXPECT_NEAR(draw->Alpha(), c.atOpen, 0.05f) << c.isPlay;
        // 15 frames at 60 a second are 0.25 s, half of the fade. The frame already stepped by Show
        // adds at most 1/30, which the tolerance of 0.05 covers.
        engine->Step(15);
        EXPECT_NEAR(draw->Alpha(), c.isPlay ? 0.5f : 1.0f, 0.05f) << c.isPlay;
        // 35 frames in all, past the 30 the fade takes, so the alpha must have settled at exactly
        // 1.
        engine->Step(20);
        EXPECT_FLOAT_EQ(draw->Alpha(), 1) << c.isPlay;
        Motion(MotionUI::插画关闭, false);
        engine->Step(15);
        EXPECT_NEAR(draw->Alpha(), 0.5f, 0.05f) << c.isPlay;
        engine->Step(20);
        EXPECT_FLOAT_EQ(draw->Alpha(), 0) << c.isPlay;
        EXPECT_TRUE(Open()) << "the closing leaves the panel open";
        // Clears the world for the next pass, where Show would throw if it found two panels.
        Motion(MotionUI::插画关闭, true);
        engine->Step();
    }
}

TEST_F(UIIllustrationTest, TheThreeSpeakerSceneLightsOnlyItsSpeaker) {
    UIIllustration& panel = Show(MotionPicture::多人对话, false);
    ASSERT_EQ(panel.dialogCharacterDic.size(), 3u);
    const Engine::SceneObject& scene =
        panel.dialogCharacterDic.at("Lioren")->GetTransform().Parent()->GetSceneObject();
    EXPECT_TRUE(scene.ActiveSelf());
    // Nobody is lit until the first line is spoken.
    EXPECT_EQ(Lit(panel), (std::vector<bool>{false, false, false}));
    const Engine::Color grey = panel.dialogCharacterDic.at("Oskarn")->GetColor();
    EXPECT_FLOAT_EQ(grey.r, 68.0f / 255.0f);
    EXPECT_FLOAT_EQ(grey.a, 1.0f);
    Speaks(kLioren);
    EXPECT_EQ(Lit(panel), (std::vector<bool>{true, false, false}));
    // The new speaker lights up and the one before goes grey again, with no message for the end of
    // a line.
    Speaks(kIdrel);
    EXPECT_EQ(Lit(panel), (std::vector<bool>{false, true, false}));
    Speaks(kLinXiao);
    EXPECT_EQ(Lit(panel), (std::vector<bool>{false, false, false}));
}

// The panel service can open it with anything; without its data it shows its template and says so.
TEST_F(UIIllustrationTest, OpenedWithoutItsDataTheIllustrationShowsNothingAndSaysSo) {
    // The list stops after the picture and an int, so the offsets and the play flag are absent.
    UIService::Instance().OpenUI(UIName::UIIllustration, {MotionPicture::CG02, 1});
    engine->Step();
    EXPECT_TRUE(Open());
    EXPECT_EQ(Count("UIIllustration: opened without a picture, scale, offsets and play flag"), 1);
    // Even without its data the panel must obey the closing motion, or it would stay on the
    // screen.
    Motion(MotionUI::插画关闭, true);
    EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace StoryTest
