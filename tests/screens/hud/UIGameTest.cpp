// The HUD on the sample package: where gathered topics go and what the tip says, the speakers'
// portraits, the special topics of the system menu, red dots, head icons and when the menu hides.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/tasks/TimerService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "screens/PortraitExpress.h"
#include "screens/ScreenEnums.h"
#include "screens/hud/UIGame.h"
#include "story/maps/MapMgr.h"
#include "ui/PanelFixture.h"
#include "world/characters/portrait/ModelExpressPortrait.h"

namespace UITest {
namespace {

// Drives an open HUD by sending game notifications, calling its handlers directly or scripting key
// presses, then reads the outcome from its widgets, the system save and the log. Tests get the
// panel from Hud(), which also runs its first frame. Effects of a notification, such as the tip's
// text or the current portrait, are read straight after Notify, while menu visibility and timed
// fades need engine steps, 60 to the second. The save, the screen mask and the flip and map flags
// are global state, so the fixture sets up what the tests rely on and puts the flags back
// afterwards.
constexpr int32_t kBrannoc = 1;
constexpr int32_t kMaelis = 2;  // the one speaker with a portrait template of her own, three pictures
constexpr int32_t kOskarn = 4;  // no picture under "肖像/"

class UIGameTest : public PanelFixture {
protected:
    // Nothing is prepared when the boot failed, because the save is dereferenced here. Starting on
    // 开场 matters: on that day the HUD's first frame grants no special topic, so the topic list
    // stays as the test left it.
    UIGameTest() {
        if (!booted) return;
        MapMgr::MapIsValid = true;
        SaveService& saves = SaveService::Instance();
        saves.systemSave->TopicIdList.clear();
        saves.CurrentDay(EDay::开场);
    }
    // These are statics and would carry over to the next test in the process. A mask left at 立即黑屏,
    // for example, would keep the next HUD's menu hidden.
    ~UIGameTest() override {
        MapMgr::MapIsValid = false;
        UIService::nowMask = EScreenMask::None;
        FlipService::IsFlipping = false;
    }
    // Opened as the game scene opens it, past its first frame.
    UIGame& Hud() {
        // The cast is to a reference, so a panel of another type throws here instead of handing a
        // null to the test.
        auto& hud = dynamic_cast<UIGame&>(Open(UIName::UIGame));
        engine->Step();
        return hud;
    }
    // Returns a copy, so a list taken before an action can be compared with the one after it.
    static std::vector<uint32_t> Topics() {
        const auto& held = SaveService::SystemSave().TopicIdList;
        return {held.begin(), held.end()};
    }
    static bool Holds(uint32_t topic) {
        const auto held = Topics();
        return std::find(held.begin(), held.end(), topic) != held.end();
    }
    // The notice tip's text, or "" while it is hidden.
    static std::string Tip(UIGame& hud) { return hud.noteTip->ActiveSelf() ? hud.tipLabel->Text() : ""; }
    static void Express(int32_t id, EDialogueExpress express) {
        Kestrel::Game::Notify(ZephEventType::CV_PORTRAIT_EXPRESS, PortraitExpress(id, express));
    }
    // Looks the id up without creating an entry; nullptr means that no portrait is held for it,
    // either not made yet or already destroyed.
    static const ModelExpressPortrait* Portrait(UIGame& hud, int32_t id) {
        const auto it = hud.modelDic.find(id);
        return it == hud.modelDic.end() ? nullptr : it->second.Get();
    }
    // A portrait is hidden through its scale and not by deactivating its object, so ActiveSelf
    // would not tell the two states apart.
    static bool Shown(const ModelExpressPortrait& portrait) {
        return portrait.GetTransform().LocalScale() == Engine::Vector3::One();
    }
    static std::string Picture(const ModelExpressPortrait& portrait) {
        // A missing texture becomes "none", so a failed comparison prints something readable and
        // no null is dereferenced.
        const auto& texture = portrait.portraitTexture->GetTexture();
        return texture ? texture->Path() : "none";
    }
};

TEST_F(UIGameTest, GatheredTopicsReachTheSaveAndOnlyNewOnesAreNamedInTheTip) {
    struct Case {
        std::vector<uint32_t> held;
        std::vector<uint32_t> gathered;
        std::string tip;
    };
    // Each case ends with exactly two topics in the save, which the size check in the loop depends
    // on. In the first, 3001 is already held, so only 3002 is named; in the second both are new
    // and are joined with " / "; in the third nothing is new and no tip appears.
    const Case cases[] = {
        {{3001}, {3001, 3002}, "获得话题: 屋外"},
        {{}, {3002, 3003}, "获得话题: 屋外 / 柜台下"},
        {{3001, 3002}, {3002, 3001}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // The HUD is opened anew for each case, so that the tip of the second case cannot be read
        // as the result of the third, which expects none.
        UIGame& hud = Hud();
        auto& held = SaveService::SystemSave().TopicIdList;
        // Emptied after Hud() and not before, so that whatever opening the panel might add does
        // not count.
        held.clear();
        for (uint32_t id : c.held) held.push_back(id);
        // Leaves only the lines this notification writes for the log check below.
        log.clear();
        Kestrel::Game::Notify(ZephEventType::CV_TOPIC_ACQUIRE, c.gathered);
        EXPECT_EQ(Tip(hud), c.tip);
        for (uint32_t id : c.gathered) EXPECT_TRUE(Holds(id)) << id;
        EXPECT_EQ(Topics().size(), 2u) << "nothing is saved twice";
        // The log line has a full-width colon, while the tip has an ASCII colon and a space, so
        // one text cannot stand in for the other.
        EXPECT_TRUE(LoggedContaining("获得话题：")) << "owned topics are logged too";
        Service().CloseUI(UIName::UIGame);
    }
}

TEST_F(UIGameTest, TheTipHidesAfterThreeSecondsOfGameTime) {
    UIGame& hud = Hud();
    Kestrel::Game::Notify(ZephEventType::CV_MENU_TIP_SHOW, std::string("新的记录"));
    EXPECT_EQ(Tip(hud), "新的记录");
    engine->Step(170);  // 2.83 s
    EXPECT_EQ(Tip(hud), "新的记录");
    // That makes 185 steps or 3.08 s in all, so the hiding must fall between 2.83 s and 3.08 s.
    engine->Step(15);
    EXPECT_EQ(Tip(hud), "");
}

// However long its text, the notice box stands inside the screen and its text inside the box.
TEST_F(UIGameTest, TheNoticeStaysOnScreenWhateverItsLength) {
    struct Case {
        const char* name;
        std::vector<uint32_t> topics;
        std::string text;  // sent as it stands when there are no topics
    };
    std::string wide;
    // Seven characters repeated 30 times give a notice of 210 characters.
    for (int i = 0; i < 30; ++i) wide += "新的记录 / ";
    const Case cases[] = {
        {"one topic", {3006}, ""},
        {"every topic of the day", {3001, 3002, 3003, 3004, 3005, 3006, 91, 93, 94}, ""},
        {"wider than the screen", {}, wide},
    };
    UIGame& hud = Hud();
    const auto* root = hud.GetSceneObject().GetComponentInParent<Engine::UIRoot>();
    const Engine::Rect screen = root->ScreenRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Topics already held are not named in the tip. Without this, 3006 from the first case
        // would be missing from the second case's text and the box would be tested with a shorter
        // one.
        SaveService::SystemSave().TopicIdList.clear();
        if (c.topics.empty())
            Kestrel::Game::Notify(ZephEventType::CV_MENU_TIP_SHOW, c.text);
        else
            Kestrel::Game::Notify(ZephEventType::CV_TOPIC_ACQUIRE, c.topics);
        // The text is set by the notification itself, but the corners are measured only after a
        // frame has run.
        engine->Step();
        ASSERT_FALSE(Tip(hud).empty());
        // Corners 0 and 2 are opposite ones, so their x values are the left and right edges, in
        // the same root units as the screen rectangle.
        const Engine::DrawCorners& box = hud.noteTip->GetComponent<Engine::UISprite>()->RootCorners();
        EXPECT_GE(box[0].x, screen.XMin());
        EXPECT_LE(box[2].x, screen.XMax());
        const Engine::DrawCorners& text = hud.tipLabel->RootCorners();
        const float printed = hud.tipLabel->PrintedSize().x;
        // The label's rectangle can be wider than its glyphs, so the extent of the text is taken
        // as half the printed width on either side of the middle. With edges at -300 and 300 and
        // 400 printed, the text runs from -200 to 200.
        const float middle = (text[0].x + text[2].x) / 2;
        EXPECT_GE(middle - printed / 2, box[0].x);
        EXPECT_LE(middle + printed / 2, box[2].x);
        // A label that printed nothing would pass both checks above with a width of zero.
        EXPECT_GT(printed, 0);
    }
}

TEST_F(UIGameTest, ANoticeSaysWhatCameAndAnEmptyOneShowsNoBox) {
    UIGame& hud = Hud();
    Kestrel::Game::Notify(ZephEventType::CV_MENU_TIP_SHOW, std::string());
    // Activity is read directly because Tip() returns "" both for a hidden box and for a visible
    // one without text.
    EXPECT_FALSE(hud.noteTip->ActiveSelf());
    // The test sends no notification here: adding the record must raise the notice by itself, and
    // the call returns true because the record is new.
    ASSERT_TRUE(SaveService::Instance().AddRecordAcquied(1));
    EXPECT_EQ(Tip(hud), "解锁新日志") << "a new record";
}

TEST_F(UIGameTest, TheInfoBannerFadesInHoldsAndFadesOutAndANewOneStartsAgain) {
    UIGame& hud = Hud();
    Engine::UILabel& banner = *hud.info;
    Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_INFO, std::string("主街道"));
    EXPECT_TRUE(banner.GetSceneObject().ActiveSelf());
    EXPECT_EQ(banner.Text(), "[b]主街道[/b]");
    engine->Step(30);  // 0.5 s
    // Half the alpha after half a second means a linear fade-in of one second; the tolerance of
    // 0.05 allows three frames either way.
    EXPECT_NEAR(banner.Alpha(), 0.5f, 0.05f);
    engine->Step(120);  // 2.5 s: holding
    EXPECT_FLOAT_EQ(banner.Alpha(), 1);
    Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_INFO, std::string("家"));
    // Two frames into a one-second fade the alpha is about 0.03. Had the first banner's timing
    // carried on, it would still be at 1.
    engine->Step(2);
    EXPECT_LT(banner.Alpha(), 0.1f) << "a new banner starts from its fade-in";
    engine->Step(228);  // 3.83 s of the new one
    EXPECT_TRUE(banner.GetSceneObject().ActiveSelf());
    // 245 steps after the second notification, or 4.08 s, so the whole banner lasts about four
    // seconds, counted from the newest text.
    engine->Step(15);
    EXPECT_FALSE(banner.GetSceneObject().ActiveSelf());
}

