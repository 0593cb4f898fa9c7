// Version texts of the resource update, the device's resource version and the size text of the prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/startup/ZephConfig.h"
#include "data/bundles/UpdateStatePrompts.h"
#include "data/bundles/UpdateSystem.h"
#include "support/ConsoleCapture.h"

namespace {

using Zeph::UpdateSystem;

constexpr uint64_t Packed(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    return (a << 52) + (b << 40) + (c << 28) + d;
}

struct VersionTest : ::testing::Test {
    VersionTest() {
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.text == "verStr's format is not crect") ++malformed;
        });
    }
    // setupConfig is static, so a config set by one test would otherwise still be there for the
    // next.
    ~VersionTest() override { Zeph::ZephConfig::setupConfig.reset(); }
    void Dispatch() { engine->GetRuntime().GetLog().Dispatch(); }

    EngineTest::GameEngine engine;
    int malformed = 0;
};

struct PackCase {
    const char* text;
    uint64_t packed;  // 0 with the log line
};

TEST_F(VersionTest, TextsPackIntoOrderedNumbersAndMalformedOnesIntoZeroWithALogLine) {
    const PackCase cases[] = {
        {"1.2.3.4", Packed(1, 2, 3, 4)},
        {"1.2.3.4.5", Packed(1, 2, 3, 4)},
        {"1.2.3.4.x", Packed(1, 2, 3, 4)},
        {"0.0.0.0", 0},
        {"4095.4095.4095.268435455", Packed(4095, 4095, 4095, 268435455)},
        {"1.2.3", 0},
        {"", 0},
        {"1..3.4", 0},
        {"a.b.c.d", 0},
        {"-1.2.3.4", 0},
        {"+1.2.3.4", 0},
        {" 1.2.3.4", 0},
        {"1.2.3.4 ", 0},
        {"4294967296.0.0.0", 0},
    };
    int expectedLogs = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(UpdateSystem::getVerFromString(c.text), c.packed) << c.text;
        if (c.packed == 0 && std::string(c.text) != "0.0.0.0") ++expectedLogs;
    }
    Dispatch();
    EXPECT_EQ(malformed, expectedLogs);

    EXPECT_EQ(UpdateSystem::getStrVerFromUInt64(Packed(1, 2, 3, 4)), "1.2.3.4");
    // These are the largest parts that fit, and together they set all 64 bits, so a part cut short
    // or overlapping its neighbour would show in the text.
    EXPECT_EQ(UpdateSystem::getStrVerFromUInt64(Packed(4095, 4095, 4095, 268435455)),
              "4095.4095.4095.268435455");
    // Ordered as versions are: every part outweighs all parts after it.
    const char* ordered[] = {"0.0.0.1", "0.0.0.268435455", "0.0.1.0", "0.0.4095.0", "0.1.0.0",
                             "1.0.0.0", "1.0.0.9",         "1.0.1.0", "2.0.0.0"};
    // Comparing neighbours is enough because less-than carries along the list. The tightest step
    // is 0.0.0.268435455, which packs to one less than 0.0.1.0.
    for (size_t i = 1; i < std::size(ordered); ++i)
        EXPECT_LT(UpdateSystem::getVerFromString(ordered[i - 1]), UpdateSystem::getVerFromString(ordered[i]))
            << ordered[i - 1] << " < " << ordered[i];
    EXPECT_EQ(UpdateSystem::getShortVerFromLongVer("1.0.3.4"), "1.0.3");
    EXPECT_EQ(UpdateSystem::getShortVerFromLongVer("1"), "1");
}

// The version file's versions name folders and URLs, so only exact four-part texts that pack without
// loss pass, and they pass in one spelling.
TEST_F(VersionTest, OnlyExactFourPartVersionsInRangeAreAcceptedAndInTheirCanonicalText) {
    // A part one too large would carry into its neighbour: 0.4096.0.0 would pack to 4096 << 40,
    // the same number as 1.0.0.0. A fifth part is refused here although getVerFromString ignores
    // it.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"1.0.0.3", "1.0.0.3"},
        {"01.000.0.03", "1.0.0.3"},
        {"4095.4095.4095.268435455", "4095.4095.4095.268435455"},
        {"4096.0.0.0", std::nullopt},
        {"0.4096.0.0", std::nullopt},
        {"0.0.4096.0", std::nullopt},
        {"0.0.0.268435456", std::nullopt},
        {"1.0.0.3.4", std::nullopt},
        {"1.0.0", std::nullopt},
        {"1.0.0./", std::nullopt},
        {"../../x.0.0.0", std::nullopt},
        {"1.0.0.3/../..", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, canonical] : cases)
        EXPECT_EQ(UpdateSystem::CanonicalVersion(text), canonical) << text;
}

// The stored version wins when it is newer; an older or unparsable one gives way to the application's,
// and the downloaded resources, older than the application, go.
TEST_F(VersionTest, TheResourceVersionIsTheNewerOfStoredAndLocal) {
    Zeph::ZephConfig::setupConfig = std::make_shared<Zeph::SetupConfig>();
    Zeph::ZephConfig::setupConfig->versionId = "1.0.2.0";
    auto& prefs = engine->GetRuntime().GetPrefs();
    const auto root = engine.persistent.Path();
    // Run before every case, because a case that deletes leaves the folders missing for the one
    // after it.
    const auto plant = [&] {
        for (const char* folder : {"AssetBundles", "Data", "Saves"}) {
            std::filesystem::create_directories(root / folder);
            std::ofstream(root / folder / "f") << "x";
        }
    };
    struct Case {
        const char* stored;  // "" for none
        const char* result;
        bool deletes;
    };
    for (const Case& c :
         {Case{"", "1.0.2.0", false}, Case{"1.0.3.7", "1.0.3.7", false}, Case{"1.0.2.0", "1.0.2.0", false},
          Case{"1.0.1.9", "1.0.2.0", true}, Case{"garbage", "1.0.2.0", true}}) {
        plant();
        // The prefs outlive a round and hold the result of the previous one, so the key must be
        // set or removed here.
        if (*c.stored)
            ASSERT_TRUE(prefs.SetString("ResourceVersion", c.stored));
        else
            ASSERT_TRUE(prefs.DeleteKey("ResourceVersion"));
        EXPECT_EQ(UpdateSystem::ResourceVersion(), c.result) << c.stored;
        // The chosen version is also written back, so the stored one is replaced when the
        // application's wins.
        EXPECT_EQ(prefs.GetString("ResourceVersion"), c.result);
        EXPECT_EQ(std::filesystem::exists(root / "AssetBundles"), !c.deletes) << c.stored;
        EXPECT_EQ(std::filesystem::exists(root / "Data"), !c.deletes) << c.stored;
        EXPECT_TRUE(std::filesystem::exists(root / "Saves" / "f"));
    }
}

TEST(UpdateSizeTextTest, WholeBytesKibibytesOrMebibytesWithoutASpace) {
    // Fractions are cut, not rounded: 5000000 / 1048576 is about 4.77 and gives 4M, and 1048575
    // stays at 1023K. Mebibytes are the largest unit, and 3.0e9 is beyond a signed 32-bit integer,
    // so the conversion must not pass through one.
    const std::pair<float, const char*> cases[] = {
        {0, "0B"},       {1023, "1023B"}, {1024, "1K"},       {1048575, "1023K"},
        {1048576, "1M"}, {5000000, "4M"}, {1023.9f, "1023B"}, {3.0e9f, "2861M"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Zeph::UpdateStatePrompts::SizeText(bytes), text) << bytes;
}

}  // namespace
