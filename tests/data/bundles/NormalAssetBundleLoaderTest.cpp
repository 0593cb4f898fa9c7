// The loader of known bundles on hostile data: dependency cycles written into "dep.all" by hand (the
// content tool refuses to build them), bundle files that are empty or no zip at all, and dependency
// chains far deeper than the call stack, loaded both ways.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/DepFileWriter.h"
#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/BundleFixture.h"
#include "engine/assets/Asset.h"
#include "engine/io/FileSystem.h"

namespace BundleTest {
namespace {

using Engine::LogType;
using ZephContent::DepFileForm;

// A bundle path and the paths of the bundles it depends on.
struct Node {
    std::string path;
    std::vector<std::string> dependencies;
};

struct LoaderTest : BundleFixture {
    // Replaces the packed "dep.all" with one describing `nodes`, as the game's own files do.
    void WriteDepFile(const std::vector<Node>& nodes, DepFileForm form) {
        std::vector<Zeph::AssetBundleData> records;
        for (const Node& n : nodes) {
            Zeph::AssetBundleData r;
            r.debugName = n.path;
            r.fullName = BundleName(n.path);
            r.shortName = Zeph::AssetBundlePathResolver::ShortNameOf(Request(n.path));
            r.hash = "h";
            r.compositeType = Zeph::AssetBundleExportType::Asset;
            for (const auto& d : n.dependencies) r.dependencies.push_back(BundleName(d));
            records.push_back(std::move(r));
        }
        ASSERT_TRUE(
            Engine::FileSystem::Write(BundleFolder() / "dep.all", ZephContent::WriteDepFile(records, form)));
    }

    // Replaces the packed "dep.all" with one record: the bundle `fullName`, found by the short name of
    // `path`.
    void WriteOneRecord(const std::string& fullName, const std::string& path) {
        Zeph::AssetBundleData record;
        record.debugName = path;
        record.fullName = fullName;
        record.shortName = Zeph::AssetBundlePathResolver::ShortNameOf(Request(path));
        record.hash = "h";
        record.compositeType = Zeph::AssetBundleExportType::Asset;
        ASSERT_TRUE(Engine::FileSystem::Write(BundleFolder() / "dep.all",
                                              ZephContent::WriteDepFile({record}, DepFileForm::Binary)));
    }

    int Count(LogType type, const std::string& part) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& e) {
            return e.type == type && e.text.find(part) != std::string::npos;
        }));
    }
};

enum class Way { Async, Sync };

struct CycleCase {
    const char* name;
    std::vector<std::string> ring;  // each depends on the next, the last on the first
};

class CycleTest : public LoaderTest,
                  public ::testing::WithParamInterface<std::tuple<CycleCase, DepFileForm, Way>> {};

