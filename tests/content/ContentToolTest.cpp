// The content tool run as the build runs it, on a small source folder, on broken sources and on the real
// sample data, whose package the game's start-up then reads.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "data/bundles/AssetBundleDataBinaryReader.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Reader.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/GameSamples.h"
#include "story/reasoning/ReasoningInfo.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace ContentTest {
namespace {

namespace fs = std::filesystem;

// Runs the built content tool in a shell and judges it by exit status, printed text and the
// package it leaves. Each test points the tool at a source folder, either one written file by file
// with Write or one from the source tree, and at a package folder below a temporary one. Content
// quotes the arguments and fills a ToolRun, whose status stays -1 if the command could not be
// started. The package is then checked with the game's own readers, and the last test goes on to
// initialise the game's configuration from it on a headless engine.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Falls back to the working directory when the variable is unset, so a run by hand works from the
// source root. Tool does the same for the build folder.
fs::path SourceDir() {
    const char* dir = std::getenv("ZEPH_SOURCE_DIR");
    return dir ? dir : ".";
}

fs::path Tool() {
    const char* dir = std::getenv("ZEPH_BINARY_DIR");
    return fs::path(dir ? dir : ".") / "tools" / "zeph-content";
}

// Keeps spaces and shell characters in a path literal, so a path with a space stays one argument.
// The text must hold no single quote itself, since that would end the quoting early.
std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// `environment`: assignments put before the command, as a shell takes them.
ToolRun Content(const std::vector<std::string>& args, const std::string& environment = "") {
    // The environment text goes in front unquoted, or the shell would not see it as an assignment.
    // It must therefore end in a space, as in "TZ=UTC0 ", to stay apart from the tool's path.
    std::string command = environment + Quote(Tool().string());
    for (const auto& a : args) command += " " + Quote(a);
    ToolRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    // A line longer than 511 characters arrives in several pieces, which are simply appended, so
    // the size limits no output.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    // A command that did not exit normally has no exit code. The -1 given instead matches none of
    // the statuses 0, 1 and 2 that the tests expect.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Reads one packaged record back as T, with `classes` as the registry the reader resolves class
// names from. Failures are recorded with EXPECT, since ASSERT cannot be used in a function that
// returns a value, and the caller gets null.
template <class T>
std::shared_ptr<T> ReadPackaged(const fs::path& file, const Engine::ClassRegistry& classes) {
    auto bytes = Engine::FileSystem::ReadBytes(file);
    EXPECT_TRUE(bytes) << bytes.error();
    if (!bytes) return nullptr;
    Engine::Nrbf::ReadOptions options;
    options.registry = &classes;
    auto record = Engine::Nrbf::ReadObjectAs<T>(*bytes, options);
    EXPECT_TRUE(record) << record.error();
    return record ? *record : nullptr;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the tool starts. An existing file is replaced, which lets a test break a source
    // between two builds.
    std::ofstream(path) << text;
}

class ContentToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing tool shows as
        // this message and not as a string of odd statuses.
        ASSERT_TRUE(fs::exists(Tool())) << Tool() << " is not built (the tests run it as the build does)";
    }

    // Declared first because the two paths below are built from it during initialisation.
    Engine::TempFolder folder;
    const fs::path content = folder.Path() / "content";
    const fs::path package = folder.Path() / "package";
};

