#pragma once
// Small settings by key, kept in one JSON file that is rewritten atomically on every change. Main thread.
// A value keeps the type it was set with: reading it as the other type gives the default.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace Engine {

class Preferences {
public:
    // A missing or damaged file reads as empty; a damaged one (not JSON, not an object, nested deeper
    // than JSON files may be) is logged and left alone until the next change. An empty path keeps the
    // values in memory only.
    explicit Preferences(std::filesystem::path file);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // The change holds for this session even when the file cannot be written; the error says so. Text
    // that is not UTF-8 is refused and changes nothing.
    Status SetString(std::string_view key, std::string_view value);
    Status SetInt(std::string_view key, int32_t value);
    Status DeleteKey(std::string_view key);
    Status DeleteAll();

private:
    // Every damaged file is refused here; the values stay at their defaults for this session.
    void RefuseDamaged(const std::string& reason);
    const nlohmann::json* Find(std::string_view key) const;
    Status Commit(nlohmann::json next);

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace Engine