// A cycle could never finish loading: its bundles fail, once and for all, with the cycle logged once;
// a bundle that depends on the cycle loads without it.
TEST_P(CycleTest, FailsTheBundlesOnTheCycleAndLoadsTheRest) {
    const auto& [c, form, way] = GetParam();
    Pack({{"Texts/A.txt", "A"}, {"Texts/B.txt", "B"}, {"Texts/C.txt", "C"}, {"Texts/D.txt", "D"}});
    std::vector<Node> nodes{{"Texts/D.txt", {c.ring.front()}}};
    for (size_t i = 0; i < c.ring.size(); ++i)
        nodes.push_back({c.ring[i], {c.ring[(i + 1) % c.ring.size()]}});
    WriteDepFile(nodes, form);
    Boot();

    const auto load = [&](const std::string& path) {
        if (way == Way::Sync) return system->LoadSync(Request(path));
        InfoPtr info = std::make_shared<Zeph::AssetBundleInfo>("unset", nullptr, nullptr);
        bool called = false;
        system->LoadAsync(Request(path), [&](const InfoPtr& i) {
            info = i;
            called = true;
        });
        EXPECT_TRUE(FramesUntil([&] { return called; })) << path << " never finished";
        return info;
    };
    EXPECT_EQ(load(c.ring.back()), nullptr);
    const InfoPtr d = load("Texts/D.txt");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d), "D");
    EXPECT_TRUE(d->deps->empty());
    EXPECT_EQ(load(c.ring.front()), nullptr) << "a failed bundle stays failed";
    EXPECT_FALSE(system->isCurrentLoading());

    EXPECT_EQ(Count(LogType::Error, "dependency cycle"), 1);
    for (const auto& path : c.ring) {
        EXPECT_EQ(Count(LogType::Error, BundleName(path)), 1) << "the cycle names " << path;
        EXPECT_TRUE(EngineLogged(LogType::Warning, "Can't load AB : " + BundleName(path)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, CycleTest,
    ::testing::Combine(::testing::Values(CycleCase{"Self", {"Texts/A.txt"}},
                                         CycleCase{"OfTwo", {"Texts/A.txt", "Texts/B.txt"}},
                                         CycleCase{"OfThree", {"Texts/A.txt", "Texts/B.txt", "Texts/C.txt"}}),
                       ::testing::Values(DepFileForm::Binary, DepFileForm::Text),
                       ::testing::Values(Way::Async, Way::Sync)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == DepFileForm::Binary ? "Binary" : "Text") +
               (std::get<2>(info.param) == Way::Async ? "Async" : "Sync");
    });

enum class From { Package, CacheCopy, SyncPackage };

struct FileCase {
    const char* name;
    std::string bytes;
};

class BundleFileTest : public LoaderTest, public ::testing::WithParamInterface<std::tuple<FileCase, From>> {};

// A bundle file that opens as no bundle, or as one without assets, still completes its load, and the
// log says which bundle and why. Whether the bytes open at all is the engine's call, asked beforehand.
TEST_P(BundleFileTest, CompletesAndSaysWhatIsWrong) {
    const auto& [c, from] = GetParam();
    PackStandard();
    const std::string name = BundleName("Texts/Note.txt");
    ASSERT_TRUE(Engine::FileSystem::Write(BundleFolder() / name, c.bytes));
    if (from == From::CacheCopy) {
        CacheAll();
        ASSERT_TRUE(Engine::FileSystem::Write(CacheFile("Texts/Note.txt"), c.bytes));
    }
    Boot();
    const std::string url = system->pathResolver.GetBundleSourceFile(name, true);
    const std::string file = system->pathResolver.GetBundleSourceFile(name, false);
    const std::string cached = system->pathResolver.BundleCacheDir() + "/" + name;

    // What the loader opens last: the package's bytes as read through its URL, or a file.
    struct Opening {
        std::string source;
        std::string error;  // empty when the bytes open
    };
    Engine::AssetManager& assets = engine->GetRuntime().GetAssets();
    const auto fromUrl = [&] {
        auto opened = Engine::AssetBundle::OpenMemory({c.bytes.begin(), c.bytes.end()}, name, assets);
        return Opening{url, opened ? "" : opened.error()};
    };
    const auto fromFile = [&](const std::string& path) {
        auto opened = Engine::AssetBundle::Open(path, assets);
        return Opening{path, opened ? "" : opened.error()};
    };
    Opening last = from == From::SyncPackage ? fromFile(file) : fromUrl();
    if (from == From::CacheCopy && fromFile(cached).error.empty()) last = fromFile(cached);

    InfoPtr info;
    if (from == From::SyncPackage) {
        info = system->LoadSync(Request("Texts/Note.txt"));
    } else {
        bool called = false;
        system->LoadAsync(Request("Texts/Note.txt"), [&](const InfoPtr& i) {
            info = i;
            called = true;
        });
        ASSERT_TRUE(FramesUntil([&] { return called; }));
    }
    ASSERT_NE(info, nullptr) << "the load completes";
    EXPECT_EQ(info->mainObject(), nullptr);
    if (last.error.empty()) {
        ASSERT_NE(info->bundle(), nullptr);
        EXPECT_TRUE(info->bundle()->GetAllAssetNames().empty());
        EXPECT_TRUE(
            EngineLogged(LogType::Warning, "Bundle " + name + " (" + last.source + ") holds no assets"));
        return;
    }
    EXPECT_EQ(info->bundle(), nullptr);
    if (from != From::SyncPackage) {
        EXPECT_TRUE(engine.Logged("LoadFromPackage " + url + " Error!!!"));
    }
    EXPECT_TRUE(engine.Logged(last.error)) << "the engine's reason, word for word";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BundleFileTest,
    ::testing::Combine(
        ::testing::Values(FileCase{"ZeroBytes", ""}, FileCase{"NotAZip", "not a bundle at all"},
                          // Only the end-of-directory record of a zip without entries.
                          FileCase{"EmptyZip", std::string("PK\x05\x06", 4) + std::string(18, '\0')}),
        ::testing::Values(From::Package, From::CacheCopy, From::SyncPackage)),
    [](const auto& info) {
        const From from = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + (from == From::Package     ? "FromPackage"
                                                            : from == From::CacheCopy ? "FromCacheCopy"
                                                                                      : "Sync");
    });

class DeepChainTest : public LoaderTest, public ::testing::WithParamInterface<Way> {};

// Twenty thousand bundles, each depending on the next: the walks down the chain keep their own stack.
// Only the walks matter here, so the bundle files are left out: each read fails and its loader still
// completes, as a dependency that fails does.
TEST_P(DeepChainTest, LoadsWithoutRecursingDownTheChain) {
    constexpr int kDepth = 20000;
    const auto path = [](int level) { return "Chain/L" + std::to_string(level) + ".txt"; };
    std::vector<Node> nodes;
    for (int i = 0; i < kDepth; ++i)
        nodes.push_back(
            {path(i), i + 1 < kDepth ? std::vector<std::string>{path(i + 1)} : std::vector<std::string>{}});
    fs::create_directories(BundleFolder());
    WriteDepFile(nodes, DepFileForm::Binary);
    Boot();

    const auto loader = [&](int level) {
        return system->CreateLoader(BundleName(path(level)), nullptr, true);
    };
    if (GetParam() == Way::Sync) {
        const InfoPtr top = system->LoadSync(Request(path(0)));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->deps->size(), 1u);
        EXPECT_EQ(loader(kDepth - 1)->state, Zeph::LoadState::State_Complete);
        return;
    }
    // The whole walk happens in the first frame; the bottom's read then starts.
    system->LoadAsync(Request(path(0)), Zeph::LoadAssetCompleteHandler{});
    Frames();
    EXPECT_EQ(loader(0)->state, Zeph::LoadState::State_Loading);
    EXPECT_EQ(loader(kDepth - 1)->state, Zeph::LoadState::State_Loading);
    ASSERT_TRUE(FramesUntil([&] { return loader(kDepth - 1)->isComplete(); }));
    Frames(2);
    EXPECT_TRUE(loader(kDepth - 2)->isComplete()) << "its dependency done, it read in turn";
    EXPECT_EQ(loader(0)->state, Zeph::LoadState::State_Loading);
}