TEST_F(ContentToolTest, CompilesEachSourceKindIntoThePackage) {
    // These two leftovers are planted before the build: the first must be gone from the package
    // afterwards, and the second must not turn up as a third bundle.
    Write(package / "assets/AssetBundles/stale.ab", "from an earlier build");
    Write(package / "staging/Texts/Left.txt", "staged by an interrupted build");
    const ToolRun run =
        Content({"build", (SourceDir() / "tests/content/fixture").string(), package.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    // Standard error is captured too, so a build that succeeds must print nothing at all, warnings
    // included.
    EXPECT_EQ(run.output, "");

    auto setup = ReadPackaged<Zeph::SetupConfig>(package / "assets/DataAsset/config.gdata",
                                                 Zeph::SetupConfig::FileClasses());
    EXPECT_EQ(Zeph::Test::Diff(setup, Zeph::Test::SampleSetup()), "");
    auto reasoning = ReadPackaged<Zeph::ReasoningData>(package / "assets/DataAsset/Reasonings/Sample.grea",
                                                       Zeph::ReasoningData::FileClasses());
    EXPECT_EQ(Zeph::Test::Diff(reasoning, Zeph::Test::SampleReasoning()), "");
    EXPECT_FALSE(fs::exists(package / "assets/DataAsset/notes.txt")) << "no kind reads it";

    Zeph::AssetBundleDataBinaryReader bundles;
    bundles.Read(Engine::FileSystem::ReadBytes(package / "assets/AssetBundles/dep.all").value());
    const auto name = [](const std::string& path) {
        return Zeph::AssetBundlePathResolver::BundleNameOf("Assets\\Main\\AB\\" + path);
    };
    ASSERT_EQ(bundles.infoMap.size(), 2u) << "nothing left staged is packed";
    const auto sign = bundles.GetAssetBundleInfo(name("Prefabs/Sign.template"));
    ASSERT_TRUE(sign);
    // The fixture names the dependency by asset path, but the table stores the bundle name, so the
    // expected value goes through the same conversion.
    EXPECT_EQ(sign->dependencies, std::vector<std::string>{name("Texts/Hello.txt")});
    EXPECT_TRUE(fs::exists(package / "assets/AssetBundles" / name("Prefabs/Sign.template")));
    EXPECT_TRUE(fs::exists(package / "assets/AssetBundles" / name("Texts/Hello.txt")));
    EXPECT_FALSE(fs::exists(package / "assets/AssetBundles/stale.ab"));
}

// Every file below the folder by its path there, with its bytes.
std::map<std::string, std::vector<uint8_t>> FilesBelow(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(root).generic_string()] =
                Engine::FileSystem::ReadBytes(entry.path()).value();
    return files;
}

TEST_F(ContentToolTest, TwoBuildsOfTheSameSourcesGiveTheSameBytes) {
    // Apart in time and fourteen hours apart on the clock, as two machines building one release are.
    const fs::path fixture = SourceDir() / "tests/content/fixture";
    const fs::path again = folder.Path() / "again";
    // POSIX time zones count west of Greenwich as positive, so XST-14 is fourteen hours ahead of
    // UTC0. A local time written into a packed file would differ between the two builds.
    ASSERT_EQ(Content({"build", fixture.string(), package.string()}, "TZ=UTC0 ").status, 0);
    ASSERT_EQ(Content({"build", fixture.string(), again.string()}, "TZ=XST-14 ").status, 0);
    const auto first = FilesBelow(package);
    const auto second = FilesBelow(again);
    ASSERT_FALSE(first.empty());
    // The loop below walks only the first build's files; comparing the counts catches a file that
    // only the second one has.
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        const auto other = second.find(path);
        ASSERT_NE(other, second.end()) << path << " is missing from the second build";
        EXPECT_TRUE(other->second == bytes) << path << " differs between the builds";
    }
}

