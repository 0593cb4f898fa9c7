// Files exchanged with the standard serialiser running under Mono: we read what it writes, and it reads
// what we write (the C# side compares with its own samples and fails on any difference).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables/UBinder.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/GameSamples.h"
#include "fixtures/nrbf/MovieSamples.h"
#include "fixtures/nrbf/Samples.h"
#include "fixtures/nrbf/SaveSamples.h"
#include "fixtures/nrbf/TaskSamples.h"

namespace Zeph::Test {
namespace {

namespace fs = std::filesystem;

bool Found(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Shell(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        status = -1;
        return "cannot start: " + command;
    }
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    status = pclose(pipe);
    return output;
}

std::vector<uint8_t> Load(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Save(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class MonoPeer : public ::testing::Test {
protected:
    // The C# program is compiled and run once per test binary.
    static void SetUpTestSuite() {
        if (!Found("mcs") || !Found("mono")) {
            skip_ = "mcs or mono not found: the standard serialiser is not available";
            return;
        }
        const char* source = std::getenv("ZEPH_SOURCE_DIR");
        const char* binary = std::getenv("ZEPH_BINARY_DIR");
        dir_ = fs::path(binary ? binary : fs::temp_directory_path().string()) / "nrbf-conformance";
        fs::create_directories(dir_);
        const fs::path cs = fs::path(source ? source : ".") / "tests/fixtures/nrbf/Conformance.cs";
        int status = 0;
        // The assembly's simple name is the game's library name, so both sides store the same classes.
        setup_ =
            Shell("mcs -nowarn:414,649 -out:" + (dir_ / "Zeph.exe").string() + " " + cs.string(), status);
        if (status == 0)
            setup_ += Shell("mono " + (dir_ / "Zeph.exe").string() + " write " + dir_.string(), status);
        ok_ = status == 0;
    }

    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        ASSERT_TRUE(ok_) << setup_;
    }

    static Engine::Nrbf::ReadOptions Options() {
        Engine::Nrbf::ReadOptions o;
        o.registry = &Registry();
        return o;
    }

    static inline std::string skip_;
    static inline std::string setup_;
    static inline bool ok_ = false;
    static inline fs::path dir_;
};

TEST_F(MonoPeer, ReadsTheStandardSerialisersGraph) {
    auto read = Engine::Nrbf::ReadObjectAs<Graph>(Load(dir_ / "graph.mono.bin"), Options());
    ASSERT_TRUE(read) << read.error();
    auto expected = SampleGraph();
    EXPECT_EQ(Diff(expected, *read), "");
    const Graph& g = **read;
    EXPECT_EQ(g.first, g.second);
    EXPECT_EQ(g.first->other->other, g.first);
    EXPECT_EQ(g.nodes[2], g.first);
    EXPECT_EQ(g.nodeById.Find(2)->get(), g.first->other.get());
    EXPECT_EQ(static_cast<int32_t>(g.unnamed), 7);
    CutCycles(*expected);
    CutCycles(**read);
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersTableAndDerivedRoot) {
    auto rows = Engine::Nrbf::ReadObjectArray(Load(dir_ / "table.mono.bin"), Options());
    ASSERT_TRUE(rows) << rows.error();
    auto expectedRows = SampleTable();
    ASSERT_EQ(rows->size(), expectedRows.size());
    for (size_t i = 0; i < rows->size(); ++i) {
        auto row = std::dynamic_pointer_cast<TestTable>((*rows)[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(Diff(std::static_pointer_cast<TestTable>(expectedRows[i]), row), "") << i;
    }
    auto task = Engine::Nrbf::ReadObjectAs<NormalTask>(Load(dir_ / "task.mono.bin"), Options());
    ASSERT_TRUE(task) << task.error();
    EXPECT_EQ(Diff(SampleTask(), *task), "");
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersSetupAndReasoningFiles) {
    Engine::Nrbf::ReadOptions setupOptions;
    setupOptions.registry = &SetupConfig::FileClasses();
    auto setup = Engine::Nrbf::ReadObjectAs<SetupConfig>(Load(dir_ / "setup.mono.bin"), setupOptions);
    ASSERT_TRUE(setup) << setup.error();
    EXPECT_EQ(Diff(SampleSetup(), *setup), "");
    EXPECT_EQ((*setup)->platform, std::nullopt);

    Engine::Nrbf::ReadOptions reasoningOptions;
    reasoningOptions.registry = &ReasoningData::FileClasses();
    auto reasoning =
        Engine::Nrbf::ReadObjectAs<ReasoningData>(Load(dir_ / "reasoning.mono.bin"), reasoningOptions);
    ASSERT_TRUE(reasoning) << reasoning.error();
    EXPECT_EQ(Diff(SampleReasoning(), *reasoning), "");
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersTableFiles) {
    for (const auto& [file, expected] :
         {std::pair{"dialogs", SampleDialogs()}, std::pair{"texts", SampleTexts()}}) {
        auto rows = Engine::Nrbf::ReadObjectArray(Load(dir_ / (std::string(file) + ".mono.bin")),
                                                  UBinder::ReadOptions());
        ASSERT_TRUE(rows) << file << ": " << rows.error();
        EXPECT_EQ(Diff(expected, *rows), "") << file;
    }
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurFiles) {
    auto graph = SampleGraph();
    auto g = Engine::Nrbf::WriteObject(*graph);
    auto table = Engine::Nrbf::WriteObjectArray(SampleTable());
    auto task = Engine::Nrbf::WriteObject(*SampleTask());
    auto setup = Engine::Nrbf::WriteObject(*SampleSetup());
    auto reasoning = Engine::Nrbf::WriteObject(*SampleReasoning());
    auto dialogs = Engine::Nrbf::WriteObjectArray(SampleDialogs());
    auto texts = Engine::Nrbf::WriteObjectArray(SampleTexts());
    CutCycles(*graph);
    ASSERT_TRUE(g && table && task && setup && reasoning && dialogs && texts);
    Save(dir_ / "graph.ours.bin", *g);
    Save(dir_ / "table.ours.bin", *table);
    Save(dir_ / "task.ours.bin", *task);
    Save(dir_ / "setup.ours.bin", *setup);
    Save(dir_ / "reasoning.ours.bin", *reasoning);
    Save(dir_ / "dialogs.ours.bin", *dialogs);
    Save(dir_ / "texts.ours.bin", *texts);
    int status = 0;
    const std::string out = Shell("mono " + (dir_ / "Zeph.exe").string() + " check " + dir_.string(), status);
    EXPECT_EQ(status, 0) << out;
}

// Save files: a settings file and a slots file with two slots, each way.
TEST_F(MonoPeer, ReadsTheStandardSerialisersSaveFiles) {
    Engine::Nrbf::ReadOptions systemOptions;
    systemOptions.registry = &SystemSave::FileClasses();
    auto system = Engine::Nrbf::ReadObjectAs<SystemSave>(Load(dir_ / "system.mono.bin"), systemOptions);
    ASSERT_TRUE(system) << system.error();
    EXPECT_EQ(Diff(SampleSystemSave(), *system), "");
    EXPECT_FALSE((*system)->ps5ActivityStart);

    Engine::Nrbf::ReadOptions manualOptions;
    manualOptions.registry = &ManualSave::FileClasses();
    auto manual = Engine::Nrbf::ReadObjectAs<ManualSave>(Load(dir_ / "manual.mono.bin"), manualOptions);
    ASSERT_TRUE(manual) << manual.error();
    EXPECT_EQ(Diff(SampleManualSave(), *manual), "");
    const auto home = (*manual)->GetSave(101);
    ASSERT_TRUE(home && home->reasoningInfo->nowPart);
    EXPECT_EQ(home->reasoningInfo->nowQuestion, home->reasoningInfo->nowPart->reasoningQuestions[0]);
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurSaveFiles) {
    auto system = Engine::Nrbf::WriteObject(*SampleSystemSave());
    auto manual = Engine::Nrbf::WriteObject(*SampleManualSave());
    ASSERT_TRUE(system && manual);
    Save(dir_ / "system.ours.bin", *system);
    Save(dir_ / "manual.ours.bin", *manual);
    int status = 0;
    const std::string out =
        Shell("mono " + (dir_ / "Zeph.exe").string() + " check " + dir_.string() + " system manual", status);
    EXPECT_EQ(status, 0) << out;
}

// Movies: one operation of each family, a colour record held twice and null members, each way; and the
// flags an operation shares with the one it was copied from, as the standard serialiser stores them.
Engine::Nrbf::ReadOptions MovieOptions() {
    Engine::Nrbf::ReadOptions o;
    o.registry = &EventData::FileClasses();
    return o;
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersMovies) {
    auto movie = Engine::Nrbf::ReadObjectAs<EventData>(Load(dir_ / "movie.mono.bin"), MovieOptions());
    ASSERT_TRUE(movie) << movie.error();
    EXPECT_EQ(Diff(SampleMovie(), *movie), "");
    const auto& events = (*movie)->events;
    ASSERT_EQ(events.size(), 8u);
    const auto dialog = std::dynamic_pointer_cast<DialogOperation>(events[2]);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->textColor, dialog->textEffectColor);
    EXPECT_EQ(dialog->lastDialogId, 0) << "not stored";
    EXPECT_EQ(std::dynamic_pointer_cast<CameraOperation>(events[0])->flipTextureIndex, 0) << "not stored";

    auto copy = Engine::Nrbf::ReadObjectAs<EventData>(Load(dir_ / "moviecopy.mono.bin"), MovieOptions());
    ASSERT_TRUE(copy) << copy.error();
    EXPECT_EQ(Diff(SampleMovieCopy(), *copy), "");
    ASSERT_EQ((*copy)->events.size(), 2u);
    (*copy)->events[1]->bools.Set(0, true);
    EXPECT_TRUE((*copy)->events[0]->bools[0]) << "the copy's flags are the original's";
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurMovie) {
    auto movie = Engine::Nrbf::WriteObject(*SampleMovie());
    ASSERT_TRUE(movie) << movie.error();
    Save(dir_ / "movie.ours.bin", *movie);
    int status = 0;
    const std::string out =
        Shell("mono " + (dir_ / "Zeph.exe").string() + " check " + dir_.string() + " movie", status);
    EXPECT_EQ(status, 0) << out;
}

// The task file: a NormalTask held in a list of Task, the hidden flag stored under the base's name and
// records left null, each way.
TEST_F(MonoPeer, ReadsTheStandardSerialisersTaskFile) {
    Engine::Nrbf::ReadOptions options;
    options.registry = &TaskData::FileClasses();
    auto tasks = Engine::Nrbf::ReadObjectAs<TaskData>(Load(dir_ / "taskfile.mono.bin"), options);
    ASSERT_TRUE(tasks) << tasks.error();
    EXPECT_EQ(Diff(SampleTasks(), *tasks), "");
    const auto day = (*tasks)->GetTaskData(EDay::第一天);
    ASSERT_EQ(day->tasks.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Zeph::NormalTask>(day->tasks[0]));
    EXPECT_FALSE(day->tasks[0]->IsHide());
    EXPECT_TRUE(day->tasks[1]->IsHide());
    EXPECT_EQ(day->tasks[1]->evt, nullptr);
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurTaskFile) {
    auto tasks = Engine::Nrbf::WriteObject(*SampleTasks());
    ASSERT_TRUE(tasks) << tasks.error();
    Save(dir_ / "taskfile.ours.bin", *tasks);
    int status = 0;
    const std::string out =
        Shell("mono " + (dir_ / "Zeph.exe").string() + " check " + dir_.string() + " taskfile", status);
    EXPECT_EQ(status, 0) << out;
}

}  // namespace
}  // namespace Zeph::Test
