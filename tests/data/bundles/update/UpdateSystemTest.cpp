// The updater's road against a real HTTPS server: version file, question, downloads in file order,
// unpacking, the stored version and the re-read bundles; and every failure ending in its callback with a
// retry that works once the server is mended.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/bundles/ResourceMgr.h"
#include "data/bundles/update/UpdateFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace UpdateTest;
using BundleTest::TextOf;

std::string Versions(const std::string& target, const std::string& entries) {
    return "<ResVer><curVer>" + target + "</curVer><group>" + entries + "</group></ResVer>";
}
std::string Entry(const std::string& version, size_t size, const std::string& check = "") {
    return "<item ver=\"" + version + "\" size=\"" + std::to_string(size) + "\" check=\"" + check + "\"/>";
}
std::string Digest(const std::string& bytes, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02X}", digest[i]);
    return hex;
}

class UpdateSystemTest : public UpdateFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        BootWithUpdater();
    }
    std::string Note() { return TextOf(Zeph::ResourceMgr::LoadSync("Texts/Note.txt")); }
    std::vector<std::string> PackageRequests() {
        std::vector<std::string> asked;
        for (const auto& r : server.Requests())
            if (r.find("package.zip") != std::string::npos) asked.push_back(r);
        return asked;
    }
};

TEST_F(UpdateSystemTest, NothingNewerCompletesAtOnceWithoutStateOrQuestion) {
    ASSERT_TRUE(engine->GetRuntime().GetPrefs().SetString("ResourceVersion", "1.0.0.4"));
    PublishVersions(Versions("1.0.0.4", Entry("1.0.0.4", 10) + Entry("0.9.0.0", 10)));
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_TRUE(window.empty());
    EXPECT_TRUE(PackageRequests().empty());
    // The date and time travel escaped in the query.
    const auto asked = server.Requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].starts_with("/Linux/Prd/Update/ResVer.xml?")) << asked[0];
    EXPECT_NE(asked[0].find("%20"), std::string::npos) << asked[0];
    EXPECT_EQ(asked[0].find(' '), std::string::npos);
}

