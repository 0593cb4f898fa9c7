#pragma once
// JSON texts nested to a chosen depth, for the readers' hostile-file tables.

#include <string>

namespace EngineTest {

// "[[[]]]" for depth 3.
inline std::string NestedArrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// {"a": {"a": {}}} for depth 3.
inline std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 1; i < depth; ++i) text += "{\"a\": ";
    return text + "{}" + std::string(depth - 1, '}');
}

}  // namespace EngineTest
