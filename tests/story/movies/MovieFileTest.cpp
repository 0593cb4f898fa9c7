// Movie files: where a movie lies, files that are missing, damaged or hold something else, and the sample
// movie the build compiles.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/MovieSamples.h"
#include "story/movies/MovieFile.h"
#include "support/ConsoleCapture.h"

namespace Zeph {
namespace {

// Checks how a movie's name becomes a path, how reading copes with bad files, and that the
// packaged opening movie comes out with its fields intact. The bad files are built in memory:
// Stored serialises a record, MovieOf wraps operations in an EventData, and Renamed alters a class
// name within the bytes. MovieFileReadTest writes them to a temporary folder, reads them through a
// file path and compares the result and the collected log entries with the HostileCase. Reading
// must return a movie even when the file is refused.
struct PathCase {
    const char* name;
    const char* path;
};

class MoviePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(MoviePathTest, LiesInTheFolderOfItsPrefix) {
    EXPECT_EQ(MovieFile::PathOf(GetParam().name), GetParam().path);
}

// The whole part before the dash decides, so 12 is the ending and not day 1. An upper-case E and a
// name without a dash match no folder, which leaves that part of the path empty and gives the
// double slash.
INSTANTIATE_TEST_SUITE_P(Names, MoviePathTest,
                         ::testing::Values(PathCase{"0-开场序幕", "Movies/开场/0-开场序幕.gmov"},
                                           PathCase{"3-12", "Movies/第3日/3-12.gmov"},
                                           PathCase{"12-结局", "Movies/结局/12-结局.gmov"},
                                           PathCase{"e-场景切换", "Movies/事件/e-场景切换.gmov"},
                                           PathCase{"rf-试炼一", "Movies/试炼/rf-试炼一.gmov"},
                                           PathCase{"E-大写", "Movies//E-大写.gmov"},
                                           PathCase{"无前缀", "Movies//无前缀.gmov"}));

// It takes the common base of the records, so a case can also store a class that is not a movie as
// the root.
std::vector<uint8_t> Stored(const Engine::Record& root) {
    return Engine::Nrbf::WriteObject(root).value();
}

std::vector<uint8_t> MovieOf(std::vector<std::shared_ptr<BaseEvent>> events) {
    EventData movie;
    movie.events = std::move(events);
    return Stored(movie);
}

// The same stream with one class name swapped for another of the same length.
std::vector<uint8_t> Renamed(std::vector<uint8_t> bytes, std::string_view from, std::string_view to) {
    // Strings in this format carry their length in front, so a name of the same length keeps the
    // rest of the stream readable.
    std::string text(bytes.begin(), bytes.end());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    // EXPECT lets the code go on after a failure, and replacing at npos would throw.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return {text.begin(), text.end()};
}

// Sets a type that does not belong to the class; such an operation is kept and nothing is logged
// about it.
std::shared_ptr<CameraOperation> CameraOfFamily(MyEventType type) {
    auto camera = std::make_shared<CameraOperation>();
    camera->type = type;
    return camera;
}

struct HostileCase {
    const char* name;
    // The bytes are made by a function, so they are built when the test runs and not while the
    // cases are being registered.
    std::function<std::optional<std::vector<uint8_t>>()> bytes;  // nullopt: no file
    // -1: the file is refused and the movie empty; otherwise the operations kept.
    int kept;
    Engine::LogType logged;  // the one entry the read writes, naming the file (Log: none)
    const char* reason;
};

class MovieFileReadTest : public ::testing::TestWithParam<HostileCase> {
protected:
    MovieFileReadTest() {
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            // Plain messages are dropped here, which is why a case can use Log to say that no
            // entry is expected.
            if (e.type != Engine::LogType::Log) entries.push_back(e);
        });
    }
    std::vector<Engine::LogEntry> entries;  // before the engine, whose shutdown still logs
    Engine::TempFolder folder;
    EngineTest::GameEngine engine;
};