INSTANTIATE_TEST_SUITE_P(Ways, DeepChainTest, ::testing::Values(Way::Async, Way::Sync),
                         [](const auto& info) { return info.param == Way::Async ? "Async" : "Sync"; });

enum class CacheSlot { Empty, Copy, Folder, Damaged };

class CacheSlotTest : public LoaderTest, public ::testing::WithParamInterface<CacheSlot> {};

// Whatever sits where the cache copy would be, the bundle loads, and a package read takes the frames a
// cache read takes: two, the read and its completion. Only a damaged copy costs a warning, its deletion
// and a third frame; what is no file at all is passed over without a word.
TEST_P(CacheSlotTest, LoadsFromTheCacheCopyOrThePackageInTheSameFrames) {
    const CacheSlot slot = GetParam();
    PackStandard();
    const fs::path cached = CacheFile("Texts/Note.txt");
    if (slot == CacheSlot::Copy) CacheAll();
    if (slot == CacheSlot::Folder) fs::create_directories(cached);
    if (slot == CacheSlot::Damaged) {
        fs::create_directories(cached.parent_path());
        ASSERT_TRUE(Engine::FileSystem::Write(cached, "not a bundle"));
    }
    Boot();
    InfoPtr info;
    int frames = 0;
    system->LoadAsync(Request("Texts/Note.txt"), [&](const InfoPtr& i) { info = i; });
    while (!info && frames < 10) {
        Frames();
        ++frames;
    }
    EXPECT_EQ(TextOf(info), "A note");
    EXPECT_EQ(frames, slot == CacheSlot::Damaged ? 3 : 2);
    EXPECT_EQ(Count(LogType::Warning, "cannot be opened"), slot == CacheSlot::Damaged ? 1 : 0);
    EXPECT_EQ(Count(LogType::Warning, ""), slot == CacheSlot::Damaged ? 1 : 0) << "nothing else to say";
    Frames();  // the copy is written on a worker
    EXPECT_EQ(Engine::FileSystem::FileExists(cached), slot != CacheSlot::Folder);
}

