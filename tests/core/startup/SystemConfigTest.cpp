/*
 * Checks how the static settings of SystemConfig are filled from stored preferences, from a
 * packaged settings text and by direct setter calls. Where a default could hide a missing write, a
 * test first moves the statics away from the expected result, then calls init, loadConf or a
 * setter and reads back statics, preferences and recorded warnings. init takes in preferences and
 * text together; loadConf is called alone where only the text matters. The statics outlive a test,
 * so each one relies on the fixture's destructor to restore the defaults.
 */
#include "core/startup/SystemConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/startup/SystemConfigFixture.h"

namespace CoreTest {
namespace {

using Kestrel::Renderquality;
using Kestrel::SystemConfig;
using Settings = Kestrel::ConfigMap;

constexpr const char* kSwitchKeys[] = {"SoundSwich", "MusicSwich", "NetPlayerShowSwich"};

// Swaps in a callback that records a failure without ending the test, so the checks after it still
// run. The fixture's destructor sets the callbacks back to null.
void FailOnCall(Kestrel::callbackSystemConfig& callback) {
    callback = [] { ADD_FAILURE() << "no callback may run"; };
}

// A preference as an integer or, as another program might have left it, as text.
using Stored = std::variant<int32_t, std::string>;

// ASSERT_TRUE leaves only this function, so after a failed write the calling test goes on with the
// failure recorded.
void Store(Engine::Preferences& prefs, const char* key, const Stored& stored) {
    const auto written = std::holds_alternative<int32_t>(stored)
                             ? prefs.SetInt(key, std::get<int32_t>(stored))
                             : prefs.SetString(key, std::get<std::string>(stored));
    ASSERT_TRUE(written) << written.error();
}

TEST_F(SystemConfigTest, InitWithoutPreferencesStoresTheSwitchesOnAndKeepsTheLevel) {
    // Off beforehand, so that finding them on afterwards proves init set them and the defaults did
    // not merely survive.
    SystemConfig::soundSwich_ = SystemConfig::musicSwith_ = SystemConfig::netPlayerShowSwith_ = false;
    FailOnCall(SystemConfig::_callbackSound);
    FailOnCall(SystemConfig::_callbackMusic);
    FailOnCall(SystemConfig::_callbackNetPlayer);
    // Enable is not what the setter pairs with Normal, so its survival shows that init applies no
    // filtering when no level is stored.
    Engine::QualitySettings::anisotropicFiltering = Engine::AnisotropicFiltering::Enable;
    EXPECT_EQ(SystemConfig::ServerEnv, "prd");

    SystemConfig::init();

    for (const char* key : kSwitchKeys) EXPECT_EQ(Prefs().GetInt(key, -1), 1) << key;
    EXPECT_TRUE(SystemConfig::soundSwich_ && SystemConfig::musicSwith_ && SystemConfig::netPlayerShowSwith_);
    EXPECT_EQ(SystemConfig::renderquality(), Renderquality::Normal);
    EXPECT_FALSE(SystemConfig::isUserSetRenderQuality());
    EXPECT_FALSE(Prefs().HasKey("Renderquality"));
    EXPECT_EQ(Engine::QualitySettings::anisotropicFiltering, Engine::AnisotropicFiltering::Enable);
    EXPECT_EQ(SystemConfig::ServerEnv, "");  // no settings text in this package
}

// A stored switch is on only for the integer 1; anything else stored reads as off and stays stored.
struct StoredSwitch {
    Stored stored;
    bool on;
};

class StoredSwitchTest : public SystemConfigTest, public testing::WithParamInterface<StoredSwitch> {};

TEST_P(StoredSwitchTest, OnlyOneIsOn) {
    for (const char* key : kSwitchKeys) Store(Prefs(), key, GetParam().stored);
    // Start from the opposite value: for a stored 2 the switches begin on and must be turned off,
    // for a stored 1 they begin off.
    SystemConfig::soundSwich_ = SystemConfig::musicSwith_ = SystemConfig::netPlayerShowSwith_ =
        !GetParam().on;

    SystemConfig::init();

    EXPECT_EQ(SystemConfig::soundSwich(), GetParam().on);
    EXPECT_EQ(SystemConfig::musicSwich(), GetParam().on);
    EXPECT_EQ(SystemConfig::netPlayerShowSwith_, GetParam().on);
    // The text case has no integer to compare. A stored 2 must still read 2: init neither turns it
    // into 0 nor writes the default 1 over it.
    if (const auto* number = std::get_if<int32_t>(&GetParam().stored)) {
        for (const char* key : kSwitchKeys) EXPECT_EQ(Prefs().GetInt(key), *number) << key;
    }
}

// 2 and -1 would pass a check for nonzero, and the text would pass after a conversion; all three
// must read as off.
INSTANTIATE_TEST_SUITE_P(Values, StoredSwitchTest,
                         testing::Values(StoredSwitch{1, true}, StoredSwitch{0, false},
                                         StoredSwitch{2, false}, StoredSwitch{-1, false},
                                         StoredSwitch{std::string("1"), false}));

struct StoredLevel {
    Stored stored;
    Renderquality level;
};

class StoredLevelTest : public SystemConfigTest, public testing::WithParamInterface<StoredLevel> {};

TEST_P(StoredLevelTest, IsTakenAsStored) {
    Store(Prefs(), "Renderquality", GetParam().stored);

    SystemConfig::init();

    EXPECT_EQ(SystemConfig::renderquality(), GetParam().level);
    // Holds for the text case as well: a preference under the key counts as the user's choice even
    // when its value cannot be used as a level.
    EXPECT_TRUE(SystemConfig::isUserSetRenderQuality());
}

// A level outside the known ones is not corrected; one stored as text is no level and keeps the default.
INSTANTIATE_TEST_SUITE_P(Values, StoredLevelTest,
                         testing::Values(StoredLevel{0, Renderquality::Low},
                                         StoredLevel{3, Renderquality::VeryHigh},
                                         StoredLevel{7, static_cast<Renderquality>(7)},
                                         StoredLevel{std::string("2"), Renderquality::Normal}));

struct LevelCase {
    Renderquality level;
    Engine::AnisotropicFiltering filtering;
};

class RenderQualitySetterTest : public SystemConfigTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(RenderQualitySetterTest, StoresTheLevelAndSetsTheFiltering) {
    // Begin with the filtering the case does not expect, so a setter that leaves it alone fails.
    Engine::QualitySettings::anisotropicFiltering =
        GetParam().filtering == Engine::AnisotropicFiltering::Enable ? Engine::AnisotropicFiltering::Disable
                                                                     : Engine::AnisotropicFiltering::Enable;
    SystemConfig::renderquality(GetParam().level);

