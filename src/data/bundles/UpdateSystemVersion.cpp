// The version texts of the resource update and the device's resource version.
#include <algorithm>
#include <charconv>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "core/util/KSUtils.h"
#include "data/bundles/UpdateSystem.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {
namespace {

// Cuts the text at each dot and keeps empty pieces: "1..2" gives "1", "" and "2", and a text
// without a dot gives itself as the one part. The views point into the caller's text, which has to
// outlive them.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Decimal digits only, within 32 unsigned bits.
std::optional<uint64_t> Part(std::string_view text) {
    uint32_t value = 0;
    // from_chars takes neither a sign nor leading space and stops at the first character that is
    // no digit. So "12a" leaves `end` short of the text's end and is refused, and 4294967296 fails
    // as out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The fields are 12, 12, 12 and 28 bits wide with the first part on top, so comparing two packed
// numbers compares the versions part by part. Nothing is masked: a third part of 4096 would land
// on the lowest bit of the second. CanonicalVersion therefore checks the limits before it packs.
uint64_t Pack(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    return (a << 52) | (b << 40) | (c << 28) | d;
}

}  // namespace

uint64_t UpdateSystem::getVerFromString(std::string_view text) {
    const auto parts = Parts(text);
    std::optional<uint64_t> values[4];
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) values[i] = Part(parts[i]);
    if (parts.size() < 4 || !values[0] || !values[1] || !values[2] || !values[3]) {
        Engine::Log::Error("verStr's format is not crect");
        return 0;
    }
    return Pack(*values[0], *values[1], *values[2], *values[3]);
}

std::optional<std::string> UpdateSystem::CanonicalVersion(std::string_view text) {
    const auto parts = Parts(text);
    // Stricter than getVerFromString: a fifth part is refused here, not ignored.
    if (parts.size() != 4) return std::nullopt;
    constexpr uint64_t kLimits[4] = {1 << 12, 1 << 12, 1 << 12, 1 << 28};
    uint64_t values[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto value = Part(parts[i]);
        if (!value || *value >= kLimits[i]) return std::nullopt;
        values[i] = *value;
    }
    return getStrVerFromUInt64(Pack(values[0], values[1], values[2], values[3]));
}

std::string UpdateSystem::getStrVerFromUInt64(uint64_t version) {
    return std::to_string(version >> 52) + "." + std::to_string((version >> 40) & 0xFFF) + "." +
           std::to_string((version >> 28) & 0xFFF) + "." + std::to_string(version & 0xFFFFFFF);
}

std::string UpdateSystem::getShortVerFromLongVer(std::string_view version) {
    const size_t dot = version.rfind('.');
    return std::string(dot == std::string_view::npos ? version : version.substr(0, dot));
}

uint64_t UpdateSystem::getResVerFromLocal() {
    const auto& setup = ZephConfig::setupConfig;
    return getVerFromString(setup && setup->versionId ? *setup->versionId : std::string());
}

std::string UpdateSystem::ResourceVersion() {
    Engine::Preferences& prefs = Engine::Runtime::Get().GetPrefs();
    uint64_t local = getResVerFromLocal();
    const std::string stored = prefs.GetString(kResourceVersionKey);
    if (!stored.empty()) {
        // A stored text that cannot be read counts as 0, so it loses to a local version above 0
        // and the downloaded folders go.
        const uint64_t storedVersion = getVerFromString(stored);
        if (storedVersion < local) delOldResource();
        local = std::max(local, storedVersion);
    }
    const std::string text = getStrVerFromUInt64(local);
    // Reading the version also stores it, so the next call finds the canonical text of the winner.
    ResourceVersion(text);
    return text;
}

void UpdateSystem::ResourceVersion(const std::string& version) {
    if (auto stored = Engine::Runtime::Get().GetPrefs().SetString(kResourceVersionKey, version); !stored)
        Engine::Log::Error(stored.error());
}

void UpdateSystem::delOldResource() {
    // A folder that cannot be deleted is logged and the loop goes on to the next one.
    for (const char* folder : {"AssetBundles", "Data"}) {
        const std::string path = Kestrel::KSUtils::getPersistentPathWrite(folder);
        if (!Engine::FileSystem::FolderExists(path)) continue;
        if (auto deleted = Engine::FileSystem::DeleteFolder(path); !deleted)
            Engine::Log::Error(deleted.error());
    }
}

}  // namespace Zeph