constexpr const char* kSlotNames[] = {"Empty", "Copy", "Folder", "Damaged"};

INSTANTIATE_TEST_SUITE_P(Slots, CacheSlotTest,
                         ::testing::Values(CacheSlot::Empty, CacheSlot::Copy, CacheSlot::Folder,
                                           CacheSlot::Damaged),
                         [](const auto& info) {
                             return std::string(kSlotNames[static_cast<int>(info.param)]);
                         });

// Cache copies open through the cache folder held open; once the cache is cleared, the folder made in its
// place is the one read.
TEST_F(LoaderTest, CopiesInTheCacheFolderMadeAfterAClearAreRead) {
    Pack({{"Texts/Note.txt", "Cached"}});
    CacheAll();
    const fs::path kept = folder.Path() / "kept.ab";
    fs::copy_file(CacheFile("Texts/Note.txt"), kept);
    Pack({{"Texts/Note.txt", "Packaged"}});
    Boot();
    const auto load = [&] {
        InfoPtr info;
        system->LoadAsync(Request("Texts/Note.txt"), [&](const InfoPtr& i) { info = i; });
        EXPECT_TRUE(FramesUntil([&] { return info != nullptr; }));
        const std::string text = TextOf(info);
        system->RemoveAll();
        return text;
    };
    EXPECT_EQ(load(), "Cached");
    Zeph::AssetBundlePathResolver::ClearCache();
    fs::copy_file(kept, CacheFile("Texts/Note.txt"));
    EXPECT_EQ(load(), "Cached");
}

// A name in "dep.all" that leads out of the cache folder never reaches a file there, even one that
// would open as a bundle.
TEST_F(LoaderTest, ANameLeadingOutOfTheCacheReadsNothingOutsideIt) {
    Pack({{"Texts/A.txt", "A"}});
    const fs::path outside = engine.persistent.Path() / "outside.ab";
    fs::copy_file(BundleFolder() / BundleName("Texts/A.txt"), outside);
    WriteOneRecord("../outside.ab", "Texts/A.txt");
    Boot();
    EXPECT_EQ(TextOf(system->LoadSync(Request("Texts/A.txt"))), "<none>");
    bool called = false;
    InfoPtr info = std::make_shared<Zeph::AssetBundleInfo>("unset", nullptr, nullptr);
    system->LoadAsync(Request("Texts/A.txt"), [&](const InfoPtr& i) {
        info = i;
        called = true;
    });
    EXPECT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_EQ(TextOf(info), "<none>");
}

// A table may name a bundle in capitals and under another path's short name: the path and the record's
// own name then have loaders of their own, and the later record of the bundle replaces the earlier, which
// is disposed and forgotten under the name they share.
TEST_F(LoaderTest, TheLaterRecordOfABundleThatTwoLoadersReadReplacesTheEarlier) {
    Pack({{"Texts/A.txt", "A"}});
    fs::copy_file(BundleFolder() / BundleName("Texts/A.txt"), BundleFolder() / "SHARED.AB");
    WriteOneRecord("SHARED.AB", "Texts/A.txt");
    Boot();
    const InfoPtr first = system->LoadSync(Request("Texts/A.txt"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bundleName, "shared.ab");
    const InfoPtr second = system->LoadABSync("SHARED.AB");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->deps, nullptr) << "disposed";
    EXPECT_EQ(TextOf(second), "A");
    EXPECT_EQ(system->FindBundleInfo("shared.ab"), second);
}

}  // namespace
}  // namespace BundleTest
