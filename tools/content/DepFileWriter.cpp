/*
 * Serialises bundle records into a byte buffer, in a binary or a text form chosen by the caller.
 * The binary form gathers the full names into a table first and refers to them by index, while the
 * text form spells them out line by line. Both keep the order of the records and touch no file.
 */
#include "DepFileWriter.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/nrbf/ByteWriter.h"

namespace ZephContent {

namespace {

// Every full name once, in the order first met; records and dependency lists refer to them by index.
std::vector<uint8_t> Binary(const std::vector<Zeph::AssetBundleData>& records) {
    // The views point into `records`, which outlives them here, so no name is copied.
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, int32_t> index;
    const auto note = [&](const std::string& name) {
        // The index is the table's size before the name is added; a name already known changes
        // nothing. If X needs Y, X gets 0 and Y gets 1, and X's dependency list is written as the
        // count 1 followed by the index 1.
        if (index.emplace(name, static_cast<int32_t>(names.size())).second) names.push_back(name);
    };
    for (const auto& record : records) {
        note(record.fullName);
        for (const auto& dependency : record.dependencies) note(dependency);
    }
    Engine::Nrbf::ByteWriter out;
    out.Raw("ABDB", 4);
    out.Put<int32_t>(static_cast<int32_t>(names.size()));
    for (const auto name : names) out.String(name);
    // No record count is written: the records simply run to the end of the data.
    for (const auto& record : records) {
        out.String(record.debugName);
        out.Put<int32_t>(index.at(record.fullName));
        out.String(record.shortName);
        out.String(record.hash);
        out.Put<int32_t>(static_cast<int32_t>(record.compositeType));
        out.Put<int32_t>(static_cast<int32_t>(record.dependencies.size()));
        for (const auto& dependency : record.dependencies) out.Put<int32_t>(index.at(dependency));
    }
    return out.Take();
}

// A record takes seven lines plus one per dependency, counting the blank line that closes it.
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
