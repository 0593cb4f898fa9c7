// The start-up's dialogs and window notifications for the updater's events, with the updater running
// against a real server: each failure shows its dialog through the panel service, OK retries and
// cancel quits through the platform.
#include "data/bundles/UpdateStatePrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/bundles/update/UpdateFixture.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace UpdateTest;
using Prompts = Zeph::UpdateStatePrompts;

std::string Versions(const std::string& entries) {
    return "<ResVer><curVer>1.0.0.2</curVer><g>" + entries + "</g></ResVer>";
}
std::string Entry(const std::string& version, size_t size) {
    return "<e ver=\"" + version + "\" size=\"" + std::to_string(size) + "\"/>";
}

class UpdateStatePromptsTest : public UpdateFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        BootWithUpdater();
        // The dialogs wake the panel service; the save service is there before the update, as at start-up.
        Zeph::SaveService::CreateInstance();
    }
    // The game's own hooks, with the dialogs also kept for the test to answer and a chosen reachability.
    Zeph::ResUpdateCallbacks Callbacks(int32_t reachability = 2) {
        Prompts::Hooks hooks = Prompts::GameHooks();
        hooks.showTip = [this, show = hooks.showTip](Zeph::GlobalTipParam tip) {
            tips.push_back(tip);
            show(std::move(tip));
        };
        hooks.reachability = [reachability] { return reachability; };
        return Prompts::Make(allowNextState, downloadComplete, std::move(hooks));
    }
    bool Shown(size_t count = 1) {
        return FramesUntil([&] { return tips.size() >= count || allowNextState; }, 300);
    }
    bool Quit() { return engine->GetRuntime().QuitRequested(); }
    void ExpectFailureDialog(const Zeph::GlobalTipParam& tip) {
        EXPECT_EQ(tip.title, Prompts::Text(Prompts::kTitle));
        EXPECT_EQ(tip.text, Prompts::Text(Prompts::kFailed));
        EXPECT_FALSE(tip.title.empty());
        EXPECT_FALSE(tip.text.empty());
        EXPECT_TRUE(tip.center);
        EXPECT_TRUE(tip.texturePath.empty());
        EXPECT_TRUE(tip.confirm);
        EXPECT_TRUE(tip.cancel);
        EXPECT_TRUE(Logged("OpenUI:UIGlobalTip"));
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const auto& e) { return e.text == text; });
    }

    bool allowNextState = false;
    bool downloadComplete = false;
    std::vector<Zeph::GlobalTipParam> tips;
};

// OK fetches the file again, the window first told the state is back at the check; cancel quits.
TEST_F(UpdateStatePromptsTest, AVersionFileFailureAsksToRetryOrQuit) {
    updater->startResCheck(Callbacks());
    ASSERT_TRUE(Shown());
    ExpectFailureDialog(tips[0]);
    EXPECT_TRUE(Logged("下载资源失败"));
    EXPECT_TRUE(window.empty());

    PublishVersions(Versions(""));
    tips[0].confirm();
    EXPECT_EQ(window, std::vector<std::string>{"UPDATE_STATE 0"});
    ASSERT_TRUE(Shown(2));
    EXPECT_TRUE(allowNextState);
    EXPECT_FALSE(Quit());

    tips[0].cancel();
    EXPECT_TRUE(Quit());
}

TEST_F(UpdateStatePromptsTest, AServerThatIsDownShowsTheFailureDialog) {
    server.Stop();
    updater->startResCheck(Callbacks());
    ASSERT_TRUE(Shown());
    ExpectFailureDialog(tips[0]);
    tips[0].cancel();
    EXPECT_TRUE(Quit());
}

enum class Broken { Missing, DamagedZip, BadDigest };

class PackageFailurePromptTest : public UpdateStatePromptsTest,
                                 public ::testing::WithParamInterface<Broken> {};

