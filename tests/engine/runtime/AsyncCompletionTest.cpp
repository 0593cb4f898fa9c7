/*
 * Checks that background reads of different kinds report back at a fixed frame and in a fixed
 * order, however long each takes. The fixture serves made-up assets, some of them slow, and notes
 * the frame in which each operation completes. Requests go to workers and their completions come
 * back on the main queue while the engine steps, so the list of notes is filled in a repeatable
 * order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

// Serves any path; reads under "slow/" take a while, as on a busy disk.
class UnevenSource final : public Engine::AssetSource {
public:
    bool Contains(std::string_view) const override { return true; }
    Engine::Result<std::vector<uint8_t>> Read(std::string_view path) const override {
        if (path.starts_with("slow/")) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The content is the path's own bytes, so any path gives a readable asset without a file
        // on disk.
        return std::vector<uint8_t>(path.begin(), path.end());
    }
    std::string Describe() const override { return "uneven"; }
};

struct AsyncCompletionTest : ::testing::Test {
    // The members below are already built when this body runs, so the source is in place before a
    // test makes its first request.
    AsyncCompletionTest() { runtime.GetAssets().AddSource(std::make_shared<UnevenSource>()); }

    // Notes "name@frame" when `op` completes.
    void Note(Engine::AsyncOperation& op, const std::string& name) {
        // The name is captured by value, since the callback runs in a later frame, when the
        // caller's string may be gone.
        op.OnCompleted([this, name](Engine::AsyncOperation&) {
            completed.push_back(name + "@" + std::to_string(runtime.GetClock().FrameCount()));
        });
    }

    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    // Must stay below the engine, because members are built in the order they are declared.
    Engine::Runtime& runtime = engine.GetRuntime();
    Engine::TempFolder folder;
    std::vector<std::string> completed;
};

// However long each read takes, every kind completes in the frame after its request, in request order;
// a read asked for on completion completes one frame later.
TEST_F(AsyncCompletionTest, ReadsCompleteInTheNextFrameInRequestOrderWhateverTheirSpeed) {
    ASSERT_TRUE(Engine::FileSystem::Write(folder.Path() / "note.txt", "note"));
    auto slow = runtime.GetAssets().LoadAsync("slow/a.txt");
    auto url = runtime.GetUrls().ReadAsync("file://" + (folder.Path() / "note.txt").string(),
                                           runtime.GetWorkers(), runtime.GetMainQueue());
    // No such bundle was written, so this one fails; a failure must still complete in its turn,
    // with an error text.
    auto bundle = Engine::AssetBundle::OpenAsync(folder.Path() / "none.ab", runtime.GetAssets(),
                                                 runtime.GetWorkers(), runtime.GetMainQueue());
    auto fast = runtime.GetAssets().LoadAsync("fast/b.txt");
    std::shared_ptr<Engine::AssetRequest> chained;
    // This request is made from inside a completion in frame 1, so it must wait for frame 2 and
    // not slip into the frame being handled.
    slow->OnCompleted([&](Engine::AsyncOperation&) {
        chained = runtime.GetAssets().LoadAsync("slow/c.txt");
        Note(*chained, "chained");
    });
    Note(*slow, "slow");
    Note(*url, "url");
    Note(*bundle, "bundle");
    Note(*fast, "fast");

    engine.Step();
    // The slow read was asked for first and sleeps 30 ms, yet it still comes before the fast one.
    ASSERT_EQ(completed, (std::vector<std::string>{"slow@1", "url@1", "bundle@1", "fast@1"}));
    EXPECT_EQ(url->bytes.size(), 4u);
    EXPECT_FALSE(bundle->ErrorText().empty());
    engine.Step();
    EXPECT_EQ(completed.back(), "chained@2");
    ASSERT_NE(chained->GetAsset(), nullptr);
}

}  // namespace
