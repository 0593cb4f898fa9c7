/*
 * Runs the UI service against a booted engine: templates are cached as JSON trees, opened as
 * panels, and then checked by layer, depth, open state, log lines and scene objects. Most checks
 * follow the same path of opening a panel, stepping frames for its show or close, and reading the
 * result. Frames are 1/60 s, so step counts stand for real time, even where game time is paused.
 * Later tests go through the service into fades, the TV filter, new games and save slots.
 * Configuration, running mode and flip state are static, so some tests put back what they changed.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "core/loop/Game.h"
#include "core/util/ZephGraphic.h"
#include "data/resources/FlipService.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveData.h"
#include "data/saves/SaveFileInfo.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"

#include "engine/assets/FolderSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "story/movies/RunNeed.h"
#include "support/PngHeader.h"
#include "support/TempFolder.h"
#include "ui/PanelFixture.h"
#include "ui/UIFloatTip.h"

namespace UITest {
namespace {

using json = nlohmann::json;

// Two fixed panels as the later screens will be: a function panel that scales in under a dim mask and
// one without a fade-in.
class UIServiceTest : public PanelFixture {
protected:
    // The first two PanelTree arguments choose the layer and the depth within it: 1 and 5 end up
    // in Fix at 1005. UITimer turns the fade-in off, which lets it close right after its first
    // frame.
    UIServiceTest() {
        if (!booted) return;
        Cache(UIName::UIDialogLog, PanelTree(1, 5, {{"useScale", true}, {"hasMask", true}}));
        Cache(UIName::UITimer, PanelTree(1, 5, {{"useAlpha", false}}));
    }
};

// Each layer has its own depth band: the in-scene panel gets 1, fixed panels 1000 plus their own
// depth, and pop-ups count up from 2002.
TEST_F(UIServiceTest, PanelsGoIntoTheirLayersWithTheDepthsOfTheirBands) {
    UIService& ui = Service();
    UIBase& scene = Open(UIName::UIGameOver);
    EXPECT_EQ(scene.GetSceneObject().Name(), "UIGameOver");
    EXPECT_EQ(scene._UIName(), UIName::UIGameOver);
    EXPECT_EQ(Layer(scene), "InScene");
    EXPECT_EQ(Depth(scene), 1);
    UIBase& log = Open(UIName::UIDialogLog);
    UIBase& timer = Open(UIName::UITimer);
    EXPECT_EQ(Layer(log), "Fix");
    EXPECT_EQ(Depth(log), 1005);
    EXPECT_EQ(Depth(timer), 1005) << "the fixed band does not move";
    // The z position is the depth divided by -100, so 1005 becomes -10.05.
    EXPECT_FLOAT_EQ(log.GetTransform().LocalPosition().z, -10.05f);

    UIBase& tip1 = Open(UIName::UIFloatTip);
    UIBase& tip2 = Open(UIName::UIFloatTip);
    EXPECT_EQ(Layer(tip1), "Pop");
    EXPECT_EQ(Depth(tip1), 2002) << "a pop-up of depth 0 takes the counter";
    // The counter moves by 2 for each tip, from 2002 to 2004.
    EXPECT_EQ(Depth(tip2), 2004);
    EXPECT_FALSE(ui.IsOpened(UIName::UIFloatTip)) << "pop-ups are not registered";
    EXPECT_TRUE(ui.IsPopOpened(UIName::UIFloatTip));

    // Reopening a registered name replaces it; a new in-scene panel closes the old one only.
    Open(UIName::UIDialogLog);
    Open(UIName::UIAnimationLogo);
    // Copies are counted only after a frame has passed since the replacing and closing.
    engine->Step();
    EXPECT_EQ(Copies("UIDialogLog"), 1);
    EXPECT_EQ(Copies("UIGameOver"), 0);
    EXPECT_TRUE(ui.IsOpened(UIName::UIDialogLog));
    EXPECT_TRUE(ui.IsOpened(UIName::UITimer));
    EXPECT_EQ(Copies("UIFloatTip"), 2);
    EXPECT_TRUE(LoggedContaining("CloseUI:UIGameOver/InScene"));
    ui.CloseUI(UIName::UIAnimationLogo);

    // Both tips share this name, and after the call none counts as open. The counter still goes on
    // from 2004 to 2006; only CloseAllPop below brings it back to 2002.
    ui.ClosePop(UIName::UIFloatTip);
    EXPECT_FALSE(ui.IsPopOpened(UIName::UIFloatTip));
    EXPECT_EQ(Depth(Open(UIName::UIFloatTip)), 2006) << "closing single pop-ups keeps the counter";
    ui.CloseAllPop();
    EXPECT_EQ(Depth(Open(UIName::UIFloatTip)), 2002);
    ui.CloseAllUI();
    EXPECT_FALSE(ui.IsOpened(UIName::UITimer));
    EXPECT_TRUE(ui.IsPopOpened(UIName::UIFloatTip)) << "closing all screens leaves the pop-ups";
}

// The open flags must follow which panels are listed as open: closing one of two panels that hold
// a flag up may not clear it.
TEST_F(UIServiceTest, OpenFlagsFollowTheListsNotCounts) {
    UIService& ui = Service();
    Cache(UIName::UIGlobalTip, PanelTree(2, 0));
    Cache(UIName::UIGuide, PanelTree(2, 0));
    Cache(UIName::UIDialog, PanelTree(1, 3));
    // The tip and the guide both keep the global flag up, so it has to survive closing the first
    // and fall with the second.
    UIBase& tip = Open(UIName::UIGlobalTip);
    EXPECT_TRUE(UIService::IsGlobalOpen());
    UIBase& guide = Open(UIName::UIGuide);
    ui.CloseUI(tip);
    EXPECT_TRUE(UIService::IsGlobalOpen()) << "the guide is still open";
    ui.CloseUI(guide);
    EXPECT_FALSE(UIService::IsGlobalOpen());

    Open(UIName::UIDialog);
    Open(UIName::UIDialogLog);
    EXPECT_TRUE(UIService::IsDialogOpen());
    EXPECT_TRUE(UIService::IsFunctionOpen());
    ui.CloseUI(UIName::UIDialog);
    EXPECT_FALSE(UIService::IsDialogOpen());
    EXPECT_TRUE(UIService::IsFunctionOpen()) << "the dialogue log is a function panel too";
    // The named panel is left out of the question. Only the log is open, so asking with UIDialog
    // finds it, while asking with UIDialogLog finds nothing else.
    EXPECT_TRUE(ui.HasOtherFuntionUIOpened(UIName::UIDialog));
    EXPECT_FALSE(ui.HasOtherFuntionUIOpened(UIName::UIDialogLog));
    ui.CloseUI(UIName::UIDialogLog);
    Open(UIName::UITimer);
    EXPECT_FALSE(UIService::IsFunctionOpen()) << "201 is outside 180..200";
    // This form checks the list it is given, so the timer counts here although it does not raise
    // the function flag.
    EXPECT_TRUE(ui.HasFuntionUIOpened({UIName::UITimer}));
}

// With the time scale at 0, fades and scaling must still advance on real time. Close does nothing
// until the panel's show has finished.
TEST_F(UIServiceTest, ShowsRunOnRealTimeWhileGameTimeIsPausedAndCloseWaitsForThem) {
    UIService& ui = Service();
    Engine::Time::SetTimeScale(0);
    const double gameTime = Engine::Time::TimeSinceStart();
    UIBase& fading = Open(UIName::UIGameOver);
    UIBase& plain = Open(UIName::UITimer);
    UIBase& scaled = Open(UIName::UIDialogLog);
    fading.Close(nullptr);
    plain.Close(nullptr);
    EXPECT_TRUE(ui.IsOpened(UIName::UITimer)) << "nothing closes before its show";

    engine->Step();  // the panels' first frame
    // The same call that was ignored before the first frame now closes the timer.
    plain.Close(nullptr);
    EXPECT_FALSE(ui.IsOpened(UIName::UITimer)) << "a panel without fade-in is done at once";
    ASSERT_TRUE(scaled.mask);
    EXPECT_EQ(scaled.mask->Name(), "UIMask");
    // The mask sits one below its panel, 1004 under 1005, so it dims what is behind without
    // covering the panel.
    EXPECT_EQ(scaled.mask->GetComponent<Engine::UIPanel>()->Depth(), 1004);
    const auto* dim = scaled.mask->GetTransform().Find("mask")->GetSceneObject().GetComponent<Engine::UITexture>();
    EXPECT_FLOAT_EQ(dim->GetColor().a, UIBase::kMaskAlpha);

    // Six frames of 1/60 s make 0.1 s since the first frame. The 0.2 s fade is then at 0.1 / 0.2 =
    // 0.5 and the 0.15 s scaling at about 0.67.
    engine->Step(6);  // 0.1 s
    EXPECT_NEAR(fading.basePanel()->Alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(scaled.GetTransform().LocalScale().x, 0.1f / 0.15f, 0.01f);
    fading.Close(nullptr);
    EXPECT_TRUE(ui.IsOpened(UIName::UIGameOver)) << "0.1 s into a 0.2 s fade-in";

    // Fifteen frames after the first one, 0.25 s have passed, which is beyond both the 0.2 s fade
    // and the 0.15 s scaling. Close is accepted from here on.
    engine->Step(9);  // 0.25 s
    EXPECT_TRUE(fading.showFinished);
    EXPECT_FLOAT_EQ(fading.basePanel()->Alpha(), 1);
    EXPECT_FLOAT_EQ(scaled.GetTransform().LocalScale().x, 1);
    fading.Close(nullptr);
    scaled.Close(nullptr);
    EXPECT_FALSE(ui.IsOpened(UIName::UIGameOver));
    EXPECT_FALSE(UIService::IsFunctionOpen());
    EXPECT_EQ(Engine::Time::TimeSinceStart(), gameTime) << "game time stood still throughout";
}

TEST_F(UIServiceTest, PopUpsRenumberTheirNestedPanelsDepthFirstAndLayTheirMaskUnder) {
    auto panel = [](const char* name, json children = json::array()) {
        return json{{"name", name}, {"components", {{{"class", "UIPanel"}}}}, {"children", children}};
    };
    // The nested panels carry no depths of their own. The pop-up lands at 2005, three above what a
    // depth of 0 gets first; a, b and c follow with 2006 to 2008 and the mask takes 2004.
    Cache(UIName::UIGuide, PanelTree(2, 3, {{"hasMask", true}, {"useAlpha", false}},
                                     {panel("a", {panel("b", {panel("c")})})}));
    UIBase& pop = Open(UIName::UIGuide);
    EXPECT_EQ(Depth(pop), 2005);
    engine->Step();
    // The mask is looked up below the pop-up's own root, next to the template's children.
    Engine::Transform& root = pop.GetTransform();
    EXPECT_EQ(root.Find("a")->GetSceneObject().GetComponent<Engine::UIPanel>()->Depth(), 2006);
    EXPECT_EQ(root.Find("a/b")->GetSceneObject().GetComponent<Engine::UIPanel>()->Depth(), 2007);
    EXPECT_EQ(root.Find("a/b/c")->GetSceneObject().GetComponent<Engine::UIPanel>()->Depth(), 2008);
    EXPECT_EQ(root.Find("UIMask")->GetSceneObject().GetComponent<Engine::UIPanel>()->Depth(), 2004);
}

// A fault in one field of a template may cost only that field: the problem is logged and the
// remaining fields and children are still built.
TEST_F(UIServiceTest, ATemplateWithAnUnknownFieldOrAMissingSpriteLogsAndBuildsTheRest) {
    Engine::TempFolder art;
    std::filesystem::create_directories(art.Path() / "UI");
    // Only a PNG header for a 64 by 64 image is written, and the atlas lists the single sprite
    // "ok", so looking up "gone" has to fail.
    std::ofstream(art.Path() / "UI/test.png", std::ios::binary) << EngineTest::PngHeader(64, 64);
    std::ofstream(art.Path() / "UI/test.atlas")
        << json{{"texture", "UI/test.png"}, {"sprites", {{{"name", "ok"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}}}}}.dump();
    // The temporary folder has to be an asset source before the panel opens, because the sprite's
    // atlas is resolved by its path while the template is built.
    Engine::Runtime::Get().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(art.Path()));
    // The misspelt key fontSzie is the unknown field. The text beside it must still reach the
    // label.
    const json label = {{"name", "title"},
                        {"components", {{{"class", "UILabel"}, {"fields", {{"text", "标题"}, {"fontSzie", 30}}}}}}};
    const json sprite = {{"name", "icon"},
                         {"components", {{{"class", "UISprite"},
                                          {"fields", {{"atlas", {{"asset", "UI/test.atlas"}}}, {"spriteName", "gone"}}}}}}};
    Cache(UIName::UIGameOver, PanelTree(0, 1, json::object(), {label, sprite}));

    UIBase& panel = Open(UIName::UIGameOver);
    engine->Step();
    EXPECT_TRUE(LoggedContaining("has no field 'fontSzie'"));
    EXPECT_TRUE(LoggedContaining("Sprite 'gone' of 'icon' is not in atlas"));
    EXPECT_EQ(panel.GetTransform().Find("title")->GetSceneObject().GetComponent<Engine::UILabel>()->Text(), "标题");
    auto* icon = panel.GetTransform().Find("icon")->GetSceneObject().GetComponent<Engine::UISprite>();
    // The atlas itself was found and stays assigned; only the sprite within it is null.
    ASSERT_TRUE(icon && icon->Atlas());
    EXPECT_EQ(icon->GetSprite(), nullptr);
}

TEST_F(UIServiceTest, AMissingTemplateOrOneWithoutAPanelIsLoggedAndOpensNothing) {
    UIService& ui = Service();
    // The value has no enumerator, so the log lines expected below show it as the number 77.
    const auto unbuilt = static_cast<UIName>(77);  // a panel the package has no template for
    EXPECT_EQ(ui.OpenUI(unbuilt), nullptr);
    EXPECT_EQ(Logged("~~don't find uiTemplates 77", Engine::LogType::Error), 1);
    EXPECT_TRUE(LoggedContaining("OpenUI:77"));
    EXPECT_FALSE(ui.IsOpened(unbuilt));
    ui.CloseUI(unbuilt);  // nothing registered: nothing happens
    EXPECT_FALSE(LoggedContaining("CloseUI:77"));

    // This template has a UIPanel component but no panel class that the service could return, so
    // OpenUI gives null and the copy it made must not stay in the world.
    Cache(UIName::UIGameOver, {{"name", "Bare"}, {"components", {{{"class", "UIPanel"}}}}});
    EXPECT_EQ(ui.OpenUI(UIName::UIGameOver), nullptr);
    EXPECT_EQ(Logged("UIService: the template of UIGameOver has no panel component", Engine::LogType::Error), 1);
    // Without this check the loop below would also pass in a world that has no panels at all.
    EXPECT_TRUE(engine->GetWorld().FindObjectsOfType<Engine::UIPanel>().size() > 0);
    for (Engine::UIPanel* panel : engine->GetWorld().FindObjectsOfType<Engine::UIPanel>())
        EXPECT_NE(panel->GetSceneObject().Name(), "UIGameOver") << "the copy is gone";
}

// The notification and the direct call both end in a UIFloatTip. The first shows in blue without
// naming a colour, the second in palette entry 1.
TEST_F(UIServiceTest, FloatTextsShowInThePaletteColourAndCloseThemselvesWhileTimeIsPaused) {
    Engine::Time::SetTimeScale(0);
    ASSERT_TRUE(Kestrel::Game::Get());
    Kestrel::Game::Get()->SendNotification("SHOW_FLOAT_TEXT", std::string("获得成就：测试"));
    Service().ShowFloatText("黄色", 1);
    auto tips = engine->GetWorld().FindObjectsOfType<UIFloatTip>();
    ASSERT_EQ(tips.size(), 2u);
    std::map<std::string, Engine::Color> shown;
    // Keying the colours by text keeps the checks independent of the order in which the tips are
    // found.
    for (UIFloatTip* tip : tips) shown[tip->desLabel->Text()] = tip->desLabel->GetColor();
    EXPECT_EQ(shown["获得成就：测试"], (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(shown["黄色"], ZephGraphic::GetColor(1));
    // Sixty frames are 1 s, short of the 1.5 s glide; forty more make about 1.67 s, after which
    // the tips must be gone by themselves.
    engine->Step(60);
    EXPECT_TRUE(Service().IsPopOpened(UIName::UIFloatTip)) << "the glide takes 1.5 s";
    engine->Step(40);
    EXPECT_FALSE(Service().IsPopOpened(UIName::UIFloatTip));
}

TEST_F(UIServiceTest, TestBuildsTellAchievementsAndSkippedMoviesInFloatTexts) {
    auto shown = [&] {
        std::vector<std::string> texts;
        for (UIFloatTip* tip : engine->GetWorld().FindObjectsOfType<UIFloatTip>()) texts.push_back(tip->desLabel->Text());
        return texts;
    };
    ASSERT_TRUE(ZephConfig::EnableTest()) << "the sample setup is a test build";
    SaveService::Instance().UpdateAchievement(1, false);
    EXPECT_EQ(shown(), std::vector<std::string>{"获得成就：破窗之谜"});

    // The achievement's tip is closed here so that the list read at the end holds the skipped
    // movie alone.
    Service().CloseAllPop();
    engine->GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
    // The running mode is static. It is set just for the Play call and put back to None straight
    // afterwards.
    ZephConfig::runningMode = ERunningMode::测试流程;
    auto rn = std::make_shared<RunNeed>();
    rn->movieName = "0-开场序幕";
    // Play reports success although the movie is skipped; what remains visible of it is the float
    // text.
    EXPECT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
    ZephConfig::runningMode = ERunningMode::None;
    engine->Step();
    EXPECT_EQ(shown(), std::vector<std::string>{"已跳过演出文件：\n0-开场序幕"});
}

// Each mask is started by ShowFade and judged after some frames by the alpha of the veil, or by
// whether the noise sound still exists.
TEST_F(UIServiceTest, MasksPlayOnTheFadeScreenAndTheSnowKeepsOneNoise) {
    UIService& ui = Service();
    ASSERT_TRUE(ui.screenAnimator);
    auto* veil = ui.GetUIRootChild("FadeScene")->GetTransform().Find("mask")->GetSceneObject().GetComponent<Engine::UITexture>();
    ui.ShowFade(EScreenMask::立即黑屏);
    engine->Step();
    EXPECT_EQ(UIService::nowMask, EScreenMask::立即黑屏);
    EXPECT_EQ(ui.screenAnimator->GetInteger("EMotion"), 3);
    EXPECT_TRUE(LoggedContaining("屏幕立即黑屏"));
    EXPECT_FLOAT_EQ(veil->Alpha(), 1);
    ui.ShowFade(EScreenMask::淡出);
    // After 15 frames, 0.25 s, the veil must still be partly visible; after 35 frames, about 0.58
    // s, it must be fully clear.
    engine->Step(15);
    EXPECT_GT(veil->Alpha(), 0.2f);
    engine->Step(20);
    EXPECT_FLOAT_EQ(veil->Alpha(), 0);

    ui.ShowFade(EScreenMask::雪花屏);
    // This reference does not keep the sound alive. It reads as false once the second snow mask
    // has replaced the source, which shows that two noises never play on together.
    const Engine::Ref<Engine::AudioSource> first = ui.noiseSound;
    ui.ShowFade(EScreenMask::雪花屏);
    engine->Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(ui.noiseSound);
    // Changing to a mask other than snow has to end the noise as well.
    ui.ShowFade(EScreenMask::淡入);
    engine->Step();
    EXPECT_FALSE(ui.noiseSound);
}

TEST_F(UIServiceTest, TheRootHasItsCameraLayersAndCommands) {
    UIService& ui = Service();
    ASSERT_TRUE(ui.UiRoot());
    for (const char* layer : {"InScene", "Fix", "Pop", "UICamera", "FadeScene"})
        EXPECT_TRUE(ui.GetUIRootChild(layer)) << layer;
    EXPECT_TRUE(UIService::uiCamera);
    EXPECT_TRUE(ui.maskTemplate);
    for (const char* name : {"SHOW_GLOBAL_TIP", "SHOW_FLOAT_TEXT", "SHOW_NET_CONNECTION_TIPS",
                             "HIDE_NET_CONNECTION_TIPS", "NET_SEND_NETWORK_NEWS", "NET_RECEIVES_NETWORK_NEWS"})
        EXPECT_TRUE(Kestrel::Game::Get()->HasCommand(name)) << name;
    // The window draws the looks from these named parameters.
    EXPECT_EQ(UIService::matFocus->Shader(), "UI/Standard/ColorChange");
    EXPECT_TRUE(UIService::matFocus->HasProperty("_Alpha"));
    EXPECT_FLOAT_EQ(UIService::matFocus->GetFloat("_Alpha"), 0);
    EXPECT_FLOAT_EQ(UIService::matFocus->GetFloat("_Sat"), 1.1f);
    EXPECT_FLOAT_EQ(UIService::matFocus->GetFloat("_Val"), 1.2f);
    // Backgrounds and icons have separate disabled materials, although the values checked below
    // are the same for both.
    EXPECT_NE(UIService::matBgDisable, UIService::matIconDisable);
    for (const auto& disable : {UIService::matBgDisable, UIService::matIconDisable}) {
        EXPECT_EQ(disable->Shader(), "UI/Standard/Color");
        EXPECT_TRUE(disable->HasProperty("_Alpha"));
        EXPECT_FLOAT_EQ(disable->GetFloat("_Alpha"), 0);
        EXPECT_EQ(disable->GetColor("_ColorX"), ZephConfig::uiDesktopDisableColor);
    }

    ui.ShowTVEffect();
    // The changed fade marks the existing filter: a second ShowTVEffect must neither reset it to
    // its starting value nor add another filter to the camera.
    ui.tvEffect->fade = 0.5f;
    ui.ShowTVEffect();
    const auto filters = UIService::uiCamera->GetSceneObject().GetComponents<UITVEffect>();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_TRUE(filters[0]->Enabled());
    EXPECT_FLOAT_EQ(filters[0]->fade, 0.5f) << "set up once";
    EXPECT_FLOAT_EQ(filters[0]->size, 3);
    // Closing disables the filter but leaves the component on the camera, so it can still be read
    // here.
    ui.CloseTVEffect();
    EXPECT_FALSE(filters[0]->Enabled());
}

// Headless the debug GUI has no control, so only the handheld layout asks whether a widget is under the
// pointer.
TEST_F(UIServiceTest, CheckUIOverAsksTheWidgetsOnlyInTheHandheldLayout) {
    // The box of 200 by 200 units lies under the point (960, 540) and not under (20, 20).
    Cache(UIName::UIGameOver,
          PanelTree(0, 1, {}, json::array({{{"name", "box"},
                                            {"components",
                                             {{{"class", "UIWidget"}, {"fields", {{"width", 200}, {"height", 200}}}},
                                              {{"class", "UIBoxCollider"}}}}}})));
    Open(UIName::UIGameOver);
    engine->Step(2);
    EXPECT_FALSE(Engine::Runtime::Get().GetPlatform().DebugGuiHasHotControl());
    struct Case {
        bool handheld;
        Engine::Vector2 at;
        bool over;
    };
    // The first two cases use the same point and differ only in the layout, so the change from
    // false to true comes from the handheld mode alone. The third shows that the handheld layout
    // still tests the position.
    for (const Case c : {Case{false, {960, 540}, false}, Case{true, {960, 540}, true}, Case{true, {20, 20}, false}}) {
        ZephConfig::setupConfig = std::make_shared<SetupConfig>();
        ZephConfig::setupConfig->handheldMode = c.handheld;
        EXPECT_EQ(UIService::CheckUIOver(c.at), c.over) << c.handheld << " at " << c.at.x << "," << c.at.y;
    }
    // The configuration is static and is dropped here so that the handheld setting does not
    // outlast the test.
    ZephConfig::setupConfig.reset();
}

// A scene or save switch shows the TV filter from the fade's start to its end.
TEST_F(UIServiceTest, ASwitchFadeKeepsTheTVFilterOnUntilItEnds) {
    UIService& ui = Service();
    bool switched = false;
    // The callback is the moment of the switch, somewhere between the start and the end of the
    // fade. The filter has to be on as soon as the call returns.
    FlipService::Instance().FadeScreenTexture([&] { switched = true; });
    ASSERT_TRUE(ui.tvEffect);
    EXPECT_TRUE(ui.tvEffect->Enabled());
    // The limit of 200 frames turns a fade that never ends into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 200 && FlipService::IsFlipping; ++frame) engine->Step();
    EXPECT_TRUE(switched);
    EXPECT_FALSE(FlipService::IsFlipping);
    EXPECT_FALSE(ui.tvEffect->Enabled());
}

// A new game covers the screen in black, then the game scene's manager opens its panels.
TEST_F(UIServiceTest, ANewGameFadesToBlackAndEntersTheGameScene) {
    Service().NewGame();
    EXPECT_TRUE(FlipService::IsFlipping);
    // Both conditions are needed: the scene can already be active before its manager has opened
    // the game panel. After 300 frames the wait gives up.
    const bool entered = engine->StepUntil(
        [&] { return engine->GetWorld().ActiveScene().Name() == "GameScene" && LoggedContaining("OpenUI:UIGame"); },
        300);
    ASSERT_TRUE(entered);
    EXPECT_TRUE(ZephConfig::hideMenu);
    EXPECT_TRUE(LoggedContaining("OpenUI:UICurtain"));
    EXPECT_EQ(ZephConfig::runningMode, ERunningMode::正常运行);
}

// Resuming the newest slot fades into the game scene on a copy of it; without a slot it starts a new game.
TEST_F(UIServiceTest, ResumingTheNewestSlotEntersTheGameSceneOnItsCopy) {
    SaveService& saves = SaveService::Instance();
    const auto inGameScene = [&] { return engine->GetWorld().ActiveScene().Name() == "GameScene"; };
    // With the slots emptied, LoadNewestSave finds nothing to resume and takes the new game path.
    saves.manualSave->ClearSave();
    saves.LoadNewestSave();
    EXPECT_TRUE(engine->StepUntil([&] { return inGameScene() && !FlipService::IsFlipping; }, 300))
        << "no slot: a new game";

    // A slot with little more than an id is enough. The 7 is what identifies its content in the
    // copy later on.
    auto slot = std::make_shared<SaveData>();
    slot->saveInfo = std::make_shared<SaveFileInfo>();
    slot->saveInfo->id = 7;
    saves.manualSave->SetSave(slot);
    // The new game above left the mode at its running value. Without this reset the next wait
    // would be satisfied at once, before the slot was loaded.
    ZephConfig::runningMode = ERunningMode::None;
    saves.LoadNewestSave();
    ASSERT_TRUE(engine->StepUntil([&] { return ZephConfig::runningMode == ERunningMode::正常运行; }, 300));
    ASSERT_NE(saves.sceneProxy->saveData, nullptr);
    // This compares pointers, not contents: the loaded data must be another object than the slot,
    // and the next line checks that it still carries the slot's id.
    EXPECT_NE(saves.sceneProxy->saveData, slot) << "a copy";
    EXPECT_EQ(saves.sceneProxy->saveData->saveInfo->id, 7u);
    // The running mode is reached before the fade is known to be over, so the test also waits for
    // the end of the flip.
    EXPECT_TRUE(engine->StepUntil([&] { return inGameScene() && !FlipService::IsFlipping; }, 300));
}

}  // namespace
}  // namespace UITest
