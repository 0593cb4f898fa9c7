/*
 * Checks what ZephConfig loads at start-up and how it answers afterwards. The Init tests serialise
 * sample records, some spoiled on purpose, write them where Init looks, run it and compare the
 * loaded objects and the log; a bad setup file and a bad reasoning file are tried separately, with
 * the other one good. The remaining tests cover data paths, reading from another folder, update
 * settings, the scale rate and the input device event, whose listeners each test has to remove
 * itself.
 */
#include "core/startup/ZephConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/startup/ZephConfigFixture.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/GameSamples.h"

namespace CoreTest {
namespace {

using Zeph::ZephConfig;

// A failed write is recorded and gives an empty vector, so the test goes on with an empty file
// instead of dereferencing an error.
std::vector<uint8_t> Stored(const Engine::Record& record) {
    auto bytes = Engine::Nrbf::WriteObject(record);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// A stream whose only object is a null.
std::vector<uint8_t> NullRoot() {
    return {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 10, 11};
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

class InitTest : public ConfigTest {
protected:
    void WriteReasoning() {
        WriteAsset("DataAsset/Reasonings/Prd.grea", Stored(*Zeph::Test::SampleReasoning()));
    }
};

TEST_F(InitTest, ReadsTheSetupFileAndTheReasoningFromThePackage) {
    WriteAsset("DataAsset/config.gdata", Stored(*Zeph::Test::SampleSetup()));
    WriteReasoning();
    // Set before Init, which reads both. The largest resolution stands in the middle of the list
    // and differs from the current screen, so neither the last entry nor the screen size can pass
    // for it.
    engine.Platform().SetScreenSize({1920, 1080});
    engine.Platform().SetResolutions({{1280, 720}, {1920, 1200}, {1920, 1080}});

    ZephConfig::Init();

    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::setupConfig, Zeph::Test::SampleSetup()), "");
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::reasoningData, Zeph::Test::SampleReasoning()), "");
    EXPECT_TRUE(ZephConfig::logDebug) << "a test build writes debug lines";
    ASSERT_TRUE(ZephConfig::fullScreenSize);
    EXPECT_EQ(*ZephConfig::fullScreenSize, (std::array<int32_t, 2>{1920, 1200}));
    EXPECT_TRUE(Lines(Engine::LogType::Error).empty());
    const std::string assets = "jar:file://" + Package() + "!/assets/DataAsset/";
    const std::vector<std::string> expected = {"读取文件流：" + assets + "config.gdata", "版本：1.0.7",
                                               "当前屏幕分辨率：1920x1080", "最大屏幕分辨率：1920x1200",
                                               "读取文件流：" + assets + "Reasonings/Prd.grea"};
    // Compared as a whole list, so order counts too: setup file, version, current screen, largest
    // resolution, then the reasoning file.
    EXPECT_EQ(Lines(Engine::LogType::Log), expected);
}

// One unusable file, tried as the setup and as the reasoning. The bytes come from a function so
// that they are built while the test runs, where a failed check in Stored counts against that
// test.
struct BadSetup {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;  // null: no file
    bool logged = true;                           // a null root is no failure and is not logged
};

class SetupFallbackTest : public InitTest, public ::testing::WithParamInterface<BadSetup> {};

TEST_P(SetupFallbackTest, KeepsTheDefaultsLogsWhyAndCarriesOn) {
    if (GetParam().bytes) WriteAsset("DataAsset/config.gdata", GetParam().bytes());
    WriteReasoning();

    ZephConfig::Init();

    ASSERT_TRUE(ZephConfig::setupConfig);
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::setupConfig, std::make_shared<Zeph::SetupConfig>()), "");
    EXPECT_TRUE(ZephConfig::setupConfig->showGuide);
    EXPECT_EQ(ZephConfig::setupConfig->versionId, std::nullopt);
    EXPECT_FALSE(ZephConfig::EnableTest());
    EXPECT_FALSE(ZephConfig::logDebug);
    const auto errors = Lines(Engine::LogType::Error);
    // A null root falls back to the defaults without an error; the others log exactly one. ASSERT
    // stops on a wrong count, since errors[0] is read next.
    ASSERT_EQ(errors.size(), GetParam().logged ? 1u : 0u);
    if (GetParam().logged) {
        EXPECT_NE(errors[0].find("config.gdata"), std::string::npos) << errors[0];
    }
    const auto lines = Lines(Engine::LogType::Log);
    // The version line is still written, with nothing after the colon because versionId has no
    // value.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "版本："), lines.end());
    // Start-up went on to the screen size and the reasoning.
    EXPECT_TRUE(ZephConfig::fullScreenSize);
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::reasoningData, Zeph::Test::SampleReasoning()), "");
}