TEST_F(UIGameTest, TheSpeakersPortraitFollowsTheDialogueAndNobodyHidesIt) {
    UIGame& hud = Hud();
    Express(kMaelis, EDialogueExpress::失落);
    const ModelExpressPortrait* maelis = Portrait(hud, kMaelis);
    ASSERT_TRUE(maelis);
    EXPECT_TRUE(Shown(*maelis));
    EXPECT_EQ(hud.currentPortrait.Get(), maelis);

    Express(kBrannoc, EDialogueExpress::默认);
    EXPECT_FALSE(Shown(*maelis)) << "a new speaker hides the last one";
    const ModelExpressPortrait* brannoc = Portrait(hud, kBrannoc);
    ASSERT_TRUE(brannoc);
    EXPECT_TRUE(Shown(*brannoc));
    EXPECT_EQ(brannoc->GetSceneObject().Name(), "Brannoc肖像");

    // Speaker id 0 stands for nobody: it hides the last portrait and also clears currentPortrait.
    Express(0, EDialogueExpress::默认);
    EXPECT_FALSE(Shown(*brannoc));
    EXPECT_FALSE(hud.currentPortrait);

    Express(kMaelis, EDialogueExpress::默认);
    // The pointer is the one taken before the portrait was hidden, so hiding must keep the entry
    // in modelDic for reuse.
    EXPECT_EQ(Portrait(hud, kMaelis), maelis) << "a portrait is made once";
    Kestrel::Game::Notify(ZephEventType::CV_PORTRAIT_HIDE);
    EXPECT_FALSE(Shown(*maelis));

    // The entry leaves modelDic during the notification, and the scene object is looked for one
    // frame later. The brannoc pointer must not be used from here on.
    Kestrel::Game::Notify(ZephEventType::CV_PORTRAIT_DESTROY, kBrannoc);
    EXPECT_FALSE(Portrait(hud, kBrannoc));
    engine->Step();
    EXPECT_FALSE(hud.portrait->GetTransform().Find("Brannoc肖像"));
}

