#include "engine/json/JsonDocument.h"

#include <string>

namespace Engine::Json {

namespace {

// Where the nesting first passes the cap, or npos. Brackets inside strings do not count; where the text
// is not JSON the parser stops before that point anyway, so counting loosely there is harmless.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

Result<nlohmann::json> ParseDocument(std::string_view text) {
    if (const size_t at = TooDeepAt(text); at != std::string_view::npos)
        return Error{"arrays and objects nest deeper than " + std::to_string(kMaxDepth) +
                     " levels (at byte " + std::to_string(at) + ")"};
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers too large for a double.
        return Error{std::string("not valid JSON: ") + e.what()};
    }
}

Result<nlohmann::json> ParseObject(std::string_view text) {
    auto json = ParseDocument(text);
    if (json && !json->is_object()) return Error{"the top level is not an object"};
    return json;
}

}  // namespace Engine::Json
