#pragma once
// Paths of values inside a JSON document for error messages ("rows[3].name").

#include <string>
#include <string_view>

namespace Engine::Json {

inline std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

inline std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

}  // namespace Engine::Json
