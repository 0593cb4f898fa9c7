// The localised labels over language tables filled in code: font sizes at the UI scale, texts that
// follow a language change in the same call, composed texts shown at the frame's end, missing keys,
// the journal's alignment and the guide's placeholders, keywords and line spacing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "data/localisation/LocalizationService.h"
#include "data/tables/LanguageTables.h"
#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/widgets/localization/LocalizationGuideText.h"
#include "ui/widgets/localization/LocalizationKeyMapText.h"
#include "ui/widgets/localization/LocalizationNoteGirlText.h"

namespace WidgetTest {
namespace {

using namespace Zeph;

// Makes one language table row with the given key and text. T chooses the language, and the row is
// handed to Register under the same type.
template <class T>
std::shared_ptr<T> Text(uint32_t key, std::string content) {
    auto row = DataTest::TableFixture::Row<T>(key);
    row->Content = std::move(content);
    return row;
}

constexpr const char* kNormal = "[072450]";  // the label colour
constexpr const char* kKey = "[FF6493]";     // the keyword colour
// The eight-digit colour ends in a zero alpha, so the two characters take up room in the line
// without being seen, and [-] returns to the colour before. Latin texts use two letters n instead.
constexpr const char* kBoxGap = "[00000000]空空[-]";
constexpr const char* kLatinGap = "[00000000]nn[-]";

// A test first sets the machine, the input device or the language where they matter, then builds a
// label with Labelled and reads what it shows. The tables are filled in the constructor, and the
// settings are static, so they outlive a single test.
class LocalizedLabelsTest : public DataTest::TableFixture {
protected:
    LocalizedLabelsTest() {
        Register<ZhCHS_Normal>({Text<ZhCHS_Normal>(8201, "新的故事"), Text<ZhCHS_Normal>(8202, "继续"),
                                Text<ZhCHS_Normal>(300, "按##与人交谈"),
                                Text<ZhCHS_Normal>(309, "按#查看剧情树"),
                                Text<ZhCHS_Normal>(40001, "手帐里的话题")});
        Register<EnUS_Normal>({Text<EnUS_Normal>(8201, "New story"), Text<EnUS_Normal>(8202, "Continue"),
                               Text<EnUS_Normal>(309, "Press # for the Plot Tree")});
        Register<JaJP_Normal>({Text<JaJP_Normal>(40001, "手帳のキーワード")});
        // The German and French rows hold only a placeholder letter, because those languages are
        // used for line spacing alone.
        Register<DeDE_Normal>({Text<DeDE_Normal>(301, "a"), Text<DeDE_Normal>(308, "a"),
                               Text<DeDE_Normal>(309, "a"), Text<DeDE_Normal>(313, "a")});
        Register<FrFR_Normal>({Text<FrFR_Normal>(308, "a"), Text<FrFR_Normal>(309, "a")});
        LocalizationService::CreateInstance();
    }
    ~LocalizedLabelsTest() override {
        // Language, machine and input device are shared by the whole process. Left as they were,
        // the next test would start in the last language used here.
        Use(ELanguageName::简体中文);
        ZephConfig::setupConfig.reset();
        ZephConfig::handlerActive = false;
    }
    static void Use(ELanguageName language) { LocalizationService::Instance().ChangeLanguage(language); }
    static void UseMachine(bool handheld, bool mobile) {
        // A fresh config each time, so nothing from an earlier case remains. Call it before
        // building the label whose size or text should depend on it.
        ZephConfig::setupConfig = std::make_shared<SetupConfig>();
        ZephConfig::setupConfig->handheldMode = handheld;
        ZephConfig::setupConfig->mobileMode = mobile;
    }

