/*
 * Works out the machine's physical memory from the kernel's text report. The report is read under
 * a size cap, one line of it is parsed to kilobytes, and the public function turns that into
 * megabytes. Failures travel up as empty values or errors and end there as one warning and a 0.
 */
#include "engine/device/SystemInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ParseInteger.h"
#include "engine/core/Result.h"
#include "engine/io/ReadableFile.h"
#include "engine/log/Log.h"

namespace Engine::SystemInfo {
namespace {

// The kernel's report is a few kilobytes; anything much larger is not it.
constexpr uint64_t kMemInfoLimit = 64 * 1024;

// "MemTotal:       16318340 kB" in kB.
std::optional<int64_t> TotalKilobytes(std::string_view report) {
    constexpr std::string_view kKey = "MemTotal:";
    constexpr std::string_view kUnit = " kB";
    for (size_t start = 0; start < report.size();) {
        const size_t end = std::min(report.find('\n', start), report.size());
        std::string_view line = report.substr(start, end - start);
        // On a last line without a newline this lands past the end, which stops the loop.
        start = end + 1;
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        // The first MemTotal line decides: with another unit the answer is nothing rather than a
        // number of the wrong scale.
        if (!line.ends_with(kUnit)) return std::nullopt;
        line.remove_suffix(kUnit.size());
        return ParseInteger<int64_t>(line);
    }
    return std::nullopt;
}

Result<int64_t> ReadTotalKilobytes(const std::filesystem::path& memInfo) {
    auto file = ReadableFile::Open(memInfo);
    if (!file) return Error{file.error()};
    auto report = file->ReadText(kMemInfoLimit);
    if (!report) return Error{report.error()};
    const auto total = TotalKilobytes(*report);
    if (!total || *total < 0) return Error{memInfo.string() + ": no MemTotal line in kB"};
    return *total;
}

}  // namespace

int SystemMemorySize(const std::filesystem::path& memInfo) {
    const auto total = ReadTotalKilobytes(memInfo);
    if (!total) {
        Log::Warning("System memory unknown: " + total.error());
        return 0;
    }
    // 16318340 kB gives 15935 MB, rounded down. The cap comes before the cast, so a huge total
    // cannot overflow int.
    return static_cast<int>(std::min<int64_t>(*total / 1024, std::numeric_limits<int>::max()));
}

}  // namespace Engine::SystemInfo
