#include "data/bundles/AssetBundleDataReader.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace Zeph {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCutShort = "the text ends inside it";

// The text as a run of characters and lines; a line ends at LF, CR or CR LF.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    // The next `count` UTF-8 characters (fewer at the end of the text).
    std::string_view Characters(size_t count) {
        const size_t start = at_;
        for (size_t i = 0; i < count && at_ < text_.size(); ++i) at_ += SequenceLength(at_);
        return text_.substr(start, at_ - start);
    }

    // Null at the end of the text.
    std::optional<std::string_view> Line() {
        if (at_ >= text_.size()) return std::nullopt;
        const size_t end = text_.find_first_of("\r\n", at_);
        const std::string_view line =
            text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
        if (end != std::string_view::npos && text_[end] == '\r' && at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        return line;
    }

    size_t Offset() const { return at_; }
    // 1 for the first line; CR LF counts as one line end.
    size_t LineAt(size_t offset) const {
        size_t line = 1;
        for (size_t i = 0; i < offset && i < text_.size(); ++i)
            if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n')))
                ++line;
        return line;
    }
    bool RestIsBlank() const { return text_.find_first_not_of("\r\n", at_) == std::string_view::npos; }

private:
    // A malformed byte counts as one character, as a decoder's replacement character would.
    size_t SequenceLength(size_t at) const {
        const auto lead = static_cast<unsigned char>(text_[at]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 1;
        if (at + length > text_.size()) return 1;
        for (size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text_[at + i]) & 0xC0) != 0x80) return 1;
        return length;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// A decimal integer with optional sign and surrounding blanks, as the file's writer may format it.
std::optional<int32_t> ParseInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// One record; null at the end of the records, or with `damage` saying why it cannot be read whole.
std::shared_ptr<AssetBundleData> ReadRecord(TextCursor& text, std::string_view& damage) {
    const auto debugName = text.Line();
    if (!debugName) return nullptr;
    if (debugName->empty()) {
        // The end of the records; text after it would otherwise be dropped unseen.
        if (!text.RestIsBlank()) damage = "an empty line before the end of the text";
        return nullptr;
    }
    const auto fullName = text.Line();
    const auto shortName = text.Line();
    const auto hash = text.Line();
    const auto kindLine = text.Line();
    const auto countLine = text.Line();
    if (!countLine) {
        damage = kCutShort;
        return nullptr;
    }
    const auto kind = ParseInt(*kindLine);
    const auto count = ParseInt(*countLine);
    if (!kind || !count) {
        damage = !kind ? "a kind that is no number" : "a dependency count that is no number";
        return nullptr;
    }
    if (*count < 0) {
        damage = "a negative dependency count";
        return nullptr;
    }

    auto record = std::make_shared<AssetBundleData>();
    record->debugName = *debugName;
    record->fullName = *fullName;
    record->shortName = *shortName;
    record->hash = *hash;
    record->compositeType = static_cast<AssetBundleExportType>(*kind);
    for (int32_t i = 0; i < *count; ++i) {
        const auto dependency = text.Line();
        if (!dependency) {
            damage = kCutShort;
            return nullptr;
        }
        record->dependencies.emplace_back(*dependency);
    }
    text.Line();  // the separator; a last record without one is still whole
    return record;
}

}  // namespace

void AssetBundleDataReader::Read(std::span<const uint8_t> data) {
    std::string_view all(reinterpret_cast<const char*>(data.data()), data.size());
    if (all.starts_with(kByteOrderMark)) all.remove_prefix(kByteOrderMark.size());
    TextCursor text(all);
    // Six characters: "ABDT" and CR LF. A header ending in a single line break takes the first character
    // of the first debug name with it.
    if (!text.Characters(6).starts_with("ABDT")) return;
    for (size_t records = 0;; ++records) {
        const size_t at = text.Offset();
        std::string_view damage;
        auto record = ReadRecord(text, damage);
        if (!record) {
            if (!damage.empty())
                ReportDamage("record " + std::to_string(records + 1) + " (line " +
                                 std::to_string(text.LineAt(at)) + ")",
                             damage, records);
            return;
        }
        Add(std::move(record));
    }
}

void AssetBundleDataReader::ReportDamage(const std::string& where, std::string_view what, size_t kept) const {
    Engine::Log::Warning("Dependency file " + source_ + " is damaged at " + where + ": " + std::string(what) +
                         "; reading stopped there, keeping the " + std::to_string(kept) +
                         " records before it");
}

void AssetBundleDataReader::Add(std::shared_ptr<AssetBundleData> record) {
    shortName2FullName.try_emplace(record->shortName, &record->fullName);
    // Moving the pointer leaves the record, and so the key viewed in it, where it is; a refused insertion
    // leaves `record` as it was.
    const auto [it, added] = infoMap.try_emplace(record->fullName, std::move(record));
    if (!added) replaced_.push_back(std::exchange(it->second, std::move(record)));
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfo(
    const std::string& fullName) const {
    const auto it = infoMap.find(fullName);
    return it == infoMap.end() ? nullptr : it->second;
}

const std::string* AssetBundleDataReader::GetFullName(const std::string& shortName) const {
    const auto it = shortName2FullName.find(shortName);
    return it == shortName2FullName.end() ? nullptr : it->second;
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfoByShortName(
    const std::string& shortName) const {
    const std::string* fullName = GetFullName(shortName);
    return fullName ? GetAssetBundleInfo(*fullName) : nullptr;
}

void AssetBundleDataReader::Analyze() {
    for (auto& [name, record] : infoMap) {
        if (record->isAnalyzed) continue;
        record->isAnalyzed = true;
        for (const std::string& dependency : record->dependencies)
            if (auto found = GetAssetBundleInfo(dependency)) record->dependList.push_back(found);
    }
}

}  // namespace Zeph