TEST_F(UIGameTest, APortraitShowsThePictureOfItsExpressionOrItsFirstOne) {
    struct Case {
        int32_t id;
        EDialogueExpress express;
        std::string picture;
    };
    const Case cases[] = {
        {kMaelis, EDialogueExpress::失落, "Animation/Role/Maelis/肖像_2.png"},
        {kMaelis, EDialogueExpress::惊讶, "Animation/Role/Maelis/肖像_0.png"},
        {kMaelis, EDialogueExpress::没有肖像, "Animation/Role/Maelis/肖像_0.png"},
        {kBrannoc, EDialogueExpress::开怀大笑, "Texture/肖像/Brannoc.png"},
        {kBrannoc, EDialogueExpress::惊讶, "Texture/肖像/Brannoc.png"},
        {kOskarn, EDialogueExpress::失落, "Templates/Characters/通用肖像.png"},
    };
    UIGame& hud = Hud();
    // One HUD serves all the cases, so a portrait has to change its picture back: Maelis goes from
    // 肖像_2 for 失落 to 肖像_0 for 惊讶, which fails if the earlier picture stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Express(c.id, c.express);
        const ModelExpressPortrait* portrait = Portrait(hud, c.id);
        ASSERT_TRUE(portrait);
        EXPECT_EQ(Picture(*portrait), c.picture);
        EXPECT_EQ(portrait->shadowTexture->GetTexture(), portrait->portraitTexture->GetTexture())
            << "the shadow repeats the picture";
    }
}

