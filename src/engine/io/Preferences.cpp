/*
 * Holds the preferences as one JSON object in memory, where the getters look them up. Each setter
 * edits a copy and hands it to Commit, which encodes it, adopts it and rewrites the whole file. A
 * file that could not be read or parsed is left alone at first; the `damaged_` flag makes the next
 * Commit set it aside before writing.
 */
#include "engine/io/Preferences.h"

#include <limits>

#include "engine/io/FileSystem.h"
#include "engine/io/SetAside.h"
#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    auto text = FileSystem::ReadText(file_);
    if (!text) {
        // Only a file that is not there reads as empty without a word; one that cannot be read is kept.
        if (FileSystem::FileExists(file_)) RefuseDamaged(text.error());
        return;
    }
    auto parsed = Json::ParseObject(*text);
    if (parsed)
        values_ = std::move(parsed.value());
    else
        RefuseDamaged(parsed.error());
}

void Preferences::RefuseDamaged(const std::string& reason) {
    Log::Warning("Preferences file '" + file_.string() + "' is damaged, starting from defaults: " + reason);
    damaged_ = true;
}

// The flag is cleared only once setting aside has succeeded, so a failure is tried again at the
// next save and one damaged file is not set aside twice.
Status Preferences::SetAsideDamaged() {
    auto copy = FileSystem::SetAside(file_, Time::LocalNow(), kDamagedCopies);
    if (!copy) return Error{copy.error()};
    damaged_ = false;
    if (!copy->empty())
        Log::Warning("Preferences file '" + file_.string() + "' was damaged and is kept as '" +
                     copy->string() + "'");
    return Ok();
}

// The pointer leads into `values_` and is good only until the next Commit replaces it.
const nlohmann::json* Preferences::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* value = Find(key);
    // A value of another type gives the default; without this test get() would throw.
    if (!value || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    // A hand-edited file may hold any number; only what SetInt could have written counts.
    if (value->is_number_unsigned()) {
        auto n = value->get<uint64_t>();
        return n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? static_cast<int32_t>(n)
                                                                               : defaultValue;
    }
    auto n = value->get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int32_t>(n);
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

Status Preferences::SetString(std::string_view key, std::string_view value) {
    // Work on a copy, so a value that cannot be encoded leaves `values_` as it was.
    nlohmann::json next = values_;
    next[std::string(key)] = std::string(value);
    return Commit(std::move(next));
}

Status Preferences::SetInt(std::string_view key, int32_t value) {
    nlohmann::json next = values_;
    next[std::string(key)] = value;
    return Commit(std::move(next));
}

Status Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key succeeds without touching the file.
    if (!HasKey(key)) return Ok();
    nlohmann::json next = values_;
    next.erase(std::string(key));
    return Commit(std::move(next));
}

Status Preferences::DeleteAll() {
    if (values_.empty()) return Ok();
    return Commit(nlohmann::json::object());
}

Status Preferences::Commit(nlohmann::json next) {
    std::string text;
    try {
        text = next.dump(2);
    } catch (const nlohmann::json::exception& e) {
        // Only text that is not UTF-8 fails to encode; keep it out of memory too, or every later save
        // would fail the same way.
        return Error{"cannot store preference in '" + file_.string() + "': " + e.what()};
    }
    // Memory changes before the disk does: if the save below fails, getters still return the new
    // value and the next successful Commit writes it.
    values_ = std::move(next);
    if (file_.empty()) return Ok();  // kept in memory only
    // This must come before the replace, which would otherwise overwrite the only copy of the
    // damaged file. If it fails, nothing is written.
    if (damaged_)
        if (auto aside = SetAsideDamaged(); !aside) return aside;
    return FileSystem::ReplaceAtomically(file_, text + "\n");
}

}  // namespace Engine