TEST_P(MovieFileReadTest, NeverFailsAndSaysWhy) {
    const std::string path = folder / "movie.gmov";
    // A missing file and an empty one differ here: nullopt writes nothing, while an empty vector
    // creates a file of zero bytes.
    if (auto bytes = GetParam().bytes()) {
        ASSERT_TRUE(Engine::FileSystem::Write(path, *bytes));
    }
    const auto movie = MovieFile::Read("file://" + path);
    ASSERT_TRUE(movie);
    if (GetParam().kept < 0) {
        // A refused file still gives a movie, with version 5 and no events, so the caller gets an
        // object and not null.
        EXPECT_EQ(movie->Version, 5);
        EXPECT_TRUE(movie->events.empty());
    } else {
        ASSERT_EQ(movie->events.size(), static_cast<size_t>(GetParam().kept));
        // Null operations must have been taken out, not merely counted.
        for (const auto& op : movie->events) EXPECT_TRUE(op);
    }
    if (GetParam().logged == Engine::LogType::Log) {
        // The streamed text is evaluated just on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(entries.empty()) << entries.front().text;
        return;
    }
    // Exactly one entry is asserted before it is indexed, which also catches a fault that is
    // reported twice.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, GetParam().logged);
    EXPECT_NE(entries[0].text.find(path), std::string::npos) << entries[0].text;
    // An empty reason is found in any text, so those cases check the file's name and the kind of
    // entry but not the wording.
    EXPECT_NE(entries[0].text.find(GetParam().reason), std::string::npos) << entries[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, MovieFileReadTest,
    ::testing::Values(
        HostileCase{"Missing", [] { return std::nullopt; }, -1, Engine::LogType::Error, "cannot be read"},
        HostileCase{"Empty", [] { return std::vector<uint8_t>(); }, -1, Engine::LogType::Error, ""},
        HostileCase{"Truncated",
                    [] {
                        auto bytes = Stored(*Zeph::Test::SampleMovie());
                        // Half the stream breaks off before its end, so the reader runs out of
                        // bytes.
                        bytes.resize(bytes.size() / 2);
                        return bytes;
                    },
                    -1, Engine::LogType::Error, ""},
        HostileCase{"RandomBytes",
                    [] {
                        // The fixed seed makes the same 4096 bytes in every run, so a failure can
                        // be repeated.
                        std::mt19937 random(7);
                        std::vector<uint8_t> bytes(4096);
                        for (auto& b : bytes) b = static_cast<uint8_t>(random());
                        return bytes;
                    },
                    -1, Engine::LogType::Error, ""},
        HostileCase{"NullRoot",
                    [] {
                        // Header (root 1, header -1, version 1.0), a null, the end.
                        return std::vector<uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                                    0, 0, 0, 0, 0, 0,    0,    10,   11};
                    },
                    -1, Engine::LogType::Error, ""},
        HostileCase{"AnotherRootClass", [] { return Stored(*Zeph::Test::SampleColor("#FFFFFF")); }, -1,
                    Engine::LogType::Error, "holds a Zeph.ColorInfo, not a Zeph.EventData"},
        HostileCase{"ElementOfANonOperationClass",
                    [] {
                        // Both names have 19 characters, as the swap needs. An element of a class
                        // that is not an operation refuses the whole file.
                        return Renamed(MovieOf({std::make_shared<CountOperation>()}), "Zeph.CountOperation",
                                       "Zeph.ClonableObject");
                    },
                    -1, Engine::LogType::Error, "Zeph.ClonableObject"},
        HostileCase{"NullElement",
                    [] {
                        // The null sits between two operations. Counting from 0 it is number 1,
                        // and the other two survive with a warning instead of a refusal.
                        return MovieOf({std::make_shared<CameraOperation>(), nullptr,
                                        std::make_shared<CountOperation>()});
                    },
                    2, Engine::LogType::Warning, "operation 1 is null"},
        HostileCase{"TypeOfAnotherFamily", [] { return MovieOf({CameraOfFamily(MyEventType::对话)}); }, 1,
                    Engine::LogType::Log, ""}),
    [](const auto& info) { return info.param.name; });

TEST(SampleMovieTest, TheOpeningMovieLoadsFromThePackage) {
    // Declared before the engine and so destroyed after it, because the subscriber still writes
    // here if the shutdown logs something.
    std::vector<std::string> problems;
    EngineTest::GameEngine engine(1.0f / 60.0f, EngineTest::GameEngine::SamplePackage());
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Warning)
            problems.push_back(e.text);
    });
    // Goes through the package's asset path rather than a bare file path, as the sample movie lies
    // in the package given to the engine.
    const auto movie = MovieFile::Read(ZephConfig::getDataAssetPath(MovieFile::PathOf("0-开场序幕")));
    ASSERT_TRUE(problems.empty()) << problems.front();
    // The checks below reach up to index 8, so the size is asserted first.
    ASSERT_EQ(movie->events.size(), 9u);
    // The cast gives null for an operation of another class, hence an assertion before each use of
    // the result.
    const auto fade = std::dynamic_pointer_cast<CameraOperation>(movie->events[0]);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->type, MyEventType::相机) << "the family of the class";
    EXPECT_EQ(fade->screenMask, EScreenMask::立即黑屏);
    EXPECT_TRUE(fade->bools[BaseEvent::kMainLine]);
    const auto keeper = std::dynamic_pointer_cast<CharacterOperation>(movie->events[3]);
    ASSERT_TRUE(keeper);
    EXPECT_FALSE(keeper->bools[BaseEvent::kMainLine]) << "runs alongside";
    EXPECT_TRUE(keeper->allowInteractive) << "left out: the class's default";
    EXPECT_EQ(keeper->scale, 1);
    const auto pause = std::dynamic_pointer_cast<SystemOperation>(movie->events[6]);
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->Delay, 1);
    const auto insert = std::dynamic_pointer_cast<SystemOperation>(movie->events[7]);
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->moviePath, "0-开场雷声");
    const auto line = std::dynamic_pointer_cast<DialogOperation>(movie->events[8]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->dialogId, 100001);
    EXPECT_EQ(line->name, "书店出事了");
}

}  // namespace
}  // namespace Zeph
