#include "DepFileWriter.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ZephContent {

namespace {

class BinaryOut {
public:
    void Raw(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    void Int32(int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
    // The byte count in groups of 7 bits, lowest first, the high bit on every byte but the last.
    void String(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(length));
        Raw(text);
    }

    std::vector<uint8_t> bytes;
};

// Every full name once, in the order first met; records and dependency lists refer to them by index.
std::vector<uint8_t> Binary(const std::vector<Zeph::AssetBundleData>& records) {
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, int32_t> index;
    const auto note = [&](const std::string& name) {
        if (index.emplace(name, static_cast<int32_t>(names.size())).second) names.push_back(name);
    };
    for (const auto& record : records) {
        note(record.fullName);
        for (const auto& dependency : record.dependencies) note(dependency);
    }
    BinaryOut out;
    out.Raw("ABDB");
    out.Int32(static_cast<int32_t>(names.size()));
    for (const auto name : names) out.String(name);
    for (const auto& record : records) {
        out.String(record.debugName);
        out.Int32(index.at(record.fullName));
        out.String(record.shortName);
        out.String(record.hash);
        out.Int32(static_cast<int32_t>(record.compositeType));
        out.Int32(static_cast<int32_t>(record.dependencies.size()));
        for (const auto& dependency : record.dependencies) out.Int32(index.at(dependency));
    }
    return std::move(out.bytes);
}

std::vector<uint8_t> Text(const std::vector<Zeph::AssetBundleData>& records) {
    std::string text = "ABDT\r\n";
    const auto line = [&text](std::string_view s) {
        text += s;
        text += "\r\n";
    };
    for (const auto& record : records) {
        line(record.debugName);
        line(record.fullName);
        line(record.shortName);
        line(record.hash);
        line(std::to_string(static_cast<int32_t>(record.compositeType)));
        line(std::to_string(record.dependencies.size()));
        for (const auto& dependency : record.dependencies) line(dependency);
        line("");
    }
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<uint8_t> WriteDepFile(const std::vector<Zeph::AssetBundleData>& records, DepFileForm form) {
    return form == DepFileForm::Binary ? Binary(records) : Text(records);
}

}  // namespace ZephContent