// On a local network the downloads start unasked; a package that cannot be used shows the failure
// dialog, whose cancel answers the updater no and quits.
TEST_P(PackageFailurePromptTest, ShowsTheFailureDialogWhoseCancelQuits) {
    const std::string good = Package({{"Texts/Note.txt", "new note"}});
    const std::string check = GetParam() == Broken::BadDigest ? std::string(64, '0') : std::string();
    PublishVersions(Versions("<e ver=\"1.0.0.1\" size=\"" + std::to_string(good.size()) + "\" check=\"" +
                             check + "\"/>"));
    if (GetParam() != Broken::Missing)
        PublishPackage("1.0.0.1", GetParam() == Broken::DamagedZip ? good.substr(0, 40) : good);
    updater->startResCheck(Callbacks());
    ASSERT_TRUE(Shown());
    ASSERT_EQ(tips.size(), 1u);
    ASSERT_GE(window.size(), 2u);
    EXPECT_EQ(window[0], "UPDATE_STATE 1");
    EXPECT_EQ(window[1], "UPDATE_SRCBYTE " + std::to_string(static_cast<float>(good.size())));
    ExpectFailureDialog(tips[0]);
    EXPECT_FALSE(allowNextState);
    tips[0].cancel();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(StoredVersion(), "1.0.0.0");
}

std::string BrokenName(const ::testing::TestParamInfo<Broken>& info) {
    static const char* const names[] = {"Missing", "DamagedZip", "BadDigest"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, PackageFailurePromptTest,
                         ::testing::Values(Broken::Missing, Broken::DamagedZip, Broken::BadDigest),
                         BrokenName);

TEST_F(UpdateStatePromptsTest, OffALocalNetworkTheDownloadIsAskedWithItsSize) {
    const std::string good = Package({{"Texts/Note.txt", "asked"}});
    PublishPackage("1.0.0.1", good);
    PublishVersions(Versions(Entry("1.0.0.1", 5000000)));
    updater->startResCheck(Callbacks(1));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(window, (std::vector<std::string>{"UPDATE_STATE 1", "UPDATE_SRCBYTE 5000000.000000"}));
    const std::string expected = Prompts::Text(Prompts::kAskDownload);
    ASSERT_NE(expected.find("{0}"), std::string::npos);
    EXPECT_EQ(tips[0].text,
              expected.substr(0, expected.find("{0}")) + "4M" + expected.substr(expected.find("{0}") + 3));
    EXPECT_TRUE(tips[0].cancel);
    tips[0].cancel();
    EXPECT_TRUE(Quit());
    Frames(5);
    EXPECT_EQ(server.Requests().size(), 1u) << "no package was fetched after the no";
}

// Progress below 1 goes to the window as it comes; the first report of 1 announces the load, once.
TEST_F(UpdateStatePromptsTest, ProgressReachesTheWindowAndLoadIsAnnouncedOnce) {
    const Zeph::ResUpdateCallbacks callbacks = Callbacks();
    for (float p : {0.0f, 0.25f, 1.0f, 1.0f, 1.5f}) callbacks._downloadResourceProgress(p);
    EXPECT_EQ(window, (std::vector<std::string>{"UPDATE_PROGRESS 0.000000", "UPDATE_PROGRESS 0.250000",
                                                "UPDATE_STATE 2"}));
    EXPECT_TRUE(downloadComplete);
}

TEST_F(UpdateStatePromptsTest, AnApplicationTooOldCanOnlyQuit) {
    Zeph::ZephConfig::setupConfig->versionId = "1.0.0.0";
    PublishVersions("<r><curVer>1.1.0.0</curVer></r>");
    updater->startResCheck(Callbacks());
    ASSERT_TRUE(Shown());
    EXPECT_EQ(tips[0].text, Prompts::Text(Prompts::kNewApp));
    EXPECT_FALSE(tips[0].cancel);
    tips[0].confirm();
    EXPECT_TRUE(Quit());
}

}  // namespace
