// Fonts and UI-font templates of each language from real bundles: which files a language's set names,
// caching, the bundles kept for the service, and the folders of the UI fonts.

#include <gtest/gtest.h>

#include "data/bundles/BundleFixture.h"
#include "content/PackageBuild.h"
#include "content/SourceKinds.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/assets/Font.h"
#include "engine/scene/TemplateAsset.h"

namespace BundleTest {
namespace {

using Zeph::ELanguageName;
using Zeph::LocalizationService;

// The smallest file the engine takes for a font: a header without tables.
const std::string kFont("\0\1\0\0\0\0\0\0\0\0\0\0", 12);

// Start packs these under Localization/Font, and the font sets expected below are drawn from them.
const char* const kFontFiles[] = {"Dialog_CHS.ttf", "UI_CHS.ttf",       "Font_CHT.ttf", "Dialog_JA.ttf",
                                  "Font_KR_RU.ttf", "Dialog_Latin.ttf", "UI_Latin.ttf"};

// Start packs the sources, boots the engine from them and creates the services. The tests then ask
// the service for fonts and look into its fontDic and uiFontDic to see what was cached.
class LocalizationFontTest : public BundleFixture {
protected:
    // The flag is static, so it is cleared to let the next test load its localisation afresh.
    ~LocalizationFontTest() override { Zeph::ZephConfig::loadedLocalization = false; }

    // Every font file but those left out, a UI-font template for Japanese and one for the shared folder.
    void Start(const std::vector<std::string>& without = {}) {
        // No template is packed for Russian or Simplified Chinese, which the UI font test relies
        // on for its misses.
        std::vector<Source> sources = {{"Localization/Font/JaJP/fonts_ui.template", Template("fonts_ui")},
                                       {"Localization/Font/Other/fonts_ui.template", Template("fonts_ui")}};
        for (const char* file : kFontFiles)
            if (std::find(without.begin(), without.end(), file) == without.end())
                sources.push_back({std::string("Localization/Font/") + file, kFont});
        // The order matters: the bundles have to exist before the boot, and the localisation
        // service before the save service, whose creation loads a font set through it.
        Pack(sources);
        Boot();
        LocalizationService::CreateInstance();
        Zeph::SaveService::CreateInstance();  // loads the set of the settings' language, Simplified Chinese
    }
    static LocalizationService& Service() { return LocalizationService::Instance(); }
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (const auto& [name, font] : Service().fontDic) names.push_back(name);
        // Sorted so that comparisons do not depend on the order in which fontDic is walked.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Dialog and ui may name the same file, as they do for Korean and Russian.
struct FontSetCase {
    ELanguageName language;
    const char* dialog;
    const char* ui;
};

class FontSetTest : public LocalizationFontTest, public ::testing::WithParamInterface<FontSetCase> {};

TEST_P(FontSetTest, ALanguageLoadsTheTwoFontsOfItsSet) {
    Start();
    const FontSetCase& c = GetParam();
    Service().ChangeLanguage(c.language);
    // The two Simplified Chinese fonts loaded by Start stay cached after the change, so they
    // belong to the expected names.
    std::vector<std::string> expected{"Dialog_CHS.ttf", "UI_CHS.ttf", c.dialog, c.ui};
    std::sort(expected.begin(), expected.end());
    // std::unique removes only neighbouring duplicates, hence the sort before it. For Korean the
    // four names shrink to three: Dialog_CHS.ttf, Font_KR_RU.ttf and UI_CHS.ttf.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(Loaded(), expected);
    // The log names the language, or gives its number when LanguageNameOf has no name for it.
    EXPECT_TRUE(
        EngineLogged(Engine::LogType::Log, "加载" +
                                               std::string(Zeph::LanguageNameOf(c.language).empty()
                                                               ? std::to_string(static_cast<int>(c.language))
                                                               : Zeph::LanguageNameOf(c.language)) +
                                               "字体Font"));
    EXPECT_EQ(Service().GetFont(Zeph::EFontType::Dialog), Service().fontDic.at(c.dialog));
    EXPECT_EQ(Service().GetFont(Zeph::EFontType::UI), Service().fontDic.at(c.ui));
    EXPECT_EQ(Service().GetFont(Zeph::EFontType::None), nullptr);
}

// Japanese pairs a dialog font of its own with the Latin UI font. The value cast from 20 gets the
// Latin pair, the same as English.
INSTANTIATE_TEST_SUITE_P(
    Languages, FontSetTest,
    ::testing::Values(FontSetCase{ELanguageName::繁体中文, "Font_CHT.ttf", "Font_CHT.ttf"},
                      FontSetCase{ELanguageName::英语, "Dialog_Latin.ttf", "UI_Latin.ttf"},
                      FontSetCase{ELanguageName::日语, "Dialog_JA.ttf", "UI_Latin.ttf"},
                      FontSetCase{ELanguageName::韩语, "Font_KR_RU.ttf", "Font_KR_RU.ttf"},
                      FontSetCase{ELanguageName::葡萄牙语_巴西, "Dialog_Latin.ttf", "UI_Latin.ttf"},
                      FontSetCase{ELanguageName::俄语, "Font_KR_RU.ttf", "Font_KR_RU.ttf"},
                      FontSetCase{static_cast<ELanguageName>(20), "Dialog_Latin.ttf", "UI_Latin.ttf"}));

TEST_F(LocalizationFontTest, AFontLoadsOnceAndKeepsItsBundleWhileAMissingOneIsTriedAgain) {
    Start({"Dialog_JA.ttf"});
    const auto font = Service().GetDefaultFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Path(), "Localization/Font/Dialog_CHS.ttf");
    // The same pointer comes back, so the second request is answered from the cache.
    EXPECT_EQ(Service().GetFont("Dialog_CHS.ttf"), font);
    // The backslashes reach the same bundle as the path with slashes, and its single reference is
    // the service's.
    EXPECT_EQ(Zeph::ResourceMgr::LoadSync("Localization\\Font\\Dialog_CHS.ttf")->UpdateReference(), 1)
        << "the service owns the bundle";