TEST_F(UIGameTest, TheSystemMenuBringsItsSpecialTopicsByDay) {
    struct Case {
        EDay day;
        bool opened;  // 93, on the HUD's first frame
        bool system;  // 91
        bool later;   // 94
    };
    const Case cases[] = {
        {EDay::开场, false, false, false},
        {EDay::第一天, true, true, false},
        {EDay::第二天, true, true, true},
    };
    Cache(UIName::UISystem, PanelTree(1, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.day));
        // The list and the day must be set before Hud(), because topic 93 is granted on the first
        // frame according to the day.
        SaveService::SystemSave().TopicIdList.clear();
        SaveService::Instance().CurrentDay(c.day);
        UIGame& hud = Hud();
        EXPECT_EQ(Holds(UIGame::kSpecialTopicOnShow), c.opened);
        hud.OpenSystem();
        EXPECT_TRUE(Service().IsOpened(UIName::UISystem));
        EXPECT_EQ(Holds(UIGame::kSpecialTopicOfSystem), c.system);
        EXPECT_EQ(Holds(UIGame::kSpecialTopicOfSystemLater), c.later);
        // Taken after the first opening, to show that opening the menu again further down adds
        // nothing.
        const size_t held = Topics().size();
        Service().CloseUI(UIName::UISystem);

        Kestrel::Game::Notify(ZephEventType::CV_REDDOT_REFRESH, std::string(ZephEventType::REDDOT_NOTE_BOY));
        // The red dot is a child of the button, named with the same constant that the notification
        // carries.
        Engine::Transform* dot = hud.btnNoteBoy->GetTransform().Find(ZephEventType::REDDOT_NOTE_BOY);
        ASSERT_TRUE(dot);
        EXPECT_TRUE(dot->GetSceneObject().ActiveSelf());
        hud.OpenSystem();
        EXPECT_FALSE(dot->GetSceneObject().ActiveSelf()) << "opening the entry takes its red dot";
        EXPECT_EQ(Topics().size(), held) << "each only once";
        // Closing the HUD as well gives the next day's case a first frame of its own.
        Service().CloseAllUI();
    }
}