// OtherRootClass is a complete stream whose root is a reasoning where a setup is wanted; Truncated
// has the right class but ends halfway.
INSTANTIATE_TEST_SUITE_P(
    Files, SetupFallbackTest,
    ::testing::Values(BadSetup{"Missing", nullptr},
                      BadSetup{"OtherRootClass", [] { return Stored(*Zeph::Test::SampleReasoning()); }},
                      BadSetup{"NullRoot", NullRoot, false},
                      BadSetup{"Truncated", [] { return Truncated(Stored(*Zeph::Test::SampleSetup())); }},
                      BadSetup{"NotAStream",
                               [] {
                                   return std::vector<uint8_t>{'{', '}'};
                               }}),
    [](const auto& info) { return info.param.name; });

class ReasoningFallbackTest : public InitTest, public ::testing::WithParamInterface<BadSetup> {};

TEST_P(ReasoningFallbackTest, LeavesAnEmptyReasoningAndLogsWhy) {
    WriteAsset("DataAsset/config.gdata", Stored(*Zeph::Test::SampleSetup()));
    if (GetParam().bytes) WriteAsset("DataAsset/Reasonings/Prd.grea", GetParam().bytes());

    ZephConfig::Init();

    EXPECT_EQ(ZephConfig::setupConfig->versionId, "1.0.7");
    ASSERT_TRUE(ZephConfig::reasoningData);
    EXPECT_EQ(ZephConfig::reasoningData->dic.Count(), 0u);
    // Asking for a day that is not there still gives an object that can be used, with no parts in
    // it.
    EXPECT_TRUE(ZephConfig::reasoningData->GetConfig(Zeph::EDay::第一天)->parts.empty());
    const auto errors = Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), GetParam().logged ? 1u : 0u);
    if (GetParam().logged) {
        EXPECT_NE(errors[0].find("Reasonings/Prd.grea"), std::string::npos) << errors[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReasoningFallbackTest,
    ::testing::Values(BadSetup{"Missing", nullptr},
                      BadSetup{"OtherRootClass", [] { return Stored(*Zeph::Test::SampleSetup()); }},
                      BadSetup{"NullRoot", NullRoot, false},
                      BadSetup{"Truncated",
                               [] { return Truncated(Stored(*Zeph::Test::SampleReasoning())); }}),
    [](const auto& info) { return info.param.name; });

// useDataFile picks between two bases: an address inside the package, or a plain path under
// Main/Data, the form getLocalDataPath gives. An empty name yields the base itself, closing slash
// included.
TEST_F(ConfigTest, DataFilesComeFromThePackageOrTheLocalDataFolder) {
    EXPECT_EQ(ZephConfig::getDataAssetPath("Reasonings/Prd.grea"),
              "jar:file://" + Package() + "!/assets/DataAsset/Reasonings/Prd.grea");
    EXPECT_EQ(ZephConfig::getDataAssetPath(""), "jar:file://" + Package() + "!/assets/DataAsset/");
    ZephConfig::useDataFile = false;
    EXPECT_EQ(ZephConfig::getDataAssetPath("Reasonings/Prd.grea"),
              Package() + "/Main/Data/Reasonings/Prd.grea");
    EXPECT_EQ(ZephConfig::getLocalDataPath("npc.gdata"), Package() + "/Main/Data/npc.gdata");
}

TEST_F(ConfigTest, ImportConfigReadsFromTheGivenFolder) {
    const std::string other = folder / "elsewhere";
    WriteFile(other + "/config.gdata", Stored(*Zeph::Test::SampleSetup()));
    ZephConfig::ImportConfig("file://" + other + "/");
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::setupConfig, Zeph::Test::SampleSetup()), "");
    EXPECT_EQ(ZephConfig::setupConfig->GetPackageName(), "com.zeph.样例");
}

