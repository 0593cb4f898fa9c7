#pragma once
// Small settings by key, kept in one JSON file that is rewritten atomically on every change. Main thread.
// A value keeps the type it was set with: reading it as the other type gives the default.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace Engine {

class Preferences {
public:
    // A missing or damaged file reads as empty. A damaged one (not JSON, not an object, nested deeper
    // than JSON files may be, or there but unreadable) is logged and left alone until the next change,
    // which first sets it aside as file + ".damaged-" + the local time, keeping the newest kDamagedCopies;
    // that change reads the running engine's clock. An empty path keeps the values in memory only.
    explicit Preferences(std::filesystem::path file);
    static constexpr size_t kDamagedCopies = 3;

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
    // Before the first write over a damaged file; an error leaves the file where it is.
    Status SetAsideDamaged();

    std::filesystem::path file_;
    bool damaged_ = false;  // the file on disk is damaged and not set aside yet
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace Engine
