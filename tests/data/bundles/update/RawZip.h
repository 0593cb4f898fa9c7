#pragma once
// Zip files written byte by byte, so tests can store what no well-behaved writer would: names with ".."
// or NUL, absolute names, links, sizes that lie.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace UpdateTest {

struct RawEntry {
    std::string name;  // stored as given, NUL bytes included
    std::string data;
    uint32_t mode = 0100644;  // Unix mode; 0120777 stores a link whose target is the data
    // The size the directory declares, in its zip64 field; the data's own size when absent.
    std::optional<uint64_t> declared = std::nullopt;
};

inline uint32_t Crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string RawZip(const std::vector<RawEntry>& entries) {
    std::string out, directory;
    const auto le = [](std::string& to, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (const RawEntry& e : entries) {
        const uint32_t crc = Crc32(e.data);
        const size_t offset = out.size();
        le(out, 0x04034b50, 4);
        le(out, 20, 2);
        le(out, 0, 2);
        le(out, 0, 2);  // stored
        le(out, 0, 4);  // time and date
        le(out, crc, 4);
        le(out, e.data.size(), 4);
        le(out, e.data.size(), 4);
        le(out, e.name.size(), 2);
        le(out, 0, 2);
        out += e.name;
        out += e.data;
        le(directory, 0x02014b50, 4);
        le(directory, 0x031e, 2);  // made on Unix
        le(directory, 20, 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 4);
        le(directory, crc, 4);
        le(directory, e.data.size(), 4);
        le(directory, e.declared ? 0xFFFFFFFF : e.data.size(), 4);
        le(directory, e.name.size(), 2);
        le(directory, e.declared ? 12 : 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, uint64_t{e.mode} << 16, 4);
        le(directory, offset, 4);
        directory += e.name;
        if (e.declared) {
            le(directory, 0x0001, 2);
            le(directory, 8, 2);
            le(directory, *e.declared, 8);
        }
    }
    const size_t directoryAt = out.size();
    out += directory;
    le(out, 0x06054b50, 4);
    le(out, 0, 2);
    le(out, 0, 2);
    le(out, entries.size(), 2);
    le(out, entries.size(), 2);
    le(out, directory.size(), 4);
    le(out, directoryAt, 4);
    le(out, 0, 2);
    return out;
}

inline void WriteRawZip(const std::filesystem::path& path, const std::vector<RawEntry>& entries) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << RawZip(entries);
}

}  // namespace UpdateTest
