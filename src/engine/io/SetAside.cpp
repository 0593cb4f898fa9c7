#include "engine/io/SetAside.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Engine::FileSystem {
namespace {

constexpr std::string_view kDamaged = ".damaged-";
constexpr size_t kStamp = 15;  // yyyyMMdd-HHmmss

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Copies sort by their time, then by the number that told apart copies of one second (none for the first).
using CopyOrder = std::pair<std::string, uint32_t>;

// The order of a copy of fileName; nothing for names of any other shape.
std::optional<CopyOrder> OrderOfCopy(std::string_view name, const std::string& fileName) {
    const std::string head = fileName + std::string(kDamaged);
    if (!name.starts_with(head)) return std::nullopt;
    std::string_view rest = name.substr(head.size());
    if (rest.size() < kStamp || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' ||
        !AllDigits(rest.substr(9, 6)))
        return std::nullopt;
    CopyOrder order{std::string(rest.substr(0, kStamp)), 0};
    rest.remove_prefix(kStamp);
    if (rest.empty()) return order;
    if (rest.front() != '-') return std::nullopt;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), order.second);
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return order;
}

// Only a name that is surely there counts: one that cannot even be looked at (too long, say) would be
// just as unusable with every number after it, and the rename reports why.
bool Taken(const Path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

Path FreeCopyPath(const Path& file, DateTime localNow) {
    const auto t = localNow.Split();
    const std::string first =
        file.string() + std::string(kDamaged) +
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
    Path copy = first;
    for (uint32_t n = 2; Taken(copy); ++n) copy = first + "-" + std::to_string(n);
    return copy;
}

// The copy just made stays whatever its name: a clock set back must not make it the first to go.
void KeepNewestCopies(const Path& file, const Path& kept, size_t keep) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    const auto names = List(folder, "*", EntryKind::Files);
    if (!names) {
        Log::Warning(names.error());
        return;
    }
    const std::string fileName = file.filename().string();
    const std::string keptName = kept.filename().string();
    std::vector<std::pair<CopyOrder, std::string>> others;
    for (const std::string& name : *names)
        if (auto order = OrderOfCopy(name, fileName); order && name != keptName)
            others.emplace_back(std::move(*order), name);
    std::sort(others.begin(), others.end());
    const size_t keptOthers = std::min(std::max<size_t>(keep, 1) - 1, others.size());
    for (size_t i = 0; i < others.size() - keptOthers; ++i)
        if (auto deleted = DeleteFile(folder / others[i].second); !deleted) Log::Warning(deleted.error());
}

}  // namespace

Result<Path> SetAside(const Path& file, DateTime localNow, size_t keep) {
    if (!FileExists(file)) return Path();
    Path copy = FreeCopyPath(file, localNow);
    if (auto moved = Move(file, copy); !moved) return Error{moved.error()};
    KeepNewestCopies(file, copy, keep);
    return copy;
}

}  // namespace Engine::FileSystem
