/*
 * Runs ParseDocument over texts at and just past the nesting cap, and over brackets inside
 * strings, which must not count. A case either parses and dumps back to the same text or fails
 * with an error containing a given phrase.
 */
#include "engine/json/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/NestedJson.h"

namespace EngineTest {
namespace {

using Engine::Json::kMaxDepth;
using Engine::Json::ParseDocument;

struct Document {
    const char* name;
    std::string text;
    std::string refused;  // what the error names; empty when the text parses
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Document. It keeps long nested texts out of the test output.
void PrintTo(const Document& document, std::ostream* os) {
    *os << document.name;
}

class JsonDocumentTest : public ::testing::TestWithParam<Document> {};

TEST_P(JsonDocumentTest, MeasuresNestingOutsideStringsOnly) {
    auto parsed = ParseDocument(GetParam().text);
    if (GetParam().refused.empty()) {
        ASSERT_TRUE(parsed) << parsed.error();
        // The dump is compact, so a text that should parse must be written without optional
        // spaces.
        EXPECT_EQ(parsed->dump(), GetParam().text);
    } else {
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.error().find(GetParam().refused), std::string::npos) << parsed.error();
    }
}

const std::string kPastTheCap = "nest deeper than " + std::to_string(kMaxDepth) + " levels";

// Byte positions count from 0: the allowed brackets fill bytes 0 to kMaxDepth - 1, so the first
// one too many is at byte kMaxDepth. 1e999 is well-formed but too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonDocumentTest,
    ::testing::Values(
        Document{"AtTheCap", NestedArrays(kMaxDepth), ""},
        Document{"PastTheCapSaysWhere", NestedArrays(kMaxDepth + 1),
                 kPastTheCap + " (at byte " + std::to_string(kMaxDepth) + ")"},
        Document{"ArraysAndObjectsCountTogether", "[" + NestedObjects(kMaxDepth) + "]", kPastTheCap},
        Document{"BracketsInAString", "[\"" + std::string(kMaxDepth + 1, '[') + "\"]", ""},
        Document{"BracketsAfterAnEscapedQuote", "[\"\\\"" + std::string(kMaxDepth + 1, '{') + "\"]", ""},
        // The string ends at its second quote: the escaped backslash does not swallow it.
        Document{"BracketsAfterAnEscapedBackslash", "[\"\\\\\"," + NestedArrays(kMaxDepth) + "]",
                 kPastTheCap},
        Document{"NumberTooLarge", "[1e999]", "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace EngineTest