// The update's storage and limits are the setup file's where it gives them; a file without them, or
// with empty texts and zeros, gives the defaults again, whatever an earlier file said.
TEST_F(ConfigTest, TheUpdateSettingsComeFromTheSetupFileElseTheDefaults) {
    const std::string other = folder / "elsewhere";
    // Every value differs from its default, so the loop below shows each one being put back rather
    // than never touched.
    Zeph::SetupConfig setup;
    setup.ossEndpoint = "localhost:8443";
    setup.ossBucket = "test-bucket";
    setup.ossCaFile = "/tmp/ca.pem";
    setup.hotUpdateUnpackLimit = 1000;
    setup.hotUpdateVersionFileLimit = 100;
    setup.hotUpdateTimeLimit = 5;
    setup.hotUpdateLowSpeed = 10;
    setup.hotUpdateLowSpeedTime = 2;
    WriteFile(other + "/config.gdata", Stored(setup));
    ZephConfig::ImportConfig("file://" + other + "/");
    EXPECT_EQ(ZephConfig::ossEndpoint, "localhost:8443");
    EXPECT_EQ(ZephConfig::ossBucket, "test-bucket");
    EXPECT_EQ(ZephConfig::ossCaFile, "/tmp/ca.pem");
    EXPECT_EQ(ZephConfig::hotUpdateUnpackLimit, 1000u);
    EXPECT_EQ(ZephConfig::hotUpdateVersionFileLimit, 100u);
    EXPECT_EQ(ZephConfig::hotUpdateTimeLimit, 5);
    EXPECT_EQ(ZephConfig::hotUpdateLowSpeed, 10);
    EXPECT_EQ(ZephConfig::hotUpdateLowSpeedTime, 2);

    Zeph::SetupConfig blank;
    blank.ossEndpoint = "";
    // The first pass has to clear the values set above; the second, with the defaults in place,
    // shows that an empty endpoint does not replace them. It also leaves the defaults behind, as
    // the fixture does not reset these statics.
    for (const auto& without : {*Zeph::Test::SampleSetup(), blank}) {
        WriteFile(other + "/config.gdata", Stored(without));
        ZephConfig::ImportConfig("file://" + other + "/");
        EXPECT_EQ(ZephConfig::ossEndpoint, "storage.zeph-game.invalid");
        EXPECT_EQ(ZephConfig::ossBucket, "zeph-resources");
        EXPECT_EQ(ZephConfig::ossCaFile, "");
        EXPECT_EQ(ZephConfig::hotUpdateUnpackLimit, uint64_t{512} << 20);
        EXPECT_EQ(ZephConfig::hotUpdateVersionFileLimit, uint64_t{1} << 20);
        EXPECT_EQ(ZephConfig::hotUpdateTimeLimit, 1800);
        EXPECT_EQ(ZephConfig::hotUpdateLowSpeed, 1024);
        EXPECT_EQ(ZephConfig::hotUpdateLowSpeedTime, 30);
    }
}

// The cases fix the precedence: handheld gives 1.17 even on a Steam Deck, mobile raises that to
// 1.2 but changes nothing alone, and a Steam Deck that is not handheld gives 1.2.
struct ScaleCase {
    bool handheld, mobile, steamDeck;
    float expected;
};

