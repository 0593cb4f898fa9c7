// Files exchanged with the standard serialiser running under Mono: we read what it writes, and it reads
// what we write (the C# side compares with its own samples and fails on any difference).

#include <gtest/gtest.h>

#include <string>

#include "data/tables/UBinder.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/GameSamples.h"
#include "fixtures/nrbf/MonoPeer.h"
#include "fixtures/nrbf/MovieSamples.h"
#include "fixtures/nrbf/Samples.h"
#include "fixtures/nrbf/SaveSamples.h"
#include "fixtures/nrbf/TaskSamples.h"

namespace Zeph::Test {
namespace {

// Reads the peer's files with the registry of the sample classes. Files with a root such as
// SetupConfig or TaskData bring their own class list, and the tests build separate options for
// them.
class MonoPeer : public MonoPeerTest {
protected:
    static Engine::Nrbf::ReadOptions Options() {
        Engine::Nrbf::ReadOptions o;
        o.registry = &Registry();
        return o;
    }
};

TEST_F(MonoPeer, ReadsTheStandardSerialisersGraph) {
    auto read = Engine::Nrbf::ReadObjectAs<Graph>(Theirs("graph"), Options());
    ASSERT_TRUE(read) << read.error();
    auto expected = SampleGraph();
    EXPECT_EQ(Diff(expected, *read), "");
    const Graph& g = **read;
    // Comparing the pointers themselves proves that one stored object became one object in memory,
    // which equal contents would not show.
    EXPECT_EQ(g.first, g.second);
    // Two steps along other lead back to the start, so the reader has to resolve a reference to a
    // node that is still being filled.
    EXPECT_EQ(g.first->other->other, g.first);
    EXPECT_EQ(g.nodes[2], g.first);
    EXPECT_EQ(g.nodeById.Find(2)->get(), g.first->other.get());
    EXPECT_EQ(static_cast<int32_t>(g.unnamed), 7);
    // Cutting comes last because it changes the graphs; left whole, their cycles of shared
    // pointers would never be freed.
    CutCycles(*expected);
    CutCycles(**read);
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersTableAndDerivedRoot) {
    auto rows = Engine::Nrbf::ReadObjectArray(Theirs("table"), Options());
    ASSERT_TRUE(rows) << rows.error();
    auto expectedRows = SampleTable();
    // A fatal check, since the loop indexes expectedRows by the size of what was read.
    ASSERT_EQ(rows->size(), expectedRows.size());
    for (size_t i = 0; i < rows->size(); ++i) {
        // Rows come back as base records, so the cast also proves that the reader built the right
        // class.
        auto row = std::dynamic_pointer_cast<TestTable>((*rows)[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(Diff(std::static_pointer_cast<TestTable>(expectedRows[i]), row), "") << i;
    }
    auto task = Engine::Nrbf::ReadObjectAs<NormalTask>(Theirs("task"), Options());
    ASSERT_TRUE(task) << task.error();
    EXPECT_EQ(Diff(SampleTask(), *task), "");
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersSetupAndReasoningFiles) {
    Engine::Nrbf::ReadOptions setupOptions;
    setupOptions.registry = &SetupConfig::FileClasses();
    auto setup = Engine::Nrbf::ReadObjectAs<SetupConfig>(Theirs("setup"), setupOptions);
    ASSERT_TRUE(setup) << setup.error();
    EXPECT_EQ(Diff(SampleSetup(), *setup), "");
    // An empty optional must come back empty, not as a value of zero.
    EXPECT_EQ((*setup)->platform, std::nullopt);

    Engine::Nrbf::ReadOptions reasoningOptions;
    reasoningOptions.registry = &ReasoningData::FileClasses();
    auto reasoning =
        Engine::Nrbf::ReadObjectAs<ReasoningData>(Theirs("reasoning"), reasoningOptions);
    ASSERT_TRUE(reasoning) << reasoning.error();
    EXPECT_EQ(Diff(SampleReasoning(), *reasoning), "");
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersTableFiles) {
    // The braced list only deduces if both pairs have the same type, so a further file must come
    // with rows of the same container type. The file name goes into the failure messages to tell
    // the rounds apart.
    for (const auto& [file, expected] :
         {std::pair{"dialogs", SampleDialogs()}, std::pair{"texts", SampleTexts()}}) {
        auto rows = Engine::Nrbf::ReadObjectArray(Theirs(file),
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
    // The graph is cut after it has been written, as the file needs its cycles, and before the
    // assertion, which would leave the test early and leak it.
    CutCycles(*graph);
    // Each result is dereferenced in the next statement, so one failed write must end the test
    // here.
    ASSERT_TRUE(g && table && task && setup && reasoning && dialogs && texts);
    // All seven files go to the peer in one call, and an empty answer means that it found no
    // difference. The names are the keys by which the peer picks its own sample for each.
    EXPECT_EQ(PeerCheck({{"graph", *g},
                         {"table", *table},
                         {"task", *task},
                         {"setup", *setup},
                         {"reasoning", *reasoning},
                         {"dialogs", *dialogs},
                         {"texts", *texts}}),
              "");
}

// Save files: a settings file and a slots file with two slots, each way.
TEST_F(MonoPeer, ReadsTheStandardSerialisersSaveFiles) {
    Engine::Nrbf::ReadOptions systemOptions;
    // The registry is held by pointer, so FileClasses has to hand out an object that outlives the
    // read.
    systemOptions.registry = &SystemSave::FileClasses();
    auto system = Engine::Nrbf::ReadObjectAs<SystemSave>(Theirs("system"), systemOptions);
    ASSERT_TRUE(system) << system.error();
    EXPECT_EQ(Diff(SampleSystemSave(), *system), "");
    EXPECT_FALSE((*system)->ps5ActivityStart);

    Engine::Nrbf::ReadOptions manualOptions;
    manualOptions.registry = &ManualSave::FileClasses();
    auto manual = Engine::Nrbf::ReadObjectAs<ManualSave>(Theirs("manual"), manualOptions);
    ASSERT_TRUE(manual) << manual.error();
    EXPECT_EQ(Diff(SampleManualSave(), *manual), "");
    const auto home = (*manual)->GetSave(101);
    // Checked first because the next lines go through both the slot and its current part.
    ASSERT_TRUE(home && home->reasoningInfo->nowPart);
    EXPECT_EQ(home->reasoningInfo->nowQuestion, home->reasoningInfo->nowPart->reasoningQuestions[0]);
    ASSERT_TRUE(home->originMapData->cameraEffectList);
    const auto& rain = *home->originMapData->cameraEffectList;
    ASSERT_EQ(rain.size(), 2u);
    // Equal flags would pass a comparison by value even if each effect had its own array.
    // Comparing the addresses shows that both use the same storage.
    EXPECT_EQ(rain[0]->bools.data(), rain[1]->bools.data()) << "the copied effect holds its original's flags";
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurSaveFiles) {
    auto system = Engine::Nrbf::WriteObject(*SampleSystemSave());
    auto manual = Engine::Nrbf::WriteObject(*SampleManualSave());
    ASSERT_TRUE(system && manual);
    EXPECT_EQ(PeerCheck({{"system", *system}, {"manual", *manual}}), "");
}

// Movies: one operation of each family, a colour record held twice and null members, each way; and the
// flags an operation shares with the one it was copied from, as the standard serialiser stores them.
Engine::Nrbf::ReadOptions MovieOptions() {
    Engine::Nrbf::ReadOptions o;
    o.registry = &EventData::FileClasses();
    return o;
}

TEST_F(MonoPeer, ReadsTheStandardSerialisersMovies) {
    auto movie = Engine::Nrbf::ReadObjectAs<EventData>(Theirs("movie"), MovieOptions());
    ASSERT_TRUE(movie) << movie.error();
    EXPECT_EQ(Diff(SampleMovie(), *movie), "");
    const auto& events = (*movie)->events;
    // The checks below go by position, with a camera operation at index 0 and a dialogue at index
    // 2, so reordering the sample's events means changing them too.
    ASSERT_EQ(events.size(), 8u);
    const auto dialog = std::dynamic_pointer_cast<DialogOperation>(events[2]);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->textColor, dialog->textEffectColor);
    EXPECT_EQ(dialog->lastDialogId, 0) << "not stored";
    EXPECT_EQ(std::dynamic_pointer_cast<CameraOperation>(events[0])->flipTextureIndex, 0) << "not stored";

    auto copy = Engine::Nrbf::ReadObjectAs<EventData>(Theirs("moviecopy"), MovieOptions());
    ASSERT_TRUE(copy) << copy.error();
    // The comparison must come before the flag is set below, which changes the graph that was
    // read.
    EXPECT_EQ(Diff(SampleMovieCopy(), *copy), "");
    ASSERT_EQ((*copy)->events.size(), 2u);
    (*copy)->events[1]->bools.Set(0, true);
    // The flag was set through the second event and is read through the first, so this holds only
    // if both refer to one array.
    EXPECT_TRUE((*copy)->events[0]->bools[0]) << "the copy's flags are the original's";
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurMovies) {
    auto movie = Engine::Nrbf::WriteObject(*SampleMovie());
    auto copy = Engine::Nrbf::WriteObject(*SampleMovieCopy());
    ASSERT_TRUE(movie && copy);
    // The peer also finds the copy's flags to be its original's array.
    EXPECT_EQ(PeerCheck({{"movie", *movie}, {"moviecopy", *copy}}), "");
}

// The task file: a NormalTask held in a list of Task, the hidden flag stored under the base's name and
// records left null, each way.
TEST_F(MonoPeer, ReadsTheStandardSerialisersTaskFile) {
    Engine::Nrbf::ReadOptions options;
    options.registry = &TaskData::FileClasses();
    auto tasks = Engine::Nrbf::ReadObjectAs<TaskData>(Theirs("taskfile"), options);
    ASSERT_TRUE(tasks) << tasks.error();
    EXPECT_EQ(Diff(SampleTasks(), *tasks), "");
    const auto day = (*tasks)->GetTaskData(EDay::第一天);
    ASSERT_EQ(day->tasks.size(), 2u);
    // The list is declared by the base class, so the element's own class has to come from the
    // file.
    EXPECT_TRUE(std::dynamic_pointer_cast<Zeph::NormalTask>(day->tasks[0]));
    // One visible and one hidden task: a reader that skipped the flag, or gave it a fixed value,
    // would fail one of these two checks.
    EXPECT_FALSE(day->tasks[0]->IsHide());
    EXPECT_TRUE(day->tasks[1]->IsHide());
    // A null record must stay null and not turn into an empty object.
    EXPECT_EQ(day->tasks[1]->evt, nullptr);
}

TEST_F(MonoPeer, TheStandardSerialiserReadsOurTaskFile) {
    auto tasks = Engine::Nrbf::WriteObject(*SampleTasks());
    ASSERT_TRUE(tasks) << tasks.error();
    // The form for a single file takes the name and the bytes directly.
    EXPECT_EQ(PeerCheck("taskfile", *tasks), "");
}

}  // namespace
}  // namespace Zeph::Test