// Entries out of order download and unpack in file order, so the last one's files win and its version
// is stored; checked packages pass with either digest; the bundles come back from the new cache copies.
TEST_F(UpdateSystemTest, NewerPackagesDownloadInFileOrderUnpackAndReloadTheBundles) {
    EXPECT_EQ(Note(), "A note");
    const std::string five = Package({{"Texts/Note.txt", "note five"}, {"Texts/Page.txt", "page five"}});
    const std::string three = Package({{"Texts/Note.txt", "note three"}});
    PublishPackage("1.0.0.5", five);
    PublishPackage("1.0.0.3", three);
    PublishVersions(Versions("1.0.0.5", Entry("1.0.0.5", five.size(), Digest(five, EVP_md5())) +
                                            Entry("0.9.0.0", 7) +
                                            Entry("1.0.0.3", three.size(), Digest(three, EVP_sha256()))));
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    const int64_t total = static_cast<int64_t>(five.size() + three.size());
    EXPECT_EQ(events, std::vector<std::string>{"ask " + std::to_string(total)});
    EXPECT_EQ(window, std::vector<std::string>{"UPDATE_STATE 1"});
    answer(true);
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(window.back(), "UPDATE_STATE 3");
    EXPECT_EQ(PackageRequests(), (std::vector<std::string>{"/Linux/Prd/Update/1.0.0.5/package.zip",
                                                           "/Linux/Prd/Update/1.0.0.3/package.zip"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(StoredVersion(), "1.0.0.3");
    EXPECT_FALSE(fs::exists(Persistent() / "Download" / "1.0.0.5"));
    EXPECT_FALSE(fs::exists(Persistent() / "Download" / "Unpacked"));
    EXPECT_TRUE(engine.Logged("版本=1.0.0.5，大小=" + std::to_string(five.size())));
    EXPECT_TRUE(engine.Logged("解压完成，最新版本 1.0.0.3"));

    Zeph::AssetBundleSystem::Instance()->RemoveAll();
    EXPECT_EQ(Note(), "note three");
    EXPECT_EQ(TextOf(Zeph::ResourceMgr::LoadSync("Texts/Page.txt")), "page five");
}

class AppVersionTest : public UpdateSystemTest,
                       public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The target's last part does not count: 1.0.2.9 is older than 1.0.3.4, 1.0.3.0 is not.
TEST_P(AppVersionTest, AnApplicationOlderThanTheTargetOnlyAsksForANewOne) {
    Zeph::ZephConfig::setupConfig->versionId = GetParam().first;
    PublishPackage("1.0.3.4", Package({{"Texts/Note.txt", "new"}}));
    PublishVersions(Versions("1.0.3.4", Entry("1.0.3.4", 10)));
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events, std::vector<std::string>{GetParam().second});
    EXPECT_TRUE(PackageRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, AppVersionTest,
                         ::testing::Values(std::pair{"1.0.2.9", "upgrade"}, std::pair{"1.0.3.0", "ask 10"}));

// Packages the file gives no size: the progress cannot be a fraction of nothing and reports 1.
TEST_F(UpdateSystemTest, ProgressOverATotalOfZeroReportsOne) {
    PublishPackage("1.0.0.1", Package({{"Texts/Note.txt", "sizeless"}}));
    PublishVersions("<r><g><e ver=\"1.0.0.1\"/></g></r>");
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events, std::vector<std::string>{"ask 0"});
    answer(true);
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(events.back(), "complete");
    ASSERT_FALSE(progress.empty());
    for (float p : progress) EXPECT_EQ(p, 1.0f);
}

struct VersionFileCase {
    const char* name;
    std::string published;  // empty: no file on the server
};

class VersionFileFailureTest : public UpdateSystemTest,
                               public ::testing::WithParamInterface<VersionFileCase> {};

// A version file that is missing or damaged ends in its callback, never in a success or a hang, and
// the retry fetches it again.
TEST_P(VersionFileFailureTest, EndsInTheRetryCallbackAndTheRetryWorks) {
    if (!GetParam().published.empty()) PublishVersions(GetParam().published);
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events, std::vector<std::string>{"version file failed"});
    EXPECT_TRUE(updater->resVerList().empty());
    EXPECT_TRUE(PackageRequests().empty());

    PublishPackage("1.0.0.1", Package({{"Texts/Note.txt", "mended"}}));
    PublishVersions(Versions("1.0.0.1", Entry("1.0.0.1", 5)));
    retry();
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(events.back(), "ask 5");
    EXPECT_EQ(updater->resVerList().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionFileFailureTest,
    ::testing::Values(
        VersionFileCase{"Missing", ""}, VersionFileCase{"NotXml", "this is not < xml"},
        VersionFileCase{"SizeNotANumber",
                        Versions("1.0.0.1", Entry("1.0.0.1", 5) + "<e ver=\"1.0.0.2\" size=\"5k\"/>")},
        VersionFileCase{"NegativeSize", Versions("1.0.0.1", "<e ver=\"1.0.0.2\" size=\"-5\"/>")},
        VersionFileCase{"VersionLeavingTheFolder", Versions("1.0.0.1", Entry("../../1.0.0.1", 5))},
        VersionFileCase{"VersionOutOfRange", Versions("1.0.0.1", Entry("4096.0.0.1", 5))},
        VersionFileCase{"TargetWithoutDots", Versions("1", Entry("1.0.0.1", 5))},
        // One byte past the 1 MiB a version file may hold.
        VersionFileCase{"OverTheSizeLimit",
                        [] {
                            const std::string file = Versions("1.0.0.1", Entry("1.0.0.1", 5));
                            return file + std::string((size_t{1} << 20) + 1 - file.size(), ' ');
                        }()}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry the file gives a short version or a check of no digest condemns only itself: the short one
// is skipped, the check unused, each with a warning, and the rest of the file updates.
TEST_F(UpdateSystemTest, AShortVersionIsSkippedAndACheckOfNoDigestIsUnused) {
    const std::string package = Package({{"Texts/Note.txt", "unchecked"}});
    PublishPackage("1.0.0.2", package);
    PublishVersions(Versions("1.0.0.2", Entry("1.0.5", 7) + Entry("1.0.0.2", package.size(), "abc")));
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events, std::vector<std::string>{"ask " + std::to_string(package.size())});
    ASSERT_EQ(updater->resVerList().size(), 1u);
    EXPECT_EQ(updater->resVerList()[0]._check, "");
    EXPECT_TRUE(LoggedWith("package version '1.0.5' has fewer than four parts and is skipped"));
    EXPECT_TRUE(LoggedWith("the check 'abc' of package 1.0.0.2 is no MD5 or SHA-256 digest and is unused"));
    answer(true);
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(StoredVersion(), "1.0.0.2");
}

TEST_F(UpdateSystemTest, AServerThatIsDownEndsInTheVersionFileCallback) {
    server.Stop();
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events, std::vector<std::string>{"version file failed"});
}

struct PackageCase {
    const char* name;
    // What the server holds for the second package at first, and the check the file gives it.
    std::function<std::string(const std::string& good)> served;
    std::function<std::string(const std::string& good)> check;
    const char* reason;  // part of the error line that says why
    // Found while unpacking, once every package is there: the retry fetches them all again.
    bool unpacking = false;
};

std::string NoCheck(const std::string&) {
    return {};
}

// A package made by a well-behaved writer from (name, bytes) pairs.
std::string Zip(const fs::path& at, const std::vector<std::pair<std::string, std::string>>& entries) {
    auto writer = Engine::ZipWriter::Create(at.string());
    EXPECT_TRUE(writer);
    for (const auto& [name, bytes] : entries)
        EXPECT_TRUE((*writer)->Add(name, Engine::FileSystem::AsBytes(bytes),
                                   Engine::ZipWriter::Compression::Deflated));
    EXPECT_TRUE((*writer)->Close());
    std::ifstream in(at, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PackageFailureTest : public UpdateSystemTest, public ::testing::WithParamInterface<PackageCase> {};

// The second of two packages fails: the retry goes on from the first one's share of the progress and
// the update completes once the server holds the right package.
TEST_P(PackageFailureTest, EndsInTheRetryCallbackAndTheRetryCompletes) {
    const std::string first = Package({{"Texts/Page.txt", "first"}});
    const std::string good = Package({{"Texts/Note.txt", "second"}});
    const PackageCase& c = GetParam();
    PublishPackage("1.0.0.1", first);
    if (const std::string served = c.served(good); !served.empty()) PublishPackage("1.0.0.2", served);
    PublishVersions(
        Versions("1.0.0.2", Entry("1.0.0.1", first.size()) + Entry("1.0.0.2", good.size(), c.check(good))));
    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    answer(true);
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(events.back(), "package failed");
    EXPECT_TRUE(LoggedWith(c.reason)) << c.reason;
    EXPECT_EQ(StoredVersion(), "1.0.0.0");
    EXPECT_NE(Note(), "second");
    EXPECT_FALSE(fs::exists(Persistent() / "SaveDir"));

    PublishPackage("1.0.0.2", good);
    const float before = progress.back();
    const size_t reports = progress.size();
    answer(true);
    ASSERT_TRUE(Settled(3));
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(StoredVersion(), "1.0.0.2");
    const auto after =
        std::vector<float>(progress.begin() + static_cast<std::ptrdiff_t>(reports), progress.end());
    ASSERT_FALSE(after.empty());
    EXPECT_GE(*std::min_element(after.begin(), after.end()), c.unpacking ? 0.0f : before);
    Zeph::AssetBundleSystem::Instance()->RemoveAll();
    EXPECT_EQ(Note(), "second");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackageFailureTest,
    ::testing::Values(
        PackageCase{"Missing", [](const std::string&) { return std::string(); }, NoCheck,
                    "package 1.0.0.2 not downloaded: "},
        PackageCase{"WrongMd5", [](const std::string& good) { return good.substr(0, good.size() - 1) + "!"; },
                    [](const std::string& good) { return Digest(good, EVP_md5()); },
                    "does not match its check"},
        PackageCase{
            "WrongSha256", [](const std::string& good) { return good.substr(0, good.size() - 1) + "!"; },
            [](const std::string& good) { return Digest(good, EVP_sha256()); }, "does not match its check"},
        PackageCase{"DamagedZip", [](const std::string& good) { return good.substr(0, good.size() / 2); },
                    NoCheck, "package.zip", true},
        // The switch writes only into the bundle and data folders.
        PackageCase{"HoldsASaveFile",
                    [](const std::string&) {
                        Engine::TempFolder at;
                        return Zip(at.Path() / "p.zip",
                                   {{"AssetBundles/x.ab", "x"}, {"SaveDir/FullSystem.gsave", "s"}});
                    },
                    NoCheck, "holds 'SaveDir/FullSystem.gsave', outside the bundle and data folders", true},
        // A few kilobytes that would inflate to far more than a package of bundles ever does.
        PackageCase{"InflatesTooFar",
                    [](const std::string&) {
                        Engine::TempFolder at;
                        return Zip(at.Path() / "p.zip", {{"AssetBundles/x.ab", std::string(4 << 20, '\0')}});
                    },
                    NoCheck, "times its", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SlowCase {
    const char* name;
    bool package;  // else the version file comes slowly
    int bytesPerSecond;
    // The setup file's limits: seconds a download may take, the lowest speed and how long it may lag.
    int32_t timeLimit, lowSpeed, lowSpeedTime;
    const char* reason;
};

class SlowServerTest : public UpdateSystemTest, public ::testing::WithParamInterface<SlowCase> {};

// A server that sends too slowly, or too long, ends the try with its retry prompt and the reason.
TEST_P(SlowServerTest, EndsTheTryWithTheRetryPrompt) {
    const SlowCase& c = GetParam();
    Zeph::SetupConfig setup = ServerSetup(server);
    setup.hotUpdateTimeLimit = c.timeLimit;
    setup.hotUpdateLowSpeed = c.lowSpeed;
    setup.hotUpdateLowSpeedTime = c.lowSpeedTime;
    UseSetup(setup);
    const std::string package = Package({{"Texts/Note.txt", "slow"}});
    PublishPackage("1.0.0.1", package);
    PublishVersions(Versions("1.0.0.1", Entry("1.0.0.1", package.size())));
    const fs::path slow =
        c.package ? UpdateFolder() / "1.0.0.1" / "package.zip" : UpdateFolder() / "ResVer.xml";
    std::ofstream(slow.string() + ".rate") << c.bytesPerSecond;

    updater->startResCheck(Journaling());
    ASSERT_TRUE(Settled());
    if (c.package) {
        answer(true);
        ASSERT_TRUE(Settled(2));
    }
    EXPECT_EQ(events.back(), c.package ? "package failed" : "version file failed");
    EXPECT_TRUE(LoggedWith(c.reason)) << c.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlowServerTest,
    ::testing::Values(SlowCase{"VersionFileBelowTheLowestSpeed", false, 4, 60, 1000, 1, "Operation too slow"},
                      SlowCase{"PackageOverTheTimeLimit", true, 100, 1, 10, 30, "timed out"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