class ScaleRateTest : public ConfigTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleRateTest, FollowsTheDeviceClass) {
    ZephConfig::setupConfig = std::make_shared<Zeph::SetupConfig>();
    ZephConfig::setupConfig->handheldMode = GetParam().handheld;
    ZephConfig::setupConfig->mobileMode = GetParam().mobile;
    ZephConfig::isSteamDeck = GetParam().steamDeck;
    EXPECT_FLOAT_EQ(ZephConfig::GetScaleRate(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ScaleRateTest,
    ::testing::Values(ScaleCase{false, false, false, 1.0f}, ScaleCase{false, true, false, 1.0f},
                      ScaleCase{false, false, true, 1.2f}, ScaleCase{true, false, false, 1.17f},
                      ScaleCase{true, true, false, 1.2f}, ScaleCase{true, false, true, 1.17f}));

// setupConfig is null here, as the fixture resets it after each test; the getters must answer
// false and 1 instead of reading through it.
TEST_F(ConfigTest, WithoutASetupEverySwitchIsOff) {
    EXPECT_FALSE(ZephConfig::EnableTest() || ZephConfig::MobileMode() || ZephConfig::HandheldMode() ||
                 ZephConfig::AllowSteam() || ZephConfig::AllowEpic());
    EXPECT_FLOAT_EQ(ZephConfig::GetScaleRate(), 1.0f);
}

TEST_F(ConfigTest, DeviceSwitchTellsListenersOfChangesOnlyAndHidesTheCursorForAGamepad) {
    int heard = 0;
    const int listener = ZephConfig::onHandlerChanged.Add([&] { ++heard; });
    // A listener that leaves on its first call, as a closing panel does.
    int leaving = 0;
    int leaver = 0;
    // The id is caught by reference because Add returns it only after the listener is built.
    // Removing itself in the middle of its own call must be allowed.
    leaver = ZephConfig::onHandlerChanged.Add([&] {
        ++leaving;
        ZephConfig::onHandlerChanged.Remove(leaver);
    });
    auto& cursor = engine.GetRuntime().GetInput().Cursor();

    // No change of device, so no call, yet the keyboard and mouse flag is still set.
    ZephConfig::ActiveHandler(false);
    EXPECT_EQ(heard, 0) << "keyboard and mouse were not the gamepad before either";
    EXPECT_TRUE(ZephConfig::kbMouseActive);
    EXPECT_TRUE(cursor.visible);

    ZephConfig::ActiveHandler(true);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ZephConfig::handlerActive);
    EXPECT_FALSE(ZephConfig::kbMouseActive);
    EXPECT_FALSE(cursor.visible);

    ZephConfig::ActiveHandler(true);
    EXPECT_EQ(heard, 1);

    ZephConfig::ActiveHandler(false);
    EXPECT_EQ(heard, 2);
    // Two changes reached the listener that stayed, but only the first reached the one that left.
    EXPECT_EQ(leaving, 1);
    EXPECT_TRUE(cursor.visible);

    // The event is static and its listeners refer to locals of this test, so they must be gone
    // before it ends; the leaver already is.
    ZephConfig::onHandlerChanged.Remove(listener);
    EXPECT_EQ(ZephConfig::onHandlerChanged.Count(), 0u);
}

TEST_F(ConfigTest, AListenerRemovedDuringAChangeIsNotCalledAndOneAddedWaitsForTheNext) {
    std::vector<std::string> calls;
    // Both ids are caught by reference and stay 0 until Add returns. For added, 0 also means not
    // added yet, so the second change does not add it again.
    int second = 0;
    int added = 0;
    const int first = ZephConfig::onHandlerChanged.Add([&] {
        calls.push_back("first");
        ZephConfig::onHandlerChanged.Remove(second);  // the panel it closes goes with its listener
        if (!added) added = ZephConfig::onHandlerChanged.Add([&] { calls.push_back("added"); });
    });
    second = ZephConfig::onHandlerChanged.Add([&] { calls.push_back("second"); });

    ZephConfig::ActiveHandler(true);
    // The removed listener is skipped although it was registered when the change began, and the
    // added one does not run in the change that added it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    ZephConfig::ActiveHandler(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));

    ZephConfig::onHandlerChanged.Remove(first);
    ZephConfig::onHandlerChanged.Remove(added);
    EXPECT_EQ(ZephConfig::onHandlerChanged.Count(), 0u);
}

}  // namespace
}  // namespace CoreTest