TEST_F(ContentToolTest, ABundleProblemFailsTheBuild) {
    Write(content / "AB/Texts/Hello.txt", "hello");
    Write(content / "AB/bundles.json",
          R"({"bundles": [{"path": "Texts/Hello.txt", "dependencies": ["Gone.txt"]}]})");
    const ToolRun run = Content({"build", content.string(), package.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Texts/Hello.txt: depends on Gone.txt, which is no bundle"), std::string::npos)
        << run.output;
    // The same source folder is built again, now with a manifest that is not even JSON. With no
    // entry to name, the message must give the path of the manifest.
    Write(content / "AB/bundles.json", "{");
    EXPECT_NE(Content({"build", content.string(), package.string()})
                  .output.find((content / "AB/bundles.json").string()),
              std::string::npos);
}

struct BadSource {
    const char* name;
    const char* file;  // below the content folder
    const char* text;
    std::vector<std::string> named;  // what the message must name besides the file
};

// Takes the folders and the tool check from ContentToolTest and adds only the parameter, which
// avoids a second ::testing::Test base.
class BadSourceTest : public ContentToolTest, public ::testing::WithParamInterface<BadSource> {};

TEST_P(BadSourceTest, FailsNamingTheFileAndTheMemberAndStillCompilesTheRest) {
    const auto& c = GetParam();
    Write(content / c.file, c.text);
    // The case breaks one of the two sources, and the other is written in good form. WrongType,
    // for example, breaks config.json, so a valid Prd.json goes beside it.
    const bool badSetup = std::string(c.file) == "DataAsset/config.json";
    if (!badSetup)
        Write(content / "DataAsset/config.json", R"({"versionId": "2.0"})");
    else
        Write(content / "DataAsset/Reasonings/Prd.json", R"({"dic": [], "selectedDay": 0})");

    const ToolRun run = Content({"build", content.string(), package.string()});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find((content / c.file).string() + ": "), std::string::npos) << run.output;
    for (const auto& part : c.named) EXPECT_NE(run.output.find(part), std::string::npos) << run.output;

    // The two checks are opposites: the broken source must leave no compiled file, while the good
    // one must still be compiled even though the build as a whole fails.
    EXPECT_EQ(fs::exists(package / "assets/DataAsset/config.gdata"), !badSetup);
    EXPECT_EQ(fs::exists(package / "assets/DataAsset/Reasonings/Prd.grea"), badSetup);
}

// Expected texts give the place as a member path. In UnknownMember the misspelt isAnswr sits five
// levels down and must be named with each index on the way; in DuplicateDay the second entry with
// key 2 is the one blamed, as dic[1].
INSTANTIATE_TEST_SUITE_P(
    Sources, BadSourceTest,
    ::testing::Values(
        BadSource{"WrongType",
                  "DataAsset/config.json",
                  R"({"testEnable": "yes"})",
                  {"testEnable", "true or false"}},
        BadSource{"NumberOutOfRange",
                  "DataAsset/config.json",
                  R"({"gameVersion": 9999999999})",
                  {"gameVersion", "does not fit"}},
        BadSource{"NullRecord", "DataAsset/config.json", "null", {"Zeph.SetupConfig"}},
        BadSource{"UnknownMember",
                  "DataAsset/Reasonings/Prd.json",
                  R"({"dic": [{"key": 2, "value": {"parts": [{"reasoningQuestions":
                      [{"reasoningTopicList": [{"isAnswr": true}]}]}]}}]})",
                  {"dic[0].value.parts[0].reasoningQuestions[0].reasoningTopicList[0].isAnswr",
                   "Zeph.ReasoningTopic"}},
        BadSource{"DuplicateDay",
                  "DataAsset/Reasonings/Prd.json",
                  R"({"dic": [{"key": 2, "value": null}, {"key": 2, "value": null}]})",
                  {"dic[1]", "twice"}},
        BadSource{"NotJson", "DataAsset/Reasonings/Prd.json", "{\"dic\": [", {"parse error", "line 1"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ContentToolTest, UsageAndAMissingContentFolder) {
    EXPECT_EQ(Content({}).status, 2);
    // The content folder does not exist here either, yet the status is 2: a wrong command word is
    // a usage error, told apart from a build that fails with 1.
    EXPECT_EQ(Content({"pack", content.string(), package.string()}).status, 2);
    const ToolRun run = Content({"build", (folder.Path() / "nowhere").string(), package.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("nowhere"), std::string::npos) << run.output;
}

TEST_F(ContentToolTest, TheSampleDataStartsTheGame) {
    const ToolRun run = Content({"build", (SourceDir() / "content").string(), package.string()});
    ASSERT_EQ(run.status, 0) << run.output;

    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.applicationData = package.string();
    options.paths.persistentData = (folder.Path() / "persistent").string();
    Engine::HeadlessEngine engine(Engine::HeadlessPlatform::kDefaultFrameTime, options);
    std::vector<std::string> errors;
    // Subscribed before Init, so that errors logged while the configuration loads are collected.
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error) errors.push_back(e.text);
    });

    using Zeph::ZephConfig;
    // The configuration lives in statics that outlast the test. A destructor clears them even when
    // an ASSERT returns early, and being declared after the engine it runs before the engine is
    // destroyed.
    struct Reset {
        ~Reset() {
            ZephConfig::setupConfig.reset();
            ZephConfig::reasoningData.reset();
            ZephConfig::fullScreenSize.reset();
            ZephConfig::logDebug = false;
        }
    } reset;
    ZephConfig::Init();
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Only the members the sample sets are filled in; the rest keep the class defaults, and the
    // comparison expects the same of the loaded record.
    auto expected = std::make_shared<Zeph::SetupConfig>();
    expected->testEnable = true;
    expected->versionId = "0.1.0";
    expected->packageName = "com.zeph.sample";
    expected->gameVersion = Zeph::EVersion::Full;
    EXPECT_EQ(Zeph::Test::Diff(ZephConfig::setupConfig, expected), "");
    const auto day = ZephConfig::reasoningData->GetConfig(Zeph::EDay::第一天);
    ASSERT_EQ(day->parts.size(), 1u);
    Zeph::ReasoningInfo info;
    // The part and the current question are set by hand, as the start of a reasoning scene. One
    // question is then listed, although the part holds two.
    info.nowPart = day->GetPart(0);
    info.nowQuestion = info.nowPart->GetFirstQuestion();
    EXPECT_EQ(info.GetNowQuestionList().size(), 1u);
    EXPECT_EQ(info.nowPart->reasoningQuestions.size(), 2u);
    // Goes through the part's own questions, not the current list, so the one not listed at first
    // is checked as well. Each is answered before its topic is looked up.
    for (const auto& question : info.nowPart->reasoningQuestions) {
        info.AnswerQuestion(question->reasoningQuestionId);
        EXPECT_NE(info.GetQuestionTopic(question->reasoningQuestionId), nullptr)
            << "every question has an answer";
    }
}

}  // namespace
}  // namespace ContentTest