TEST_F(UIGameTest, TheHeadIconRowReusesItsIconsAndHidesTheSurplus) {
    UIGame& hud = Hud();
    const auto roles = [](std::initializer_list<int32_t> ids) {
        Engine::HashSet<int32_t> set;
        for (int32_t id : ids) set.Add(id);
        Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_ROLELIST, set);
    };
    Engine::Transform& row = hud.roleGrid->GetTransform();
    const auto shown = [&] {
        int n = 0;
        for (const Engine::Transform* icon : row.Children()) n += icon->GetSceneObject().ActiveSelf();
        return n;
    };
    roles({kBrannoc, kMaelis, kOskarn});
    // Three ids make three children, of which only two are active.
    EXPECT_EQ(row.ChildCount(), 3u);
    EXPECT_EQ(shown(), 2) << "a character without an icon picture gets none";
    roles({kMaelis});
    // The surplus icons stay in the row, inactive, so the child count does not shrink with the
    // set.
    EXPECT_EQ(row.ChildCount(), 3u);
    EXPECT_EQ(shown(), 1);
    roles({});
    EXPECT_EQ(shown(), 0);
}

TEST_F(UIGameTest, TheMenuHidesUnderBlackMasksFlipsAndCoveringPanels) {
    struct Case {
        const char* what;
        EScreenMask mask;
        UIName panel;  // UI_Root: none
        bool menu;
    };
    const Case cases[] = {
        {"nothing", EScreenMask::None, UIName::UI_Root, true},
        {"fading out", EScreenMask::淡出, UIName::UI_Root, true},
        {"instant black", EScreenMask::立即黑屏, UIName::UI_Root, false},
        {"interference in", EScreenMask::干扰入, UIName::UI_Root, false},
        {"the system menu", EScreenMask::None, UIName::UISystem, false},
        {"the dialogue log", EScreenMask::None, UIName::UIDialogLog, false},
        {"the day card, a fixed panel", EScreenMask::None, UIName::UINextDay, false},
        {"an illustration, a pop-up", EScreenMask::None, UIName::UIIllustration, false},
        {"game over, a scene panel", EScreenMask::None, UIName::UIGameOver, false},
    };
    Cache(UIName::UISystem, PanelTree(1, 10));
    Cache(UIName::UIDialogLog, PanelTree(1, 5));
    UIGame& hud = Hud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written for each case, so the panel cases run without the mask of the interference case
        // before them.
        UIService::nowMask = c.mask;
        UIBase* covering = c.panel != UIName::UI_Root ? &Open(c.panel) : nullptr;
        engine->Step();
        EXPECT_EQ(hud.MenuAllowed(), c.menu);
        EXPECT_EQ(hud.showMenuFlag, c.menu);
        // The menu too is hidden by its scale, which changes together with showMenuFlag during the
        // frame stepped above.
        EXPECT_EQ(hud.menuGrid->GetTransform().LocalScale(),
                  c.menu ? Engine::Vector3::One() : Engine::Vector3::Zero());
        if (!covering) continue;
        // The menu keys are off too; game over answers any key itself.
        if (c.panel != UIName::UIDialogLog && c.panel != UIName::UIGameOver) {
            // The dialogue log is left out of this check because the log the case itself opened
            // would be found below.
            engine->Platform().Script().PressKey(Engine::KeyCode::Tab);
            engine->Step();
            engine->Platform().Script().ReleaseKey(Engine::KeyCode::Tab);
            EXPECT_FALSE(Service().IsOpened(UIName::UIDialogLog));
        }
        Service().CloseUI(*covering);
    }
}

