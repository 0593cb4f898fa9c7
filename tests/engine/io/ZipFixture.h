/*
 * Supplies the zip tests with contents and with finished archives to open or patch.
 */
#pragma once
// Zip files for tests, built with our own writer.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/ZipWriter.h"

namespace Engine::Testing {

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Repeatable bytes that vary with the seed. The shifted index changes the pattern every 128 bytes:
// for seed 7, byte 130 is 910 ^ 1 = 911, cut to 143.
inline std::vector<uint8_t> Pattern(size_t size, int seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * seed) ^ (i >> 7));
    return bytes;
}

struct ZipEntry {
    std::string name;
    std::vector<uint8_t> bytes;
    ZipWriter::Compression compression;
};

// The assertions leave only this function, so after a failure the calling test runs on.
inline void MakeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    auto writer = ZipWriter::Create(path);
    ASSERT_TRUE(writer) << writer.error();
    for (const auto& e : entries) ASSERT_TRUE((*writer)->Add(e.name, e.bytes, e.compression));
    auto closed = (*writer)->Close();
    ASSERT_TRUE(closed) << closed.error();
}

}  // namespace Engine::Testing
