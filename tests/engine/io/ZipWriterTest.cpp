/*
 * Checks what ZipWriter leaves on disk by reading it back with ZipArchive. A writer is created for
 * a path, takes entries through Add and puts the archive in place with Close; without Close, the
 * path keeps what it had.
 */
#include "engine/io/ZipWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "support/TempFolder.h"
#include "engine/io/ZipArchive.h"
#include "engine/io/ZipFixture.h"

namespace Engine {
namespace {

using namespace Testing;
using Compression = ZipWriter::Compression;

// Close must write a valid archive even when nothing was added.
TEST(ZipWriterTest, AnArchiveWithoutEntriesIsStillWritten) {
    TempFolder dir;
    MakeZip(dir / "empty.zip", {});
    auto archive = ZipArchive::Open(dir / "empty.zip");
    ASSERT_TRUE(archive) << archive.error();
    EXPECT_TRUE((*archive)->EntryNames().empty());
}

TEST(ZipWriterTest, RefusesADuplicateNameAndKeepsTheFirst) {
    TempFolder dir;
    auto writer = ZipWriter::Create(dir / "dup.zip");
    ASSERT_TRUE(writer);
    ASSERT_TRUE((*writer)->Add("a", Bytes("first"), Compression::Stored));
    // The refusal concerns this entry alone: the writer can still be closed, and the archive holds
    // the first content.
    EXPECT_FALSE((*writer)->Add("a", Bytes("second"), Compression::Stored));
    ASSERT_TRUE((*writer)->Close());
    EXPECT_EQ(ZipArchive::Open(dir / "dup.zip").value()->Read("a").value(), Bytes("first"));
}

TEST(ZipWriterTest, WriterDroppedWithoutCloseLeavesTheOldFile) {
    TempFolder dir;
    MakeZip(dir / "z.zip", {{"old", Bytes("x"), Compression::Stored}});
    {
        // The inner scope destroys the writer before the check, with an entry added but Close
        // never called.
        auto writer = ZipWriter::Create(dir / "z.zip");
        ASSERT_TRUE(writer);
        ASSERT_TRUE((*writer)->Add("new", Bytes("y"), Compression::Stored));
    }
    EXPECT_EQ(ZipArchive::Open(dir / "z.zip").value()->EntryNames(), std::vector<std::string>{"old"});
}

TEST(ZipWriterTest, ReportsAFolderThatCannotHoldTheFile) {
    TempFolder dir;
    auto writer = ZipWriter::Create(dir / "missing/z.zip");
    // The missing folder may be reported by Create or as late as Close. In the second case the
    // error must name the path; in both, no file may appear.
    if (writer) {
        ASSERT_TRUE((*writer)->Add("a", Bytes("x"), Compression::Stored));
        auto closed = (*writer)->Close();
        ASSERT_FALSE(closed);
        EXPECT_NE(closed.error().find("missing/z.zip"), std::string::npos) << closed.error();
    }
    EXPECT_FALSE(FileSystem::FileExists(dir / "missing/z.zip"));
}

}  // namespace
}  // namespace Engine