// Each illustration is a panel of its own: a second one leaves the first open, and the menu comes back
// only when the last has closed.
TEST_F(UIGameTest, ASecondIllustrationOpensBesideTheFirstAndTheMenuWaitsForBoth) {
    UIGame& hud = Hud();
    const auto show = [](MotionPicture picture) {
        return Service().OpenUI(UIName::UIIllustration, {picture, 1.0f, 0.0f, 0.0f, true});
    };
    UIBase* first = show(MotionPicture::CG02);
    UIBase* second = show(MotionPicture::CG04);
    engine->Step();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Copies("UIIllustration"), 2);
    EXPECT_FALSE(hud.showMenuFlag);
    // Both panels have the same UIName, so each is closed through its own pointer; the name would
    // not say which one is meant.
    Service().CloseUI(*first);
    engine->Step();
    EXPECT_EQ(Copies("UIIllustration"), 1);
    EXPECT_FALSE(hud.showMenuFlag);
    Service().CloseUI(*second);
    engine->Step();
    EXPECT_TRUE(hud.showMenuFlag);
}

TEST_F(UIGameTest, WithKeyboardAndMouseTheMenuHidesThreeSecondsAfterThePointerLeavesAndItsKeysStillWork) {
    Cache(UIName::UIDialogLog, PanelTree(1, 5));
    ZephConfig::kbMouseActive = true;
    UIGame& hud = Hud();
    Engine::SceneObject* strip = hud.showMenuCollider.Get();
    ASSERT_TRUE(strip);
    // The countdown runs from the opening of the HUD, without the pointer ever having been on the
    // strip.
    engine->Step(185);  // 3.08 s
    EXPECT_FALSE(hud.showMenuFlag);

    hud.UIHoverOver(strip);
    // Four seconds, well past the limit, so hovering must both bring the menu back and hold the
    // countdown.
    engine->Step(240);
    EXPECT_TRUE(hud.showMenuFlag) << "the menu stays while the pointer is on its strip";
    // The three seconds start afresh when the pointer leaves: after 170 steps the menu still
    // shows, after 185 it is gone.
    hud.UIHoverOut(strip);
    engine->Step(170);
    EXPECT_TRUE(hud.showMenuFlag);
    engine->Step(15);
    EXPECT_FALSE(hud.showMenuFlag);

    // A menu hidden by the countdown keeps its keys, unlike one hidden under a covering panel.
    engine->Platform().Script().PressKey(Engine::KeyCode::Tab);
    engine->Step();
    engine->Platform().Script().ReleaseKey(Engine::KeyCode::Tab);
    EXPECT_TRUE(Service().IsOpened(UIName::UIDialogLog)) << "Tab opens the dialogue log from a hidden menu";
    ZephConfig::kbMouseActive = false;
}

