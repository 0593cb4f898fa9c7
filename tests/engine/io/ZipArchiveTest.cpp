/*
 * Writes small archives with the fixture's MakeZip, opens them through ZipArchive and compares
 * names, bytes and errors with what went in. Many tests go round a second time: they load the
 * finished file as bytes, patch header fields at fixed ZIP offsets, write it back and only then
 * open it. The helpers PutU32, CentralOf, CentralEntries and DeclareSize do that patching. They
 * rely on the first local header lying at offset 0 and on the directory signature not turning up
 * inside the entry data.
 */
#include "engine/io/ZipArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"
#include "engine/io/ZipFixture.h"

namespace Engine {
namespace {

using namespace Testing;
using Compression = ZipWriter::Compression;

// The four entries cover both compressions, an entry without bytes, one of 300000 bytes and a name
// outside ASCII. EntryNames must return them in the order they were added, not sorted.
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
    // A folder that is only a prefix of entry names is no entry itself.
    EXPECT_FALSE((*archive)->Contains("assets"));
    // The 17 bytes are the 15 of a real name, then a NUL and an "x". A lookup that stopped at the
    // NUL would wrongly find assets/text.txt.
    EXPECT_FALSE((*archive)->Contains(std::string("assets/text.txt\0x", 17)));

    auto missing = (*archive)->Read("assets/none");
    ASSERT_FALSE(missing);
    // The error has to name both the entry asked for and the archive, so that a log line alone
    // tells which file lacks what.
    EXPECT_NE(missing.error().find("assets/none"), std::string::npos) << missing.error();
    EXPECT_NE(missing.error().find(dir / "bundle.zip"), std::string::npos) << missing.error();
}

TEST(ZipArchiveTest, OpenReportsMissingAndForeignFiles) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::Write(dir / "plain.txt", std::string(100, 'x')));
    ASSERT_TRUE(FileSystem::Write(dir / "empty.zip", ""));  // no archive, though an empty one could be
    for (const char* name : {"missing.zip", "plain.txt", "empty.zip"}) {
        auto archive = ZipArchive::Open(dir / name);
        ASSERT_FALSE(archive) << name;
        EXPECT_NE(archive.error().find(dir / name), std::string::npos) << archive.error();
    }
}

// Offsets into a one-entry archive: the local header starts at 0, the central directory entry at
// `central`.
struct Damage {
    // Becomes the first part of the generated test name, so it may hold only letters, digits and
    // underscores and must differ from the others.
    const char* name;
    // Patches the archive in place. `data` is the offset of the entry's first packed byte; both
    // offsets were taken before the change, so a function that resizes the vector must not use
    // them afterwards.
    std::function<void(std::vector<uint8_t>& zip, size_t data, size_t central)> apply;
};

