// The bundle system on real bundle files: loads by path, shared loaders, the queue's order, batches,
// the unused unload and its start-up read of "dep.all".

#include <gtest/gtest.h>

#include "data/bundles/BundleFixture.h"
#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleSystem.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/TemplateAsset.h"

namespace BundleTest {
namespace {

using Engine::LogType;
using ZephContent::DepFileForm;

// Drives the bundle system end to end: a test packs sources into a temporary package, boots a
// headless game and steps frames until handlers have answered. Packing normally comes before Boot,
// which returns once the start-up read of "dep.all" has completed. Timing rests on the fixture's
// Frames, which waits for idle workers before it steps, so a read started in one frame ends in the
// next, and the queue tests count on that. Results are judged by the handler's record and call
// count, the record's bundle and deps, and the collected engine log.
struct BundleSystemTest : BundleFixture {
    // Loads asynchronously and answers the handler's record; `calls` counts the handler's calls.
    std::shared_ptr<Zeph::AssetBundleLoader> Async(const std::string& path, InfoPtr& out, int& calls,
                                                   int priority = 0) {
        // The handler keeps references to `out` and `calls`, so both must stay alive and in place
        // until it has run; the load ends frames after this call returns.
        return system->LoadAsync(Request(path), priority, [&out, &calls](const InfoPtr& info) {
            out = info;
            ++calls;
        });
    }
};

// Runs the same loads on a binary and a text "dep.all", which must lead to the same table.
class BothDepFileForms : public BundleSystemTest, public ::testing::WithParamInterface<DepFileForm> {};

TEST_P(BothDepFileForms, ResourcesLoadByPathFromTheBundlesTheTableNames) {
    PackStandard(GetParam());
    Boot();
    EXPECT_TRUE(EngineLogged(LogType::Log,
                             "depURL = jar:file://" + package.string() + "!/assets/AssetBundles/dep.all"));
    ASSERT_NE(system->depInfoReader(), nullptr);
    // Seven sources give six records, because Page2.txt is packed into the bundle of Page.txt.
    EXPECT_EQ(system->depInfoReader()->infoMap.size(), 6u);

    EXPECT_EQ(TextOf(system->LoadSync(Request("Texts/Note.txt"))), "A note");
    InfoPtr chime;
    int calls = 0;
    // Spelled unlike the packed "Prefabs/Chime.template" on purpose: the short name evens out case
    // and separators, so the same bundle is found.
    Async("prefabs\\CHIME.template", chime, calls);
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    ASSERT_TRUE(chime);
    auto tree = std::dynamic_pointer_cast<Engine::TemplateAsset>(chime->mainObject());
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Root()["name"], "Chime");
    EXPECT_FALSE(system->isCurrentLoading());
}

INSTANTIATE_TEST_SUITE_P(Forms, BothDepFileForms, ::testing::Values(DepFileForm::Binary, DepFileForm::Text),
                         [](const auto& info) {
                             return info.param == DepFileForm::Binary ? "Binary" : "Text";
                         });

TEST_F(BundleSystemTest, TheStartUpReadCompletesOnceAlsoWithoutADependencyFile) {
    Boot();
    const std::string url = "jar:file://" + package.string() + "!/assets/AssetBundles/dep.all";
    // Nothing was packed, so the read fails; Boot still returns because the completion callback
    // comes after a failure too.
    EXPECT_TRUE(EngineLogged(LogType::Error, url + " not exist!"));
    EXPECT_EQ(initCompletions, 1);
    EXPECT_EQ(system->depInfoReader(), nullptr);
    // Loads without a table end as loads of unknown bundles.
    EXPECT_EQ(system->LoadSync(Request("Texts/Note.txt")), nullptr);
    // A placeholder that is not null, so that the null seen below can only have come from the
    // handler.
    InfoPtr info = std::make_shared<Zeph::AssetBundleInfo>("x", nullptr, nullptr);
    int calls = 0;
    Async("Texts/Note.txt", info, calls);
    Frames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(info, nullptr);

    // After a hot update the file is read again, the table replaced and nothing called.
    PackStandard();
    // A second init on the running system reads the file now present. The init callback is still
    // set, so its count staying at 1 shows that a reread does not call it again.
    system->init();
    ASSERT_TRUE(FramesUntil([&] { return system->depInfoReader() != nullptr; }));
    EXPECT_EQ(initCompletions, 1);
    EXPECT_EQ(TextOf(system->LoadSync(Request("Texts/Note.txt"))), "A note");
}

TEST_F(BundleSystemTest, ADamagedDependencyFileStillCompletesTheStartUp) {
    PackStandard();
    auto bytes = Engine::FileSystem::ReadBytes(BundleFolder() / "dep.all").value();
    // Cutting three bytes off the end damages only the last of the six records, so five can still
    // be read.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(Engine::FileSystem::Write(BundleFolder() / "dep.all", bytes));
    Boot();
    EXPECT_EQ(initCompletions, 1);
    ASSERT_NE(system->depInfoReader(), nullptr);
    EXPECT_EQ(system->depInfoReader()->infoMap.size(), 5u) << "the records before the cut one";
    const std::string url = "jar:file://" + package.string() + "!/assets/AssetBundles/dep.all";
    const std::string warning = "Dependency file " + url + " is damaged at record 6 (";
    // Counted rather than merely found, so a warning repeated during the read would fail the test.
    // Only the start is compared, as the reason in the brackets is left open.
    const auto warned = std::count_if(log.begin(), log.end(), [&](const auto& e) {
        return e.type == LogType::Warning && e.text.starts_with(warning);
    });
    EXPECT_EQ(warned, 1) << "once, naming the file it read and the record it stopped at";
}

struct DepFileCase {
    const char* name;
    std::string bytes;
    const char* said;  // after the file's name
    // Tells a null reader from one with an empty infoMap: after a refused file the table stays as
    // it was, here null, while a file of unknown form puts an empty one in place.
    bool replaced;     // by an empty table; else no table is installed
};

class UnrecognisedDepFile : public BundleSystemTest, public ::testing::WithParamInterface<DepFileCase> {};

// A dependency file that is empty or of no known form is named in the log, and the start-up completes.
TEST_P(UnrecognisedDepFile, IsNamedInTheLogAndTheStartUpCompletes) {
    PackStandard();
    ASSERT_TRUE(Engine::FileSystem::Write(BundleFolder() / "dep.all", GetParam().bytes));
    Boot();
    EXPECT_EQ(initCompletions, 1);
    const std::string url = "jar:file://" + package.string() + "!/assets/AssetBundles/dep.all";
    EXPECT_TRUE(EngineLogged(LogType::Error, "Dependency file " + url + GetParam().said));
    // Must be an ASSERT: the next block dereferences the reader on the strength of it.
    ASSERT_EQ(system->depInfoReader() != nullptr, GetParam().replaced);
    if (GetParam().replaced) {
        EXPECT_TRUE(system->depInfoReader()->infoMap.empty());
    }
}

// Starts with a space because it is appended directly to the file's URL.
constexpr const char* kKept = " is no dependency file: the bundle table stays as it was";

// The first three are turned down before a table is made. "ABDX" followed by a line gets past the
// check that stops "hello, world" and fails on its form instead, which is why it alone expects a
// replaced table.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnrecognisedDepFile,
    ::testing::Values(DepFileCase{"Empty", "", " is empty: the bundle table stays as it was", false},
                      DepFileCase{"TooShort", "ABDT", kKept, false},
                      DepFileCase{"OtherText", "hello, world", kKept, false},
                      DepFileCase{"UnknownForm", "ABDX\r\nnote\r\n",
                                  " is of no known form: the bundle table is empty", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleSystemTest, AnUnknownBundleGivesNullAndAWarningAndEndsTheBatch) {
    PackStandard();
    Boot();
    EXPECT_EQ(system->LoadSync(Request("Texts/Missing.txt")), nullptr);
    // Checked before the asynchronous load, since the log only grows: a synchronous miss is
    // silent, and the warning further down belongs to the other path.
    EXPECT_TRUE(
        std::none_of(log.begin(), log.end(), [](const auto& e) { return e.type == LogType::Warning; }));

    // Not null at first, so the null expected below proves that the handler delivered it.
    InfoPtr info = std::make_shared<Zeph::AssetBundleInfo>("x", nullptr, nullptr);
    int calls = 0;
    Async("Texts/Missing.txt", info, calls);
    EXPECT_EQ(calls, 0) << "nothing starts before the next update";
    Frames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(info, nullptr);
    EXPECT_TRUE(EngineLogged(LogType::Warning, "Can't load AB : " + BundleName("Texts/Missing.txt")));
    EXPECT_FALSE(system->isCurrentLoading());
}

TEST_F(BundleSystemTest, RequestsForOneBundleShareItsLoaderAndRecord) {
    PackStandard();
    Boot();
    InfoPtr first, second, third;
    int firstCalls = 0, secondCalls = 0, thirdCalls = 0;
    const auto loader = Async("Prefabs/Lamp.template", first, firstCalls);
    // The second request arrives before any frame has run, so it joins a loader that is still
    // waiting; the third below joins one already reading.
    EXPECT_EQ(Async("Prefabs/Lamp.template", second, secondCalls), loader);
    Frames();  // the read starts
    EXPECT_EQ(loader->state, Zeph::LoadState::State_Loading);
    EXPECT_EQ(Async("Prefabs/Lamp.template", third, thirdCalls), loader)
        << "while it loads, in a later frame";
    ASSERT_TRUE(FramesUntil([&] { return firstCalls > 0; }));
    // Two spare frames after the first answer, in which a handler called twice would show up in
    // the counts.
    Frames(2);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(thirdCalls, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    EXPECT_FALSE(system->isCurrentLoading());

    // A loaded bundle answers in the next frame with the same record; a synchronous load too, at once.
    InfoPtr again;
    int againCalls = 0;
    Async("Prefabs/Lamp.template", again, againCalls);
    // Even a loaded bundle does not call the handler from inside LoadAsync; callers can rely on
    // the answer coming with a later update.
    EXPECT_EQ(againCalls, 0);
    Frames();
    EXPECT_EQ(again, first);
    EXPECT_EQ(system->LoadSync(Request("Prefabs/Lamp.template")), first);
    EXPECT_EQ(system->LoadSync(Request("Prefabs/Lamp.template")), first);
}

TEST_F(BundleSystemTest, ABundleIsReadFromThePackageOnceThenFromItsCacheCopy) {
    PackStandard();
    Boot();
    InfoPtr info;
    int calls = 0;
    const auto loader = Async("Texts/Note.txt", info, calls);
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    // Without this wait the checks below would race with the worker, as the handler may run before
    // the copy is on disk.
    engine->GetRuntime().GetWorkers().WaitIdle();  // the copy is written on a worker
    ASSERT_TRUE(fs::exists(CacheFile("Texts/Note.txt")));
    EXPECT_EQ(Engine::FileSystem::ReadBytes(CacheFile("Texts/Note.txt")).value(),
              Engine::FileSystem::ReadBytes(BundleFolder() / BundleName("Texts/Note.txt")).value());

    // Only removed once the copy is known to exist; from here on a reload can succeed from the
    // cache alone.
    fs::remove(BundleFolder() / BundleName("Texts/Note.txt"));
    // Takes the short name, not the file name. The loader goes back to State_None but stays
    // registered, so the next request gets the same object and reads again.
    system->RemoveBundle(Zeph::AssetBundlePathResolver::ShortNameOf(Request("Texts/Note.txt")));
    EXPECT_EQ(loader->state, Zeph::LoadState::State_None);
    InfoPtr reloaded;
    EXPECT_EQ(Async("Texts/Note.txt", reloaded, calls), loader);
    // The counter is shared with the first load and stands at 1, so the reload has answered when
    // it reaches 2.
    ASSERT_TRUE(FramesUntil([&] { return calls > 1; }));
    EXPECT_EQ(TextOf(reloaded), "A note") << "from the cache; the package has no such file any more";
    EXPECT_NE(reloaded, info) << "a new record";
}

// A damaged cache copy (say, a disk fault) is dropped and the package read instead, on either path.
TEST_F(BundleSystemTest, ACacheCopyThatDoesNotOpenGivesWayToThePackage) {
    PackStandard();
    Boot();
    // One path for each way of loading: the note is loaded over frames, the chime at once.
    for (const char* path : {"Texts/Note.txt", "Sounds/Chime.wav"}) {
        fs::create_directories(CacheFile(path).parent_path());
        ASSERT_TRUE(Engine::FileSystem::Write(CacheFile(path), "not a bundle"));
    }
    InfoPtr note;
    int calls = 0;
    Async("Texts/Note.txt", note, calls);
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    EXPECT_EQ(TextOf(note), "A note");
    // The package's bytes are written back by a worker; once it is idle, the copy must equal the
    // packed file, which shows the damaged one was replaced.
    engine->GetRuntime().GetWorkers().WaitIdle();
    EXPECT_EQ(Engine::FileSystem::ReadBytes(CacheFile("Texts/Note.txt")).value(),
              Engine::FileSystem::ReadBytes(BundleFolder() / BundleName("Texts/Note.txt")).value());

    const InfoPtr chime = system->LoadSync(Request("Sounds/Chime.wav"));
    ASSERT_TRUE(chime);
    EXPECT_NE(chime->mainObject(), nullptr);
    // The bad copy has still been deleted, so the file is absent rather than left damaged.
    EXPECT_FALSE(fs::exists(CacheFile("Sounds/Chime.wav"))) << "the synchronous path writes no copy";
}

TEST_F(BundleSystemTest, ADependencyThatFailsDoesNotStopItsDependent) {
    PackStandard();
    // Removed after packing, so "dep.all" still lists the sound and the prefab still asks for it.
    fs::remove(BundleFolder() / BundleName("Sounds/Chime.wav"));
    Boot();
    InfoPtr chime;
    int calls = 0;
    Async("Prefabs/Chime.template", chime, calls);
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    ASSERT_TRUE(chime);
    // The failed sound is left out of the set, so the prefab holds no count on it.
    EXPECT_TRUE(chime->deps->empty());
    EXPECT_TRUE(EngineLogged(LogType::Warning, "Can't load AB : " + BundleName("Sounds/Chime.wav")));
    EXPECT_FALSE(system->isCurrentLoading());
}

struct QueueCase {
    const char* name;
    int firstPriority;  // the request made first
    int secondPriority;
    // True when the older request is among the first hundred reads and the newer one waits; false
    // for the reverse.
    bool firstWins;
};

class QueueOrderTest : public BundleSystemTest, public ::testing::WithParamInterface<QueueCase> {};

// One read more than the allowance of 100 waits: the one that sorts last.
TEST_P(QueueOrderTest, TheHigherPriorityThenTheOlderLoaderReadsFirst) {
    const auto& c = GetParam();
    std::vector<Source> sources;
    for (int i = 0; i < Zeph::AssetBundleSystem::MAX_REQUEST + 1; ++i)
        sources.push_back({"Texts/T" + std::to_string(i) + ".txt", "text"});
    Pack(sources);
    CacheAll();
    Boot();
    // Sized before the first request and never resized: the handlers hold references to the
    // elements, which a reallocation would leave dangling.
    std::vector<InfoPtr> infos(sources.size());
    std::vector<int> calls(sources.size());
    // Leaves out the last two sources, so 99 requests of priority 0 go in first. With the pair
    // that makes 101, and the pair's order decides which of them misses the hundred.
    for (size_t i = 0; i + 2 < sources.size(); ++i) Async(sources[i].path, infos[i], calls[i]);
    const size_t first = sources.size() - 2, second = sources.size() - 1;
    Async(sources[first].path, infos[first], calls[first], c.firstPriority);
    Async(sources[second].path, infos[second], calls[second], c.secondPriority);
    Frames(2);  // the reads start, then the first hundred complete
    // With priorities 0 and 5 the newer request jumps ahead and the older waits; with 0 and 0 the
    // older takes the hundredth place.
    EXPECT_EQ(calls[first], c.firstWins ? 1 : 0);
    EXPECT_EQ(calls[second], c.firstWins ? 0 : 1);
    ASSERT_TRUE(FramesUntil([&] { return calls[first] + calls[second] == 2; }));
    EXPECT_FALSE(system->isCurrentLoading());
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueOrderTest,
                         ::testing::Values(QueueCase{"HigherPriorityFirst", 0, 5, false},
                                           QueueCase{"EqualPrioritiesOlderFirst", 0, 0, true}),
                         [](const auto& info) { return info.param.name; });

// The youngest of 101 waiting reads would go last, but a dependent of priority 5 asked for in the same
// frame raises it while it waits; the queue follows.
TEST_F(BundleSystemTest, ALoaderRaisedWhileItWaitsMovesUpTheQueue) {
    std::vector<Source> sources;
    for (int i = 0; i < Zeph::AssetBundleSystem::MAX_REQUEST + 1; ++i)
        sources.push_back({"Texts/T" + std::to_string(i) + ".txt", "text"});
    const std::string youngest = sources.back().path;
    sources.push_back({"Prefabs/P.template", Template("P")});
    // Makes the prefab depend on the last text, T100, the one that would otherwise be left
    // waiting.
    Pack(sources, {{"bundles", {{{"path", "Prefabs/P.template"}, {"dependencies", {youngest}}}}}});
    CacheAll();
    Boot();
    std::vector<InfoPtr> infos(sources.size());
    // Full size from the start, because the handlers keep references into both vectors.
    std::vector<int> calls(sources.size());
    // Requests the 101 texts, T0 to T100, and leaves the prefab for the call below, so T100 is
    // already queued at priority 0 when it is raised.
    for (size_t i = 0; i + 1 < sources.size(); ++i) Async(sources[i].path, infos[i], calls[i]);
    Async(sources.back().path, infos.back(), calls.back(), 5);
    Frames(2);  // the reads start, then the first hundred complete
    // There are 102 sources, so size - 2 is T100 and size - 3 is T99. T100 at priority 5 reads
    // with T0 to T98, which fills the hundred and leaves T99 waiting.
    EXPECT_EQ(calls[sources.size() - 2], 1) << "raised to 5 while it waited";
    EXPECT_EQ(calls[sources.size() - 3], 0) << "the next youngest waits in its place";
    ASSERT_TRUE(FramesUntil([&] { return calls.back() == 1; }));
    ASSERT_TRUE(infos.back());
    EXPECT_EQ(infos.back()->deps->size(), 1u);
}

TEST_F(BundleSystemTest, ProgressCountsTheBatchAndTheBatchEndsWithItsLastLoader) {
    PackStandard();
    Boot();
    std::vector<std::pair<int, int>> progress;
    system->onProgress = [&](const Zeph::AssetBundleLoadProgress& p) {
        progress.emplace_back(p.complete, p.total);
    };
    InfoPtr note, lamp;
    int calls = 0;
    Async("Texts/Note.txt", note, calls);
    Async("Prefabs/Lamp.template", lamp, calls);
    EXPECT_TRUE(system->isCurrentLoading());
    ASSERT_TRUE(FramesUntil([&] { return calls == 2; }));
    EXPECT_FALSE(system->isCurrentLoading());
    // The note, then the lamp's sound, which is no part of the batch and leaves the count, then the lamp.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}, {2, 2}}));
}

TEST_F(BundleSystemTest, AnUnusedCheckUnloadsTwentyAtATime) {
    std::vector<Source> sources;
    for (int i = 0; i < 25; ++i) sources.push_back({"Texts/T" + std::to_string(i) + ".txt", "text"});
    Pack(sources);
    Boot();
    std::vector<InfoPtr> infos;
    for (const auto& s : sources) infos.push_back(system->LoadSync(Request(s.path)));
    // A record whose deps are null has been disposed. Holding the shared pointers in `infos` does
    // not prevent that, so the records can still be inspected afterwards.
    const auto disposed = [&] {
        return std::count_if(infos.begin(), infos.end(), [](const InfoPtr& i) { return i->deps == nullptr; });
    };
    // One second a frame spreads the checks over several frames, so the two rounds can be told
    // apart.
    FrameTime(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return disposed() > 0; }, 7));
    EXPECT_EQ(disposed(), 20);
    // Records go in the order they were loaded: indices 0 to 19 in the first round, 20 to 24 in
    // the next.
    EXPECT_EQ(infos[19]->bundle(), nullptr);
    EXPECT_NE(infos[20]->bundle(), nullptr);
    // Five more seconds bring no check; the sixth frame does, and it takes the remaining five.
    Frames(5);
    EXPECT_EQ(disposed(), 20);
    Frames();
    EXPECT_EQ(disposed(), 25);
}

TEST_F(BundleSystemTest, NothingIsUnloadedWhileABatchIsUnderWay) {
    PackStandard();
    Boot();
    const InfoPtr note = system->LoadSync(Request("Texts/Note.txt"));
    FrameTime(6.0f);  // every frame's update is a check
    InfoPtr page;
    int calls = 0;
    Async("Texts/Page.txt", page, calls);
    Frames();  // the batch starts
    // Asks for an unload directly while the page is loading; the running batch holds it off just
    // as it does the timed check.
    system->UnloadUnusedBundle(true);
    EXPECT_NE(note->bundle(), nullptr);
    Frames();  // the read completes after this frame's check
    ASSERT_EQ(calls, 1);
    EXPECT_NE(note->bundle(), nullptr);
    // The first check that finds the batch over, and so the first that may unload the note.
    Frames();
    EXPECT_EQ(note->bundle(), nullptr);
}

// A count taken by hand keeps the record as a dependent's does; the check after its release unloads it.
TEST_F(BundleSystemTest, ARecordKeptByItsCountGoesAtTheCheckAfterItsRelease) {
    PackStandard();
    Boot();
    const InfoPtr note = system->LoadSync(Request("Texts/Note.txt"));
    // The count, not the shared pointer in `note`, is what the check goes by.
    note->Retain();
    FrameTime(6.0f);  // every frame's update is a check
    Frames(2);
    EXPECT_NE(note->bundle(), nullptr);
    note->Release();
    Frames();
    EXPECT_EQ(note->bundle(), nullptr);
}

// A bundle loaded at once keeps what it depends on, as one loaded over frames does.
TEST_F(BundleSystemTest, ASynchronousLoadKeepsItsDependenciesWhileItLives) {
    PackStandard();
    Boot();
    const InfoPtr chime = system->LoadSync(Request("Prefabs/Chime.template"));
    ASSERT_TRUE(chime);
    const InfoPtr sound = system->LoadSync(Request("Sounds/Chime.wav"));
    ASSERT_TRUE(sound);
    // The link is kept on both sides: the prefab lists the sound, and the sound carries a count of
    // 1 and the prefab's name.
    EXPECT_EQ(chime->deps->count(sound), 1u);
    EXPECT_EQ(sound->refCount, 1);
    EXPECT_EQ(*sound->depChildren, std::vector<std::string_view>{chime->bundleName});

    Engine::SceneObject* copy = chime->Instantiate(true);
    ASSERT_NE(copy, nullptr);
    auto* source = copy->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source->Clip(), nullptr) << "the sound came from the dependency's bundle";
    // With a check in each frame from here, both bundles survive only because the living copy
    // keeps the prefab's record and that record keeps the sound's.
    FrameTime(6.0f);
    Frames();
    EXPECT_NE(chime->bundle(), nullptr);
    EXPECT_NE(sound->bundle(), nullptr);

    // Ends the chain at its top: without the copy the prefab's record is unused, its disposal
    // drops the sound's count from 1 to 0, and the sound can then go within the same frame.
    engine->GetWorld().DestroyImmediate(*copy);
    Frames();
    EXPECT_EQ(chime->bundle(), nullptr);
    EXPECT_EQ(sound->bundle(), nullptr) << "a later pass of the same check";
    EXPECT_EQ(sound->refCount, 0);
}

}  // namespace
}  // namespace BundleTest