// Tab opens the dialogue log over the HUD, and the log's own Tab closes it again with game time running.
TEST_F(UIGameTest, TabOpensTheDialogueLogAndTabClosesIt) {
    UIGame& hud = Hud();
    engine->Step(31);
    const auto tab = [this] {
        engine->Platform().Script().PressKey(Engine::KeyCode::Tab);
        engine->Step();
        engine->Platform().Script().ReleaseKey(Engine::KeyCode::Tab);
        engine->Step(30);
    };
    tab();
    ASSERT_TRUE(Service().IsOpened(UIName::UIDialogLog));
    // Only game time stands still; the engine goes on running frames, which lets the log notice
    // the second Tab.
    EXPECT_TRUE(TimerService::IsPause);
    EXPECT_FALSE(hud.MenuAllowed());
    tab();
    EXPECT_FALSE(Service().IsOpened(UIName::UIDialogLog));
    EXPECT_FALSE(TimerService::IsPause);
    EXPECT_TRUE(hud.MenuAllowed());
}

TEST_F(UIGameTest, AHoveredMenuButtonShowsItsCaptionAndPickedSprite) {
    struct Case {
        Engine::Ref<Engine::SceneObject> UIGame::*button;
        std::string picked;
        std::string normal;
    };
    // The two notebooks share the picked sprite but not the normal one, so leaving a button has to
    // restore the sprite of that very button.
    const Case cases[] = {
        {&UIGame::btnNoteBoy, "手帐_选中", "手帐_未选中"},
        {&UIGame::btnNoteGirl, "手帐_选中", "手帐_女_未选中"},
        {&UIGame::btnDialog, "对话历史_选中", "对话历史_未选中"},
    };
    UIGame& hud = Hud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        // The member pointer picks the button's Ref out of the HUD, and the outer star follows it.
        // The parentheses are needed because a unary star binds tighter than .* does.
        Engine::SceneObject& button = *(hud.*c.button);
        auto& sprite = *button.GetComponent<Engine::UISprite>();
        const Engine::SceneObject& caption = button.GetTransform().Find("txt")->GetSceneObject();
        hud.UIHoverOver(&button);
        EXPECT_EQ(sprite.SpriteName(), c.picked);
        EXPECT_TRUE(sprite.GetSprite()) << "the menu atlas holds it";
        EXPECT_TRUE(caption.ActiveSelf());
        EXPECT_FALSE(caption.GetComponent<Engine::UILabel>()->Text().empty());
        hud.UIHoverOut(&button);
        EXPECT_EQ(sprite.SpriteName(), c.normal);
        EXPECT_FALSE(caption.ActiveSelf());
    }
}

TEST_F(UIGameTest, SkipAndAutoAskTheDialogueToHurryOnlyWhenSwitchedOn) {
    // Counts the requests to hurry. It subscribes to one notification only, so the handler need
    // not check which one arrived.
    struct Heard : Engine::Mediator {
        Heard() : Engine::Mediator("HudSkipHeard") {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {ZephEventType::UI_DIALOG_SKIP};
        }
        void HandleNotification(const Engine::Notification&) override { ++count; }
        int count = 0;
    };
    auto heard = std::make_shared<Heard>();
    Kestrel::Game::Get()->RegisterMediator(heard);
    UIGame& hud = Hud();
    SystemSave& save = SaveService::SystemSave();
    // Both switches toggle, so they need a known starting state for the counts below to hold.
    save.skipDialog = save.autoDialog = false;
    hud.SetSkipDialog();
    EXPECT_TRUE(save.skipDialog);
    hud.SetSkipDialog();
    EXPECT_FALSE(save.skipDialog);
    // Two toggles but one request: switching on sends it, switching off does not. The auto switch
    // adds one more in the same way, which makes two.
    EXPECT_EQ(heard->count, 1);
    hud.SetAutoDialog();
    hud.SetAutoDialog();
    EXPECT_EQ(heard->count, 2);
    // Registration is with the global Game and not with this test, so the mediator is taken out by
    // name at the end.
    Kestrel::Game::Get()->RemoveMediator(heard->Name());
}

}  // namespace
}  // namespace UITest
