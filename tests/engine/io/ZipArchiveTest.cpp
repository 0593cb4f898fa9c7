#include "engine/io/ZipArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/io/FileSystem.h"
#include "support/TempFolder.h"
#include "engine/io/ZipFixture.h"

namespace Engine {
namespace {

using namespace Testing;
using Compression = ZipWriter::Compression;

TEST(ZipArchiveTest, ReadsBackWhatTheWriterStored) {
    TempFolder dir;
    const std::vector<ZipEntry> entries = {
        {"assets/text.txt", Bytes("hello"), Compression::Stored},
        {"assets/big.bin", Pattern(300000, 7), Compression::Deflated},
        {"assets/empty", {}, Compression::Deflated},
        {"assets/资料/说明.txt", Bytes("内容"), Compression::Stored},
    };
    MakeZip(dir / "bundle.zip", entries);

    auto archive = ZipArchive::Open(dir / "bundle.zip");
    ASSERT_TRUE(archive) << archive.error();
    std::vector<std::string> names;
    for (const auto& e : entries) {
        names.push_back(e.name);
        EXPECT_TRUE((*archive)->Contains(e.name));
        auto bytes = (*archive)->Read(e.name);
        ASSERT_TRUE(bytes) << bytes.error();
        EXPECT_EQ(*bytes, e.bytes) << e.name;
    }
    EXPECT_EQ((*archive)->EntryNames(), names);
    EXPECT_FALSE((*archive)->Contains("assets"));
    EXPECT_FALSE((*archive)->Contains(std::string("assets/text.txt\0x", 17)));

    auto missing = (*archive)->Read("assets/none");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("assets/none"), std::string::npos) << missing.error();
}

TEST(ZipArchiveTest, OpenReportsMissingAndForeignFiles) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::Write(dir / "plain.txt", std::string(100, 'x')));
    for (const char* name : {"missing.zip", "plain.txt"}) {
        auto archive = ZipArchive::Open(dir / name);
        ASSERT_FALSE(archive) << name;
        EXPECT_NE(archive.error().find(dir / name), std::string::npos) << archive.error();
    }
}

// Offsets into a one-entry archive: the local header starts at 0, the central directory entry at
// `central`.
struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>& zip, size_t data, size_t central)> apply;
};

void PutU32(std::vector<uint8_t>& zip, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

class ZipDamageTest : public testing::TestWithParam<std::tuple<Damage, Compression>> {};

TEST_P(ZipDamageTest, DamagedEntryIsAnError) {
    const auto& [damage, compression] = GetParam();
    TempFolder dir;
    const std::vector<uint8_t> content = Pattern(4000, 3);
    MakeZip(dir / "z.zip", {{"assets/e", content, compression}});
    auto zip = FileSystem::ReadBytes(dir / "z.zip").value();
    const size_t data = 30 + std::strlen("assets/e");
    const char kCentral[] = "PK\x01\x02";
    auto found = std::search(zip.begin(), zip.end(), kCentral, kCentral + 4);
    ASSERT_NE(found, zip.end());
    damage.apply(zip, data, static_cast<size_t>(found - zip.begin()));
    ASSERT_TRUE(FileSystem::Write(dir / "z.zip", zip));

    auto archive = ZipArchive::Open(dir / "z.zip");
    if (!archive) return;  // refusing the archive outright is as good
    auto bytes = (*archive)->Read("assets/e");
    EXPECT_FALSE(bytes) << "read " << bytes->size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, ZipDamageTest,
    testing::Combine(testing::Values(Damage{"FlippedDataByte",
                                            [](auto& zip, size_t data, size_t) { zip[data + 10] ^= 0x55; }},
                                     Damage{"DeclaredSizeTooLarge",
                                            [](auto& zip, size_t, size_t central) {
                                                PutU32(zip, 22, 4001);
                                                PutU32(zip, central + 24, 4001);
                                            }},
                                     Damage{"DeclaredSizeTooSmall",
                                            [](auto& zip, size_t, size_t central) {
                                                PutU32(zip, 22, 3999);
                                                PutU32(zip, central + 24, 3999);
                                            }},
                                     Damage{"HugeDeclaredSize",
                                            [](auto& zip, size_t, size_t central) {
                                                PutU32(zip, 22, 0xfffffff0u);
                                                PutU32(zip, central + 24, 0xfffffff0u);
                                            }},
                                     Damage{"Truncated", [](auto& zip, size_t,
                                                            size_t central) { zip.resize(central - 100); }}),
                     testing::Values(Compression::Stored, Compression::Deflated)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Compression::Stored ? "Stored" : "Deflated");
    });

TEST(ZipArchiveTest, ThreadsShareOneArchive) {
    TempFolder dir;
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back({"e" + std::to_string(i), Pattern(50000, i + 1), Compression::Deflated});
    MakeZip(dir / "z.zip", entries);
    auto archive = ZipArchive::Open(dir / "z.zip");
    ASSERT_TRUE(archive);

    std::vector<int> failures(entries.size(), 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < entries.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 40; ++round) {
                const auto& e = entries[(t + round) % entries.size()];
                auto bytes = (*archive)->Read(e.name);
                if (!bytes || *bytes != e.bytes) ++failures[t];
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(entries.size(), 0));
}

}  // namespace
}  // namespace Engine