// ZIP numbers are little-endian, so the lowest byte goes first: 4001 is 0xFA1 and is written as A1
// 0F 00 00. The four bytes from `at` must already exist, as nothing is inserted or bounds-checked.
void PutU32(std::vector<uint8_t>& zip, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// 0, harmless to write at, when there is none.
size_t CentralOf(const std::vector<uint8_t>& zip) {
    const char kCentral[] = "PK\x01\x02";
    // Searches for four bytes, leaving out the literal's closing NUL, which is not part of the
    // signature. The first match wins, so the entry data before the directory must not contain
    // these bytes.
    auto found = std::search(zip.begin(), zip.end(), kCentral, kCentral + 4);
    if (found == zip.end()) {
        ADD_FAILURE() << "no central directory";
        return 0;
    }
    return static_cast<size_t>(found - zip.begin());
}

// Where each entry of the central directory starts.
std::vector<size_t> CentralEntries(const std::vector<uint8_t>& zip) {
    const char kCentral[] = "PK\x01\x02";
    std::vector<size_t> central;
    // Each search resumes behind the signature just found; from the same place it would find that
    // one forever. The step of 4 cannot pass the end, since a match covers four bytes.
    for (auto at = std::search(zip.begin(), zip.end(), kCentral, kCentral + 4); at != zip.end();
         at = std::search(at + 4, zip.end(), kCentral, kCentral + 4))
        central.push_back(static_cast<size_t>(at - zip.begin()));
    return central;
}

// In the local header and the central directory alike, as a forger would.
void DeclareSize(std::vector<uint8_t>& zip, uint32_t size) {
    // The unpacked size lies 22 bytes into a local header and 24 bytes into a directory entry. The
    // local write goes to the archive's first header, so this suits archives with a single entry.
    PutU32(zip, 22, size);
    PutU32(zip, CentralOf(zip) + 24, size);
}

// Each of the seven damages runs against both compressions, which makes 14 cases. Stored and
// deflated data take turns because an inflater can notice a wrong size or byte by itself, while
// stored bytes have nothing but the header fields and checksum to be held against.
class ZipDamageTest : public testing::TestWithParam<std::tuple<Damage, Compression>> {};

// Passes when Open refuses the archive, or when it opens and both ways of reading the entry fail.
// An archive that opens and yields bytes through either one is a failure.
TEST_P(ZipDamageTest, DamagedEntryIsAnError) {
    const auto& [damage, compression] = GetParam();
    TempFolder dir;
    const std::vector<uint8_t> content = Pattern(4000, 3);
    MakeZip(dir / "z.zip", {{"assets/e", content, compression}});
    auto zip = FileSystem::ReadBytes(dir / "z.zip").value();
    // A local header has 30 fixed bytes followed by the name, here 8 bytes long, so the data
    // starts at 38. This holds as long as the writer puts no extra field behind the name.
    const size_t data = 30 + std::strlen("assets/e");
    damage.apply(zip, data, CentralOf(zip));
    ASSERT_TRUE(FileSystem::Write(dir / "z.zip", zip));

    auto archive = ZipArchive::Open(dir / "z.zip");
    if (!archive) return;  // refusing the archive outright is as good
    auto bytes = (*archive)->Read("assets/e");
    // The message is built only when the expectation fails, and then `bytes` does hold a value, so
    // dereferencing it there is valid.
    EXPECT_FALSE(bytes) << "read " << bytes->size() << " bytes";
    // The sink accepts everything, so an error can come only from the archive and not from the
    // callback.
    EXPECT_FALSE((*archive)->ReadChunks("assets/e", [](std::span<const uint8_t>) { return Ok(); }));
}

// The flipped byte is XORed with a nonzero mask and therefore changes whatever it held, leaving
// only the content wrong. The truncation removes the directory, the end record and the 100 bytes
// before them. The other damages keep the file's length and change header fields, in the local
// header and the directory alike, so that a mere comparison of the two cannot find them.
INSTANTIATE_TEST_SUITE_P(
    Damages, ZipDamageTest,
    testing::Combine(testing::Values(Damage{"FlippedDataByte",
                                            [](auto& zip, size_t data, size_t) { zip[data + 10] ^= 0x55; }},
                                     Damage{"DeclaredSizeTooLarge",
                                            [](auto& zip, size_t, size_t central) {
                                                // One more than the 4000 bytes the entry really has,
                                                // the smallest lie upwards.
                                                PutU32(zip, 22, 4001);
                                                PutU32(zip, central + 24, 4001);
                                            }},
                                     Damage{"DeclaredSizeTooSmall",
                                            [](auto& zip, size_t, size_t central) {
                                                // One byte too few: a reader that stopped once it
                                                // had 3999 bytes, without checking for more, would
                                                // take the entry for complete.
                                                PutU32(zip, 22, 3999);
                                                PutU32(zip, central + 24, 3999);
                                            }},
                                     Damage{"HugeDeclaredSize",
                                            [](auto& zip, size_t, size_t central) {
                                                // Nearly 4 GiB, yet below 0xffffffff, which ZIP
                                                // reserves to say that the real size stands in a
                                                // ZIP64 field. The reader must take it as a plain
                                                // size and still fail.
                                                PutU32(zip, 22, 0xfffffff0u);
                                                PutU32(zip, central + 24, 0xfffffff0u);
                                            }},
                                     Damage{"Truncated", [](auto& zip, size_t,
                                                            size_t central) { zip.resize(central - 100); }},
                                     Damage{"PackedSizeRunsIntoTheDirectory",
                                            [](auto& zip, size_t data, size_t central) {
                                                // The whole stretch between the data's start and the
                                                // directory. One byte more ends at central + 1,
                                                // inside the directory but well within the file, so
                                                // a check against the file's end alone would miss
                                                // it.
                                                const auto packed = static_cast<uint32_t>(central - data);
                                                PutU32(zip, 18, packed + 1);
                                                PutU32(zip, central + 20, packed + 1);
                                            }},
                                     Damage{"Encrypted",
                                            [](auto& zip, size_t, size_t central) {
                                                // Bit 0 of the flags marks an entry as encrypted;
                                                // the flags start at byte 6 of the local header and
                                                // byte 8 of the directory entry. The data stays as
                                                // it was, so only the flag can cause the refusal.
                                                zip[6] |= 1;
                                                zip[central + 8] |= 1;
                                            }}),
                     testing::Values(Compression::Stored, Compression::Deflated)),
    [](const auto& info) {
        // Joins both parameters into names such as FlippedDataByteStored, which keeps all 14
        // distinct.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Compression::Stored ? "Stored" : "Deflated");
    });

// Small archives that inflate far past the limit set on them, honestly or under a declared size that lies.
struct Bomb {
    const char* name;
    std::vector<uint8_t> content;
    Compression compression;
    uint32_t declared;  // 0: the true size
    // Whether Read must succeed under the limit; ReadChunks is judged by `declared` instead.
    bool wholeFits;
};

// The limit of 65536 bytes binds Read only. The honest entries of 1048576 and 200000 bytes fail
// there but still stream in full, and the one of exactly 65536 passes, so the limit is inclusive.
// The last entry declares 1000 bytes, which the limit allows, but inflates to 1048576; both ways
// of reading must notice that.
TEST(ZipArchiveTest, WholeReadsStopAtTheLimitAndChunksAtTheDeclaredSize) {
    constexpr uint64_t kLimit = 64 * 1024;
    const std::vector<Bomb> bombs = {
        {"ZerosOverLimit", std::vector<uint8_t>(1 << 20, 0), Compression::Deflated, 0, false},
        {"StoredOverLimit", Pattern(200000, 5), Compression::Stored, 0, false},
        {"AtLimit", std::vector<uint8_t>(kLimit, 0), Compression::Deflated, 0, true},
        {"ZerosDeclaredSmall", std::vector<uint8_t>(1 << 20, 0), Compression::Deflated, 1000, false},
    };
    HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    std::vector<std::string> warnings;
    // Entries logged on the main thread reach subscribers at once, so a warning raised inside Read
    // is in the list by the time Read returns, with no engine step between.
    engine.GetRuntime().GetLog().Subscribe([&](const LogEntry& e) {
        if (e.type == LogType::Warning) warnings.push_back(e.text);
    });
    for (const Bomb& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        TempFolder dir;
        MakeZip(dir / "z.zip", {{"bomb", bomb.content, bomb.compression}});
        if (bomb.declared) {
            auto zip = FileSystem::ReadBytes(dir / "z.zip").value();
            DeclareSize(zip, bomb.declared);
            ASSERT_TRUE(FileSystem::Write(dir / "z.zip", zip));
        }
        auto archive = ZipArchive::Open(dir / "z.zip");
        // Opening must succeed even for the lying entry: the lie comes out only when its data is
        // inflated.
        ASSERT_TRUE(archive) << archive.error();
        (*archive)->SetEntryLimit(kLimit);
        // Drops what earlier rounds and this Open may have logged, so that the comparison below
        // sees this entry's warnings alone.
        warnings.clear();

        auto whole = (*archive)->Read("bomb");
        EXPECT_EQ(whole.ok(), bomb.wholeFits);
        if (whole) {
            EXPECT_EQ(*whole, bomb.content);
        }
        // Only an honest entry over the limit has its wording pinned: the log must hold exactly
        // one warning, with the same text as the returned error. An entry that lies about its size
        // fails for another reason.
        if (!whole && !bomb.declared) {
            EXPECT_NE(whole.error().find("one whole read may take"), std::string::npos) << whole.error();
            EXPECT_EQ(warnings, std::vector<std::string>{whole.error()});
        }

        std::vector<uint8_t> streamed;
        auto chunks = (*archive)->ReadChunks("bomb", [&](std::span<const uint8_t> chunk) {
            streamed.insert(streamed.end(), chunk.begin(), chunk.end());
            return Ok();
        });
        if (bomb.declared) {
            EXPECT_FALSE(chunks);
            // Chunks may reach the sink before the lie is discovered, but never more bytes in
            // total than were declared.
            EXPECT_LE(streamed.size(), bomb.declared);
        } else {
            EXPECT_TRUE(chunks) << chunks.error();
            EXPECT_EQ(streamed, bomb.content);
        }
    }
}

// An error from the sink ends the reading at once and comes back unchanged as the result of
// ReadChunks, without a prefix or further calls.
TEST(ZipArchiveTest, ASinkErrorStopsTheChunks) {
    TempFolder dir;
    MakeZip(dir / "z.zip", {{"big", Pattern(300000, 7), Compression::Deflated}});
    auto archive = ZipArchive::Open(dir / "z.zip");
    ASSERT_TRUE(archive);
    int calls = 0;
    // The return type is spelled out because the body returns an Error; left to deduction, the
    // lambda would return that type instead of Status.
    auto chunks = (*archive)->ReadChunks("big", [&](std::span<const uint8_t>) -> Status {
        ++calls;
        return Error{"enough"};
    });
    ASSERT_FALSE(chunks);
    EXPECT_EQ(chunks.error(), "enough");
    EXPECT_EQ(calls, 1);
}

// The directory is found behind a comment of any length, and read on its own when it is too large to
// come with the end record; from a file and from memory alike.
TEST(ZipArchiveTest, FindsTheDirectoryWhereverItLies) {
    struct Layout {
        const char* name;
        int entries;
        // Length in bytes, stored in a 16-bit field of the end record, so 65535 is the most there
        // can be.
        size_t comment;
    };
    // The 300 entries make a directory of at least 25090 bytes: 46 fixed bytes and a 35-character
    // name stem each, plus 790 digits in all.
    for (const Layout& layout : {Layout{"Plain", 1, 0}, Layout{"LongComment", 2, 20000},
                                 Layout{"LongestComment", 2, 65535}, Layout{"LargeDirectory", 300, 0}}) {
        SCOPED_TRACE(layout.name);
        TempFolder dir;
        std::vector<ZipEntry> entries;
        for (int i = 0; i < layout.entries; ++i)
            entries.push_back({"folder/an-entry-with-a-longer-name-" + std::to_string(i), Pattern(100, i + 1),
                               i % 2 ? Compression::Stored : Compression::Deflated});
        MakeZip(dir / "z.zip", entries);
        auto zip = FileSystem::ReadBytes(dir / "z.zip").value();
        // The writer leaves no comment: one is declared in the end record and appended.
        zip[zip.size() - 2] = static_cast<uint8_t>(layout.comment);
        // The comment length is the last field of an end record without a comment, low byte first:
        // 20000 is 0x4E20, giving 20 and then 4E. It has to be set before the resize, while those
        // two bytes are still the last of the file.
        zip[zip.size() - 1] = static_cast<uint8_t>(layout.comment >> 8);
        zip.resize(zip.size() + layout.comment, 'c');
        ASSERT_TRUE(FileSystem::Write(dir / "z.zip", zip));

        auto fromFile = ZipArchive::Open(dir / "z.zip");
        // Opened over the very bytes that went to disk, so both ways must list and read the same
        // entries. `zip` is declared earlier and so outlives this archive.
        auto fromMemory = ZipArchive::OpenMemory(zip, "memory");
        for (auto* archive : {&fromFile, &fromMemory}) {
            ASSERT_TRUE(*archive) << archive->error();
            ASSERT_EQ((**archive)->EntryNames().size(), entries.size());
            for (const auto& e : entries) {
                auto bytes = (**archive)->Read(e.name);
                ASSERT_TRUE(bytes) << bytes.error();
                EXPECT_EQ(*bytes, e.bytes) << e.name;
            }
        }
    }
}

// A forged directory can point two entries at the same bytes, or let one entry's data run over the
// next one's header: such entries are not read, and the others still are.
TEST(ZipArchiveTest, EntriesThatShareBytesAreNotRead) {
    struct Forgery {
        const char* name;
        // Gets the directory offsets in archive order: central[0] belongs to "a", central[1] to
        // "b".
        std::function<void(std::vector<uint8_t>& zip, const std::vector<size_t>& central)> apply;
        // The entries whose Read must fail; the rest must still return their original bytes.
        std::vector<std::string> unreadable;
    };
    // The first forgery sets the header offset of "b", 42 bytes into its directory entry, to 0,
    // where the header of "a" lies. Both then claim the same bytes, and both are refused rather
    // than the first one winning.
    const std::vector<Forgery> forgeries = {
        {"SharedHeader", [](auto& zip, const auto& central) { PutU32(zip, central[1] + 42, 0); }, {"a", "b"}},
        {"DataOverTheNextHeader",
         [](auto& zip, const auto& central) {
             // Packed and unpacked size of "a", raised together because they must agree for a
             // stored entry. At 1001 instead of 1000, its data claims the first byte behind its
             // own.
             for (size_t at : {size_t{18}, size_t{22}}) PutU32(zip, at, 1001);
             // The same two sizes in the directory entry of "a", so that both places tell the same
             // story.
             for (size_t at : {central[0] + 20, central[0] + 24}) PutU32(zip, at, 1001);
         },
         {"a"}},
    };
    for (const Forgery& forgery : forgeries) {
        SCOPED_TRACE(forgery.name);
        TempFolder dir;
        const std::vector<ZipEntry> entries = {{"a", Pattern(1000, 3), Compression::Stored},
                                               {"b", Pattern(1000, 5), Compression::Stored},
                                               {"c", Bytes("c"), Compression::Stored}};
        MakeZip(dir / "z.zip", entries);
        auto zip = FileSystem::ReadBytes(dir / "z.zip").value();
        const std::vector<size_t> central = CentralEntries(zip);
        // Guards the indexing in the forgeries, and would also show a signature that turned up by
        // chance in the entry data.
        ASSERT_EQ(central.size(), entries.size());
        forgery.apply(zip, central);
        ASSERT_TRUE(FileSystem::Write(dir / "z.zip", zip));

        auto archive = ZipArchive::Open(dir / "z.zip");
        // One bad entry must not cost the whole archive: it opens, and refusal is decided entry by
        // entry.
        ASSERT_TRUE(archive) << archive.error();
        for (const auto& e : entries) {
            const bool unreadable = std::ranges::count(forgery.unreadable, e.name) > 0;
            auto bytes = (*archive)->Read(e.name);
            EXPECT_EQ(bytes.ok(), !unreadable) << e.name;
            if (bytes) {
                EXPECT_EQ(*bytes, e.bytes) << e.name;
            }
        }
    }
}

// A forged directory can name two entries alike, or hide a NUL in a name that then shows as another
// entry's: a name finds the first real entry of that name in archive order, in a small archive that is
// looked through and in a large one that is sorted alike.
TEST(ZipArchiveTest, ANameFindsItsFirstEntryInArchiveOrder) {
    // The names are built from the last digit and then the tens: entry 1 is "e10", entry 10 is
    // "e01" and entry 11 is "e11". With 12 entries, archive order therefore differs from sorted
    // order. Every name is three characters long, so it can be overwritten in place without moving
    // anything.
    for (const int count : {5, 12}) {
        SCOPED_TRACE(count);
        TempFolder dir;
        std::vector<ZipEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({"e" + std::to_string(i % 10) + std::to_string(i / 10), Bytes(std::to_string(i)),
                               Compression::Stored});
        MakeZip(dir / "z.zip", entries);
        auto zip = FileSystem::ReadBytes(dir / "z.zip").value();
        const std::vector<size_t> central = CentralEntries(zip);
        ASSERT_EQ(central.size(), entries.size());
        std::vector<size_t> names;
        // The name follows the 46 fixed bytes of a directory entry. Only these copies are changed;
        // the local headers keep the old names, and the reads below must succeed all the same.
        for (const size_t at : central) names.push_back(at + 46);
        // Entry 0 becomes "e\0" + "3", shown as "e 3", ahead of entry 3 renamed "e 3"; entry 2 takes the
        // name of the last entry.
        std::memcpy(&zip[names[0]], "e\0" "3", 3);
        // A real space, unlike the NUL in entry 0. The literal for entry 0 is split in two because
        // "\03" in one piece would be read as a single octal escape.
        std::memcpy(&zip[names[3]], "e 3", 3);
        std::memcpy(&zip[names[2]], entries.back().name.data(), 3);
        ASSERT_TRUE(FileSystem::Write(dir / "z.zip", zip));

        auto archive = ZipArchive::Open(dir / "z.zip");
        ASSERT_TRUE(archive) << archive.error();
        // Entry 3 holds "3". Getting "0" would mean that the name with the NUL had been matched by
        // the way it is shown.
        EXPECT_EQ((*archive)->Read("e 3").value(), Bytes("3"));
        // Entry 2 and the last entry now share a name; the content "2" shows that the earlier one
        // is found.
        EXPECT_EQ((*archive)->Read(entries.back().name).value(), Bytes("2"));
    }
}

// Four threads make 40 reads each on one archive without any locking of their own. Thread t starts
// at entry t and moves on by one each round, so the threads tend to read different entries at the
// same time.
TEST(ZipArchiveTest, ThreadsShareOneArchive) {
    TempFolder dir;
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back({"e" + std::to_string(i), Pattern(50000, i + 1), Compression::Deflated});
    MakeZip(dir / "z.zip", entries);
    auto archive = ZipArchive::Open(dir / "z.zip");
    ASSERT_TRUE(archive);

    // One counter per thread: separate elements can be written at the same time without a lock.
    std::vector<int> failures(entries.size(), 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < entries.size(); ++t)
        threads.emplace_back([&, t] {
            // `t` is captured by value because the loop goes on changing its own copy while the
            // thread runs; everything else is shared by reference.
            for (int round = 0; round < 40; ++round) {
                const auto& e = entries[(t + round) % entries.size()];
                auto bytes = (*archive)->Read(e.name);
                if (!bytes || *bytes != e.bytes) ++failures[t];
            }
        });
    // Must come before the counters are read, and before the locals that the threads refer to go
    // away.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(entries.size(), 0));
}

}  // namespace
}  // namespace Engine