    // A label of font size 25 with the component T, set up by `prepare` before it is created, past its
    // first frame.
    template <class T, class Prepare>
    T& Labelled(Prepare prepare) {
        Engine::SceneObject& object = engine->GetWorld().CreateObject("label");
        // The object stays inactive while it is put together, so the component starts only at
        // SetActive(true), when prepare has already filled in its key and flags. Added to an
        // active object, it would start with its default fields.
        object.SetActive(false);
        auto& label = object.AddComponent<Engine::UILabel>();
        label.SetFontSize(25);
        label.SetDimensions(400, 100);
        T& mono = object.AddComponent<T>();
        prepare(mono);
        object.SetActive(true);
        engine->Step();
        return mono;
    }
    template <class T>
    T& Labelled() {
        return Labelled<T>([](T&) {});
    }
    static Engine::UILabel& LabelOf(const ZephLabelMono& mono) { return *mono.label.Get(); }
    static const std::string& Shown(const ZephLabelMono& mono) { return mono.label.Get()->Text(); }
};

TEST_F(LocalizedLabelsTest, FontSizesFollowTheUIScaleUnlessForbidden) {
    struct Case {
        const char* what;
        bool handheld;
        bool forbidden;
        float plus;
        int size;
    };
    // The scaled size is cut to a whole number, not rounded: 25 * 1.17 = 29.25 gives 29. With the
    // extra 0.03 the product lies just under 30 and also gives 29.
    const Case cases[] = {{"desktop", false, false, 0, 25},
                          {"handheld", true, false, 0, 29},
                          {"handheld, forbidden", true, true, 0, 25},
                          // 1.17 + 0.03 in single precision lies just below 1.2.
                          {"handheld with extra scale", true, false, 0.03f, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseMachine(c.handheld, false);
        auto& mono = Labelled<ZephLabelMono>([&](ZephLabelMono& m) {
            m.forbiddenScale = c.forbidden;
            m.fontSizeScalePlus = c.plus;
        });
        // The template size is kept apart from the size shown, so it stays 25 even where the label
        // is drawn at 29.
        EXPECT_EQ(mono.defaultFontSize, 25);
        EXPECT_EQ(LabelOf(mono).FontSize(), c.size);
        EXPECT_TRUE(mono.textInited);
        EXPECT_FALSE(LabelOf(mono).KeepCrispWhenShrunk()) << "shrunk text is scaled down, never rendered again";
    }
    // Key-map rows and guide texts are drawn at their template size on every machine.
    UseMachine(true, false);
    EXPECT_EQ(LabelOf(Labelled<LocalizationKeyMapText>()).FontSize(), 25);
    EXPECT_EQ(LabelOf(Labelled<LocalizationGuideText>()).FontSize(), 25);
}

TEST_F(LocalizedLabelsTest, TheTextFollowsALanguageChangeInTheSameCallAndAHiddenOneCatchesUp) {
    auto& shown = Labelled<LocalizationLabelMono>([](LocalizationLabelMono& m) { m.textKey = 8201; });
    auto& bold = Labelled<LocalizationLabelMono>([](LocalizationLabelMono& m) {
        m.textKey = 8202;
        m.bold = true;
    });
    auto& hidden = Labelled<LocalizationLabelMono>([](LocalizationLabelMono& m) { m.textKey = 8201; });
    EXPECT_EQ(Shown(shown), "新的故事");
    EXPECT_EQ(Shown(bold), "[b]继续[/b]");
    hidden.GetSceneObject().SetActive(false);

    Use(ELanguageName::英语);
    // No frame runs between the change and this line, so the labels refresh inside ChangeLanguage
    // itself.
    EXPECT_EQ(Shown(shown), "New story");
    EXPECT_EQ(Shown(bold), "[b]Continue[/b]");
    // A hidden label keeps its old text until it is activated again, so its text is out of date
    // while it is hidden.
    EXPECT_EQ(Shown(hidden), "新的故事");
    hidden.GetSceneObject().SetActive(true);
    EXPECT_EQ(Shown(hidden), "New story");

    // A destroyed label no longer listens.
    const size_t listening = LocalizationService::onLanguageChanged.Count();
    // The count is read after a frame so that the destruction has gone through. It drops by
    // exactly one, as the bold and the formerly hidden label still listen.
    engine->GetWorld().Destroy(shown.GetSceneObject());
    engine->Step();
    EXPECT_EQ(LocalizationService::onLanguageChanged.Count(), listening - 1);
}

TEST_F(LocalizedLabelsTest, SetTextShowsTheJoinedTextsAtTheEndOfTheFrame) {
    struct Case {
        std::vector<uint32_t> keys;
        std::string expected;
    };
    // A key of 0 adds an empty text but keeps its place in the join, which is why two separators
    // stand side by side in the last case.
    const Case cases[] = {
        {{8201, 8202}, "新的故事/继续"}, {{8201}, "新的故事"}, {{8201, 0, 8202}, "新的故事//继续"}};
    for (const Case& c : cases) {
        auto& mono = Labelled<LocalizationLabelMono>();
        mono.SetText(c.keys, "/");
        // Still empty here, since SetText on the component waits for the frame's end. A caller
        // that reads or measures the label straight away gets the old text.
        EXPECT_EQ(Shown(mono), "");
        engine->Step();
        EXPECT_EQ(Shown(mono), c.expected);
    }
    auto& byKey = Labelled<LocalizationLabelMono>();
    byKey.SetText(8202);
    EXPECT_EQ(Shown(byKey), "");
    engine->Step();
    EXPECT_EQ(Shown(byKey), "继续");
}

// The service puts a key on a label at once, on the localised label already there or on a new one.
TEST_F(LocalizedLabelsTest, TheServiceSetsAKeyOnTheLabelsOwnLocalisedLabelAndShowsItAtOnce) {
    Engine::SceneObject& plain = engine->GetWorld().CreateObject("plain");
    plain.AddComponent<Engine::UILabel>().SetFontSize(25);
    auto& localised = Labelled<LocalizationLabelMono>([](LocalizationLabelMono& m) { m.textKey = 8201; });
    struct Case {
        Engine::SceneObject& object;
        uint32_t key;
        bool bold;
        std::string shown;
    };
    // The first object has only a plain label and gets a new component, while the second already
    // has one that must be reused. Exactly one component on both rules out a duplicate, which
    // would leave two keys competing for one label.
    const Case cases[] = {{plain, 8201, true, "[b]新的故事[/b]"}, {localised.GetSceneObject(), 8202, false, "继续"}};
    for (const Case& c : cases) {
        LocalizationService::SetText(c.object.GetTransform(), c.key, c.bold);
        const auto monos = c.object.GetComponents<LocalizationLabelMono>();
        ASSERT_EQ(monos.size(), 1u) << c.object.Name();
        EXPECT_EQ(monos[0]->textKey, c.key);
        EXPECT_EQ(monos[0]->bold, c.bold);
        // Read without a frame in between, unlike the component's own SetText above.
        EXPECT_EQ(Shown(*monos[0]), c.shown) << c.object.Name();
    }
}

TEST_F(LocalizedLabelsTest, AKeyWithoutARowShowsItsNumberAndIsLoggedOncePerLanguage) {
    auto& first = Labelled<LocalizationLabelMono>([](LocalizationLabelMono& m) { m.textKey = 999; });
    auto& second = Labelled<LocalizationLabelMono>([](LocalizationLabelMono& m) { m.textKey = 999; });
    // By now the missing key has been asked for by two labels and once more by this refresh, yet a
    // single warning is expected.
    first.RefreshText();
    EXPECT_EQ(Shown(first), "999");
    EXPECT_EQ(Shown(second), "999");
    EXPECT_EQ(Logged("UI text 999 has no row in ZhCHS", Engine::LogType::Warning), 1);
    // Going back and forth shows both languages a second time. The counts stay at 1, so what was
    // already reported is remembered across language changes.
    Use(ELanguageName::英语);
    Use(ELanguageName::简体中文);
    Use(ELanguageName::英语);
    EXPECT_EQ(Logged("UI text 999 has no row in EnUS", Engine::LogType::Warning), 1);
    EXPECT_EQ(Logged("UI text 999 has no row in ZhCHS", Engine::LogType::Warning), 1);
}

TEST_F(LocalizedLabelsTest, AJournalTextIsBoldInJapaneseAndAlignsByItsRoom) {
    struct Case {
        const char* what;
        int height;
        bool forbidden;
        Engine::UILabelAlignment alignment;
    };
    const Case cases[] = {{"room for more lines", 100, false, Engine::UILabelAlignment::Left},
                          {"one line", 25, false, Engine::UILabelAlignment::Center},
                          {"alignment kept", 100, true, Engine::UILabelAlignment::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before ended in Japanese, so the language goes back first. The later change to
        // Japanese is what triggers the bold tags and the alignment.
        Use(ELanguageName::简体中文);
        auto& note = Labelled<LocalizationNoteGirlText>([&](LocalizationNoteGirlText& m) {
            m.textKey = 40001;
            m.forbiddenAutoAlign = c.forbidden;
        });
        // Set after creation because Labelled makes the label 100 high. At font size 25 a height
        // of 25 holds one line, and 100 leaves room for more.
        LabelOf(note).SetHeight(c.height);
        // Right is a value the automatic alignment does not produce in these cases, so finding it
        // afterwards shows that the label was left alone.
        LabelOf(note).SetAlignment(Engine::UILabelAlignment::Right);
        EXPECT_EQ(Shown(note), "手帐里的话题");
        Use(ELanguageName::日语);
        EXPECT_EQ(Shown(note), "[b]手帳のキーワード[/b]");
        EXPECT_EQ(LabelOf(note).Alignment(), c.alignment);
    }
}

TEST_F(LocalizedLabelsTest, GuidePlaceholdersBecomeGapsForTheDeviceAndKeywordsTakeTheKeyColour) {
    struct Case {
        const char* what;
        ELanguageName language;
        uint32_t key;
        bool mobile, gamepad;
        std::string expected;
    };
    const std::string tree = std::string(kKey) + "剧情树[-]";
    // Key 309 holds one # and key 300 holds two. On the keyboard each # becomes one gap. With a
    // gamepad, 309 grows from one gap to two and 300 shrinks from two to one, while touch drops
    // the gap of 309 altogether.
    const Case cases[] = {
        {"touch drops the gap", ELanguageName::简体中文, 309, true, false, std::string("按查看") + tree},
        {"gamepad doubles it", ELanguageName::简体中文, 309, false, true,
         std::string("按") + kBoxGap + kBoxGap + "查看" + tree},
        {"keyboard keeps one", ELanguageName::简体中文, 309, false, false,
         std::string("按") + kBoxGap + "查看" + tree},
        {"interact halves for the gamepad", ELanguageName::简体中文, 300, false, true,
         std::string("按") + kBoxGap + "与人交谈"},
        {"interact with the keyboard", ELanguageName::简体中文, 300, false, false,
         std::string("按") + kBoxGap + kBoxGap + "与人交谈"},
        {"latin gap and keyword", ELanguageName::英语, 309, false, false,
         std::string("Press ") + kLatinGap + " for the " + kKey + "Plot Tree[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Machine, input device and language are all set before the label is built, as the guide
        // text is composed from them when it starts.
        UseMachine(false, c.mobile);
        ZephConfig::handlerActive = c.gamepad;
        Use(c.language);
        auto& guide = Labelled<LocalizationGuideText>([&](LocalizationGuideText& m) { m.textKey = c.key; });
        // The whole text is wrapped in the label colour. A keyword's own [-] only returns to that
        // colour, and the last one closes it.
        EXPECT_EQ(Shown(guide), kNormal + c.expected + "[-]");
    }
}

TEST_F(LocalizedLabelsTest, GuideLineSpacingByLanguageAndKey) {
    struct Case {
        ELanguageName language;
        uint32_t key;
        bool gamepad;
        int spacing;
    };
    // The spacing is 10 unless language and key call for less. German 309 needs the gamepad for -2
    // and has 0 without it, while French 309 has -2 without one. German 308 has 0 but French 308
    // keeps 10, so one language's exceptions do not carry over to another.
    const Case cases[] = {{ELanguageName::德语, 308, false, 0},  {ELanguageName::德语, 313, false, 0},
                          {ELanguageName::德语, 309, true, -2},  {ELanguageName::德语, 309, false, 0},
                          {ELanguageName::德语, 301, false, 10}, {ELanguageName::法语, 308, false, 10},
                          {ELanguageName::法语, 309, false, -2}, {ELanguageName::简体中文, 309, true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " " + std::to_string(c.key));
        ZephConfig::handlerActive = c.gamepad;
        Use(c.language);
        auto& guide = Labelled<LocalizationGuideText>([&](LocalizationGuideText& m) { m.textKey = c.key; });
        EXPECT_EQ(LabelOf(guide).SpacingY(), c.spacing);
    }
}

}  // namespace
}  // namespace WidgetTest