    EXPECT_EQ(Service().GetFont("Dialog_JA.ttf"), nullptr);
    // A failed load leaves no entry, not even an empty one, so a later request looks for the file
    // again.
    EXPECT_FALSE(Service().fontDic.contains("Dialog_JA.ttf"));
}

TEST_F(LocalizationFontTest, TheCurrentLanguageAgainLoadsNothing) {
    Start();
    const auto before = Loaded();
    Service().ChangeLanguage(ELanguageName::简体中文);
    EXPECT_EQ(Loaded(), before);
    EXPECT_TRUE(EngineLogged(Engine::LogType::Log, "加载简体中文字体Font"));
}

TEST_F(LocalizationFontTest, UIFontsComeFromTheLanguagesFolderOrTheSharedOne) {
    Start();
    // Japanese has a folder of its own in the package, so the shared template is not used for it.
    const auto japanese = Service().GetUIFont(ELanguageName::日语, "fonts_ui");
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->Path(), "Localization/Font/JaJP/fonts_ui.template");
    const auto french = Service().GetUIFont(ELanguageName::法语, "fonts_ui");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->Path(), "Localization/Font/Other/fonts_ui.template");
    // The cache goes by folder, not by language: German finds the entry that French made for
    // Other.
    EXPECT_EQ(Service().GetUIFont(ELanguageName::德语, "fonts_ui"), french);
    EXPECT_EQ(Service().uiFontDic.size(), 2u) << "French and German share one entry";
    // A template that is missing is remembered as missing.
    EXPECT_EQ(Service().GetUIFont(ELanguageName::俄语, "fonts_ui"), nullptr);
    // The key is the folder name followed directly by the template name. Unlike fontDic, this
    // cache keeps an entry for a miss.
    EXPECT_TRUE(Service().uiFontDic.contains("RuRUfonts_ui"));
    // Without a language argument the current one applies, which is still the one loaded by Start.
    EXPECT_EQ(Service().GetUIFont("fonts_ui"), nullptr) << "Simplified Chinese has none here";
}

TEST_F(LocalizationFontTest, TheContentToolBundlesTheFirstFontFileThatExists) {
    // Plays the part of the machine's own font folder. Of the files listed in fonts.json, only
    // b.ttf is created in it.
    const fs::path machine = folder.Path() / "machine";
    fs::create_directories(machine);
    std::ofstream(machine / "b.ttf", std::ios::binary) << kFont;
    fs::create_directories(content / "Fonts");
    // Maps a font's name to the files that may supply it, in order of preference. UI_Latin.ttf
    // falls through from the missing a.ttf to b.ttf, while Dialog_Latin.ttf has no file left to
    // try.
    std::ofstream(content / "Fonts/fonts.json") << nlohmann::json{
        {"UI_Latin.ttf", {(machine / "a.ttf").string(), (machine / "b.ttf").string()}},
        {"Dialog_Latin.ttf",
         {(machine / "c.ttf").string()}}}.dump();
    // An empty list means no problems: a font with none of its files present is left out of the
    // package without being reported.
    ASSERT_EQ(ZephContent::BuildPackage(content, package, ZephContent::SourceKinds()),
              std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(BundleFolder() / BundleName("Localization/Font/UI_Latin.ttf")));
    EXPECT_FALSE(fs::exists(BundleFolder() / BundleName("Localization/Font/Dialog_Latin.ttf")));
    // Start is not used here, because it would pack its own fonts instead of those the content
    // tool has just built.
    Boot();
    LocalizationService::CreateInstance();
    Service().ChangeLanguage(ELanguageName::英语);
    EXPECT_TRUE(Service().fontDic.at("UI_Latin.ttf"));
    // One missing font of a set does not keep the other from loading.
    EXPECT_FALSE(Service().fontDic.contains("Dialog_Latin.ttf"));

    // Two separate mistakes: a name that contains a path, and a plain string where a list is
    // expected. Both are reported in one run, so the first does not hide the second.
    std::ofstream(content / "Fonts/fonts.json") << R"({"../UI.ttf": ["x"], "UI_CHS.ttf": "x"})";
    const auto problems = ZephContent::BuildPackage(content, package, ZephContent::SourceKinds());
    // Stops the test if the count differs, since the checks below index both entries.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("../UI.ttf: a font name is a file name"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("UI_CHS.ttf: expected an array of font files"), std::string::npos)
        << problems[1];
}

}  // namespace
}  // namespace BundleTest
