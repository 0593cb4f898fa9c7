// Texts by key and by record in each language, names, dialogue lines and the change of language, over
// language tables filled in code.

#include <gtest/gtest.h>

#include "data/tables/TableFixture.h"
#include "data/tables/LanguageTables.h"
#include "data/localisation/LocalizationService.h"
#include "data/localisation/LocalizationServiceCommand.h"

namespace DataTest {
namespace {

using Zeph::ELanguageName;
using Zeph::LocalizationService;

// Fills small language tables by hand and checks the strings the localisation service answers from
// them. Text and Line build single rows, the fixture's constructor registers the rows and then
// creates the service, and Use switches the language before a getter is called. The current
// language belongs to the service and is shared by its static getters, so a test reads Simplified
// Chinese until it calls Use. The parameterised fixtures put a language and record fields in one
// case and compare a single result.
template <class T>
std::shared_ptr<T> Text(uint32_t key, std::string content) {
    auto row = TableFixture::Row<T>(key);
    row->Content = std::move(content);
    return row;
}

// Dialogue rows keep their string in `text`, whereas the rows built by Text keep it in `Content`,
// so one helper cannot fill both.
template <class T>
std::shared_ptr<T> Line(uint32_t id, std::string text) {
    auto row = TableFixture::Row<T>(id);
    row->text = std::move(text);
    return row;
}

class LocalizationTest : public TableFixture {
protected:
    // The rows differ on purpose between tables: key 12 is in both English tables, so the order of
    // lookup shows; key 20 is only in the normal English one; German gets no table at all. Keys
    // 10011 and 10012 are a surname and a name, 10022 a name that stands alone.
    LocalizationTest() {
        Register<Zeph::ZhCHS_Normal>({Text<Zeph::ZhCHS_Normal>(12, "第一天"),
                                      Text<Zeph::ZhCHS_Normal>(10011, "周"),
                                      Text<Zeph::ZhCHS_Normal>(10012, "守文")});
        Register<Zeph::EnUS_Normal>(
            {Text<Zeph::EnUS_Normal>(12, "Day 1"), Text<Zeph::EnUS_Normal>(20, "Normal"),
             Text<Zeph::EnUS_Normal>(10011, "Zhou"), Text<Zeph::EnUS_Normal>(10012, "Shouwen"),
             Text<Zeph::EnUS_Normal>(10022, "Inky")});
        Register<Zeph::EnUS_Special>({Text<Zeph::EnUS_Special>(12, "Day 1 · Rain")});
        Register<Zeph::ZhCHT_Normal>(
            {Text<Zeph::ZhCHT_Normal>(10011, "周"), Text<Zeph::ZhCHT_Normal>(10012, "守文")});
        // The tables are registered first, so whatever the service reads from them while it is
        // created is already there.
        LocalizationService::CreateInstance();
    }
    static void Use(ELanguageName language) { LocalizationService::Instance().ChangeLanguage(language); }
};

TEST_F(LocalizationTest, CreationSetsTheFlagAndStartsInSimplifiedChinese) {
    EXPECT_TRUE(Zeph::ZephConfig::loadedLocalization);
    EXPECT_EQ(LocalizationService::Language(), ELanguageName::简体中文);
    EXPECT_EQ(LocalizationService::GetText(12), "第一天");
}

TEST_F(LocalizationTest, AKeyIsLookedUpInTheSpecialTableFirst) {
    Use(ELanguageName::英语);
    EXPECT_EQ(LocalizationService::GetText(12), "Day 1 · Rain");
    // Day number 2 leads to the row of key 12: no other row holds this text.
    EXPECT_EQ(LocalizationService::GetDayText(2), "Day 1 · Rain");
    // The special table has no row 20, so the lookup goes on to the normal table.
    EXPECT_EQ(LocalizationService::GetText(20), "Normal");
    EXPECT_EQ(LocalizationService::GetText(21), "");
    EXPECT_EQ(LocalizationService::GetUIText(0), "");
    // A language without tables has no texts; a number that is no language reads Simplified Chinese.
    Use(ELanguageName::德语);
    // Key 12 exists in Simplified Chinese, yet German does not borrow it. Dialogue lines behave
    // differently, see DialogTextTest.
    EXPECT_EQ(LocalizationService::GetText(12), "");
    Use(static_cast<ELanguageName>(40));
    EXPECT_EQ(LocalizationService::GetText(12), "第一天");
    // A missing key, table or language is an ordinary result here: it must not log a warning or an
    // error.
    for (const auto& entry : log) EXPECT_EQ(entry.type, Engine::LogType::Log) << entry.text;
}

TEST_F(LocalizationTest, RecordTextsInSimplifiedChineseNeverAskTheTextTables) {
    Zeph::TopicTable topic;
    topic.name = "雨伞";
    // Key 0 has no row, so a lookup would give an empty string. Getting the name back shows that
    // the record's own field answered.
    topic.nameLK = 0;
    EXPECT_EQ(LocalizationService::GetTopicName(topic), "雨伞");
    Use(ELanguageName::英语);
    // The same record is empty in English: outside Simplified Chinese only the key counts, and the
    // Chinese name does not stand in for a missing text.
    EXPECT_EQ(LocalizationService::GetTopicName(topic), "");
    topic.nameLK = 20;
    EXPECT_EQ(LocalizationService::GetTopicName(topic), "Normal");
}

// A surname key of 0 marks a character known by one name; the test then also picks the other name
// key.
struct FullName {
    ELanguageName language;
    uint32_t surnameLK;
    const char* expected;
};

class FullNameTest : public LocalizationTest, public ::testing::WithParamInterface<FullName> {};

// English puts a space between the two parts and Chinese does not. With an empty surname the space
// goes too, so the last case is "Inky" without a leading blank.
TEST_P(FullNameTest, JoinsSurnameAndNameAsTheLanguageWrites) {
    Zeph::CharacterTable character;
    // These fields answer for Simplified Chinese. Traditional Chinese goes through rows 10011 and
    // 10012 of its own table, which hold the same characters, so both cases expect the same
    // string.
    character.displaySurname = "周";
    character.displayName = "守文";
    character.displaySurnameLK = GetParam().surnameLK;
    character.displayNameLK = GetParam().surnameLK == 0 ? 10022 : 10012;
    Use(GetParam().language);
    EXPECT_EQ(LocalizationService::GetCharacterFullName(character), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, FullNameTest,
                         ::testing::Values(FullName{ELanguageName::简体中文, 10011, "周守文"},
                                           FullName{ELanguageName::繁体中文, 10011, "周守文"},
                                           FullName{ELanguageName::英语, 10011, "Zhou Shouwen"},
                                           FullName{ELanguageName::英语, 0, "Inky"}));

TEST_F(LocalizationTest, ALanguageIsNamedInTheCurrentLanguageElseByItsValueName) {
    Register<Zeph::EnUS_Normal>({Text<Zeph::EnUS_Normal>(156, "French"), Text<Zeph::EnUS_Normal>(157, "")});
    Use(ELanguageName::英语);
    EXPECT_EQ(LocalizationService::GetLanguageName(ELanguageName::法语), "French");
    // No text with content is registered for German, so the name of the enumerator is shown
    // instead of an empty label.
    EXPECT_EQ(LocalizationService::GetLanguageName(ELanguageName::德语), "德语");
    // A value without an enumerator has no name to fall back on and is written as its number.
    EXPECT_EQ(LocalizationService::GetLanguageName(static_cast<ELanguageName>(13)), "13");
}

TEST_F(LocalizationTest, WindowModesAndBoundFunctionsAreNamedByTheirTextKeys) {
    Register<Zeph::EnUS_Normal>({Text<Zeph::EnUS_Normal>(102, "Full screen")});
    Use(ELanguageName::英语);
    EXPECT_EQ(LocalizationService::GetWindowModeName(Zeph::EWindowMode::全屏模式), "Full screen");
    // Only key 102 was registered, so this mode falls back to its enumerator's name, as languages
    // do.
    EXPECT_EQ(LocalizationService::GetWindowModeName(Zeph::EWindowMode::无边框窗口模式), "无边框窗口模式");
    EXPECT_EQ(LocalizationService::GetWindowModeName(static_cast<Zeph::EWindowMode>(9)), "9");

    using F = Zeph::EKeyMapFunction;
    const std::vector<F> functions{F::加速, F::None, F::交互};
    // Three functions give two keys: None is left out, and the others stay in the order asked for,
    // 87 for the first and 82 for the third. The keyboard list below does the same with its own
    // keys.
    EXPECT_EQ(LocalizationService::GetKeyMapTextListOfHandler(functions), (std::vector<uint32_t>{87, 82}));
    EXPECT_EQ(LocalizationService::GetKeyMapTextListOfKB(functions), (std::vector<uint32_t>{73, 72}));
    EXPECT_TRUE(LocalizationService::GetKeyMapTextListOfKB({}).empty());
    // Asked for alone, None cannot be left out, so it gives key 0, for which GetUIText returns an
    // empty string.
    EXPECT_EQ(LocalizationService::GetKeyMapTextOfKB(F::None), 0u);
}

TEST_F(LocalizationTest, FormattedTextsTakeTheirArguments) {
    // The rows go into the Simplified Chinese table because this test never changes the language.
    Register<Zeph::ZhCHS_Normal>({Text<Zeph::ZhCHS_Normal>(9102, "第{0}天"),
                                  Text<Zeph::ZhCHS_Normal>(9101, "获得{0}{1}"),
                                  Text<Zeph::ZhCHS_Normal>(9103, "是否前往{1}")});
    EXPECT_EQ(LocalizationService::GetUIText(9102, {"3"}), "第3天");
    EXPECT_EQ(LocalizationService::GetUIText(9101, {"钥匙", "×2"}), "获得钥匙×2");
    // One argument fills only {0}. The pattern asks for {1}, so it comes back unformatted.
    EXPECT_EQ(LocalizationService::GetUIText(9103, {"书店"}), "是否前往{1}") << "a missing argument";
}

struct DialogCase {
    const char* name;
    ELanguageName language;
    uint32_t id;
    const char* expected;
};

class DialogTextTest : public LocalizationTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    DialogTextTest() {
        Register<Zeph::DialogTable_EnUS>({Line<Zeph::DialogTable_EnUS>(1, "\t Meow. \u3000")});
    }
};

// The id selects a row in the current language's table; without a row the record's own text is
// used. Either result is trimmed, except for a number that is no language: then the record's text
// comes back with its blanks.
TEST_P(DialogTextTest, LinesAreTrimmedAndFallBackToSimplifiedChinese) {
    Zeph::DialogTable line;
    line.id = GetParam().id;
    // The blanks mix ASCII ones with the ideographic space U+3000 and the no-break space U+00A0,
    // so trimming only ASCII would leave some behind.
    line.text = "\u3000 喵。\u00a0\n";
    Use(GetParam().language);
    EXPECT_EQ(LocalizationService::GetDialogText(line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DialogTextTest,
    ::testing::Values(DialogCase{"SimplifiedChinese", ELanguageName::简体中文, 1, "喵。"},
                      DialogCase{"Translated", ELanguageName::英语, 1, "Meow."},
                      DialogCase{"NotTranslated", ELanguageName::英语, 2, "喵。"},
                      DialogCase{"NoTableForTheLanguage", ELanguageName::日语, 1, "喵。"},
                      DialogCase{"NoLanguage", static_cast<ELanguageName>(13), 1, "\u3000 喵。\u00a0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, AChangeOfLanguageIsAnnouncedOnlyWhenItChangesSomething) {
    // The handler reads the language itself, so the list also proves that the new language is
    // already set when the event is raised.
    std::vector<ELanguageName> heard;
    const int token =
        LocalizationService::onLanguageChanged.Add([&] { heard.push_back(LocalizationService::Language()); });
    // The service starts in this language, so nothing is announced; the second Korean call is
    // silent for the same reason.
    Use(ELanguageName::简体中文);
    Use(ELanguageName::韩语);
    Use(ELanguageName::韩语);
    // The event is static and outlives the test, while the handler refers to a local variable, so
    // it has to be removed before the test returns.
    LocalizationService::onLanguageChanged.Remove(token);
    EXPECT_EQ(heard, std::vector<ELanguageName>{ELanguageName::韩语});
}

TEST_F(LocalizationTest, TheLanguageSetCommandChangesToTheBodysLanguage) {
    int heard = 0;
    const int token = LocalizationService::onLanguageChanged.Add([&] { ++heard; });
    Zeph::LocalizationServiceCommand command;
    command.Execute({"LANGUAGE_SET", ELanguageName::英语, ""});
    EXPECT_EQ(LocalizationService::Language(), ELanguageName::英语);
    command.Execute({"LANGUAGE_SET", ELanguageName::英语, ""});
    // The body may be the enumerator or its number: 12 is Russian.
    command.Execute({"LANGUAGE_SET", int32_t{12}, ""});
    EXPECT_EQ(LocalizationService::Language(), ELanguageName::俄语);
    // A string, even one that names a language, and an empty body are ignored, so Russian stays.
    command.Execute({"LANGUAGE_SET", std::string("日语"), ""});
    command.Execute({"LANGUAGE_SET", {}, ""});
    LocalizationService::onLanguageChanged.Remove(token);
    EXPECT_EQ(LocalizationService::Language(), ELanguageName::俄语);
    // Five commands raise two events, one for English and one for Russian. The repeated English
    // and the two ignored bodies raise none.
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace DataTest