    EXPECT_EQ(SystemConfig::renderquality(), GetParam().level);
    EXPECT_EQ(Prefs().GetInt("Renderquality", -1), static_cast<int32_t>(GetParam().level));
    EXPECT_EQ(Engine::QualitySettings::anisotropicFiltering, GetParam().filtering);
    EXPECT_TRUE(SystemConfig::isUserSetRenderQuality());
}

// The unknown level 7 is stored unchanged but gets filtering off, so the choice cannot be a plain
// "High or above" comparison.
INSTANTIATE_TEST_SUITE_P(
    Levels, RenderQualitySetterTest,
    testing::Values(LevelCase{Renderquality::Low, Engine::AnisotropicFiltering::Disable},
                    LevelCase{Renderquality::Normal, Engine::AnisotropicFiltering::Disable},
                    LevelCase{Renderquality::High, Engine::AnisotropicFiltering::Enable},
                    LevelCase{Renderquality::VeryHigh, Engine::AnisotropicFiltering::Enable},
                    LevelCase{static_cast<Renderquality>(7), Engine::AnisotropicFiltering::Disable}));

// The setter and the getter are overloads of one name; the pointer types of set and get choose
// between them.
struct SwitchSetter {
    const char* key;
    void (*set)(bool);
    bool (*get)();
    Kestrel::callbackSystemConfig* callback;
};

class SwitchSetterTest : public SystemConfigTest, public testing::WithParamInterface<SwitchSetter> {};

// The callback sees the new value, and the preference is written after it.
TEST_P(SwitchSetterTest, StoresThenCallsBackThenWrites) {
    const SwitchSetter& s = GetParam();
    std::vector<std::pair<bool, bool>> calls;  // value seen, preference there
    *s.callback = [&] { calls.emplace_back(s.get(), Prefs().HasKey(s.key)); };

    s.set(false);
    EXPECT_EQ(Prefs().GetInt(s.key, -1), 0);
    s.set(true);
    EXPECT_EQ(Prefs().GetInt(s.key, -1), 1);
    // The first call finds no key, as the write comes after the callback; at the second the key is
    // there from the first write. Hence {false, false}, then {true, true}.
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}));

    *s.callback = nullptr;
    // Without a callback the setter must skip the call and still write the preference.
    s.set(false);
    EXPECT_FALSE(s.get());
    EXPECT_EQ(Prefs().GetInt(s.key, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchSetterTest,
    testing::Values(SwitchSetter{"SoundSwich", &SystemConfig::soundSwich, &SystemConfig::soundSwich,
                                 &SystemConfig::_callbackSound},
                    SwitchSetter{"MusicSwich", &SystemConfig::musicSwich, &SystemConfig::musicSwich,
                                 &SystemConfig::_callbackMusic}),
    [](const testing::TestParamInfo<SwitchSetter>& info) { return std::string(info.param.key); });

// Covers the reading rules at once: a byte order mark and comments are passed over, element names
// and attribute order do not matter, other attributes are ignored, and only direct children of the
// root count. A missing val gives an empty value, a missing name files the value under the empty
// name.
TEST_F(SystemConfigTest, ReadsEveryChildOfTheRootByNameAndVal) {
    WriteSettings(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<config>\n"
        "  <item name=\"ServerEnv\" val=\"test\" note=\"ignored\"/>\n"
        "  <other val=\"42\" name=\"BuildVer\"/>\n"
        "  <!-- a comment -->\n"
        "  <item name=\"NoValue\"/>\n"
        "  <item val=\"nameless\"/>\n"
        "  <item name=\"Outer\" val=\"1\"><item name=\"Inner\" val=\"2\"/></item>\n"
        "</config>\n");

    SystemConfig::init();

    EXPECT_EQ(
        SystemConfig::configs_,
        (Settings{
            {"ServerEnv", "test"}, {"BuildVer", "42"}, {"NoValue", ""}, {"", "nameless"}, {"Outer", "1"}}));
    EXPECT_EQ(SystemConfig::ServerEnv, "test");
    EXPECT_EQ(SystemConfig::getConfig("BuildVer"), "42");
    // Inner sits one level too deep and was not read. It gives the same empty answer as an absent
    // name or as NoValue, so getConfig alone cannot tell these apart.
    EXPECT_EQ(SystemConfig::getConfig("Inner"), "");
    EXPECT_EQ(SystemConfig::getConfig("Absent"), "");
}

struct Present {
    const char* label;
    bool main;
    bool editor;
    const char* serverEnv;  // after loadConf over {"ServerEnv": "kept"}
};

class SettingsTextChoiceTest : public SystemConfigTest, public testing::WithParamInterface<Present> {};

TEST_P(SettingsTextChoiceTest, TheEditorTextStandsInOnlyForAMissingOne) {
    if (GetParam().main) WriteSettings(R"(<c><i name="ServerEnv" val="main"/></c>)");
    if (GetParam().editor)
        WriteSettings(R"(<c><i name="ServerEnv" val="editor"/></c>)", "Config/SysConfEditor");
    // An entry from before the read shows which text won or, with neither present, that the map
    // was left alone.
    SystemConfig::configs_ = {{"ServerEnv", "kept"}};

    SystemConfig::loadConf();

    EXPECT_EQ(SystemConfig::getConfig("ServerEnv"), GetParam().serverEnv);
    // A missing text is a normal case: neither falling back to the editor's nor finding none logs
    // a warning.
    EXPECT_TRUE(Lines(Engine::LogType::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsTextChoiceTest,
    testing::Values(Present{"Both", true, true, "main"}, Present{"MainOnly", true, false, "main"},
                    Present{"EditorOnly", false, true, "editor"}, Present{"Neither", false, false, "kept"}),
    [](const testing::TestParamInfo<Present>& info) { return std::string(info.param.label); });

struct Unusable {
    const char* label;
    std::string text;
    const char* says;
};

class UnusableSettingsTest : public SystemConfigTest, public testing::WithParamInterface<Unusable> {};

// A text that is there but cannot be used is refused whole: nothing of it is read, and the editor's
// text does not stand in for it.
TEST_P(UnusableSettingsTest, IsLoggedAndChangesNothing) {
    WriteSettings(GetParam().text);
    WriteSettings(R"(<c><i name="ServerEnv" val="editor"/></c>)", "Config/SysConfEditor");
    SystemConfig::configs_ = {{"ServerEnv", "kept"}};

    SystemConfig::loadConf();

    // The whole map is compared, so an entry taken in before the fault was met would show up here.
    EXPECT_EQ(SystemConfig::configs_, (Settings{{"ServerEnv", "kept"}}));
    const auto warnings = Lines(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("Config/SysConf: ")) << warnings[0];
    EXPECT_NE(warnings[0].find(GetParam().says), std::string::npos) << warnings[0];
}

// Except for NotXml, each text carries a readable ServerEnv ahead of its fault, which a reader
// that stores as it goes would let through. Oversized is well formed; its padding alone equals the
// limit, so the tags around it push it over.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnusableSettingsTest,
    testing::Values(
        Unusable{"NotXml", "ServerEnv=test\n", "XML: "},
        Unusable{"Damaged", R"(<c><i name="ServerEnv" val="test"/><i name="x" val=></c>)", "at byte"},
        Unusable{"TwoRoots", R"(<c><i name="ServerEnv" val="test"/></c><d/>)", "more than one root"},
        Unusable{"Oversized",
                 "<c><i name=\"ServerEnv\" val=\"test\"/>" +
                     std::string(SystemConfig::kMaxSettingsText, ' ') + "</c>",
                 "a settings text may hold"}),
    [](const testing::TestParamInfo<Unusable>& info) { return std::string(info.param.label); });

TEST_F(SystemConfigTest, ANameGivenTwiceKeepsItsFirstValue) {
    WriteSettings(
        R"(<c><i name="ServerEnv" val="first"/><i name="ServerEnv" val="second"/><i name="B" val="b"/></c>)");

    SystemConfig::init();

    // B, after the repeat, is still read: a repeated name costs only its later value, not the
    // whole text.
    EXPECT_EQ(SystemConfig::configs_, (Settings{{"ServerEnv", "first"}, {"B", "b"}}));
    EXPECT_EQ(SystemConfig::ServerEnv, "first");
    EXPECT_EQ(Lines(Engine::LogType::Warning),
              std::vector<std::string>{
                  "Config/SysConf: the setting 'ServerEnv' is given twice; the first value stays"});
}

TEST_F(SystemConfigTest, AReadReplacesTheValuesItGivesAndKeepsTheOthers) {
    WriteSettings(R"(<c><i name="ServerEnv" val="new"/></c>)");
    SystemConfig::configs_ = {{"ServerEnv", "old"}, {"BuildVer", "9"}};

    SystemConfig::loadConf();
    // The second read meets ServerEnv already in the map and must not warn, since a repeat counts
    // only within one text. BuildVer is not in the text and keeps its 9 through both reads.
    SystemConfig::loadConf();

    EXPECT_EQ(SystemConfig::configs_, (Settings{{"ServerEnv", "new"}, {"BuildVer", "9"}}));
    EXPECT_TRUE(Lines(Engine::LogType::Warning).empty());
}

}  // namespace
}  // namespace CoreTest
