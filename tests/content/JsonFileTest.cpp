// Content sources as the tool reads them: hostile files give an error, never a crash.

#include "content/JsonFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/NestedJson.h"
#include "support/TempFolder.h"

namespace ContentTest {
namespace {

// Writes each sample text to a temporary file, reads it with ReadJsonFile and expects either the
// same JSON back or an error with a given piece of text. An empty `refused` is what selects the
// first outcome.
struct Source {
    const char* name;
    std::string text;
    std::string refused;  // what the error names; empty when the file reads
};

// GoogleTest finds this by its name and namespace. Without it a parameter would be shown as the
// raw bytes of the struct.
void PrintTo(const Source& source, std::ostream* os) {
    *os << source.name;
}

class JsonFileTest : public ::testing::TestWithParam<Source> {};

TEST_P(JsonFileTest, ReadsOrRefusesWithAReason) {
    Engine::TempFolder folder;
    const std::string file = folder / "source.json";
    ASSERT_TRUE(Engine::FileSystem::Write(file, GetParam().text));
    auto read = ZephContent::ReadJsonFile(file);
    if (GetParam().refused.empty()) {
        ASSERT_TRUE(read) << read.error();
        // dump() writes compact JSON, so a source that is meant to be read must contain no
        // optional spaces.
        EXPECT_EQ(read->dump(), GetParam().text);
    } else {
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(GetParam().refused), std::string::npos) << read.error();
    }
}

const std::string kCap = std::to_string(Engine::Json::kMaxDepth);

// The cap itself is still accepted and one level more is refused, which pins the limit from both
// sides. 1e999 is valid JSON but beyond the range of a double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Sources, JsonFileTest,
    ::testing::Values(Source{"DeepArrays", EngineTest::NestedArrays(100000), kCap},
                      Source{"DeepObjects", EngineTest::NestedObjects(100000), kCap},
                      Source{"PastTheCap", EngineTest::NestedArrays(Engine::Json::kMaxDepth + 1), kCap},
                      Source{"AtTheCap", EngineTest::NestedArrays(Engine::Json::kMaxDepth), ""},
                      Source{"Truncated", "{\"rows\": [1, 2", "parse error"},
                      Source{"NotJson", "rows", "parse error"}, Source{"NumberTooLarge", "[1e999]", "1e999"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ContentTest
