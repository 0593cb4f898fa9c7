/*
 * Checks that UrlReader turns file and jar:file URLs into bytes and refuses other URLs and paths
 * that leave a package's assets. Package lays out the same content as a folder or a zip, so one
 * set of tests covers both, while HostilePackage supplies the awkward names. ReadUrl gives
 * blocking and asynchronous reads the same shape. An asynchronous read does its work on a
 * WorkerPool, but the request completes only when the MainThreadQueue is drained, so tests wait
 * for the workers first and drain afterwards.
 */
#include "engine/io/UrlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/HostileFiles.h"
#include "support/TempFolder.h"
#include "engine/io/ZipFixture.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {
namespace {

using namespace Testing;
using Compression = ZipWriter::Compression;

// The same package laid out as a folder and as a zip file, next to a file no URL may reach.
class Package {
public:
    explicit Package(bool zipped) {
        // Lies beside the package: from data/assets, the path ../../secret leads here.
        EXPECT_TRUE(FileSystem::Write(dir_ / "secret", "outside"));
        if (zipped) {
            path_ = dir_ / "data.zip";
            // One entry is compressed and one is stored, so both ways of reading an entry are
            // covered.
            MakeZip(path_, {{"assets/ui/panel.json", Bytes("{\"w\":3}"), Compression::Deflated},
                            {"assets/音乐/主题.ogg", Bytes("OggS"), Compression::Stored}});
        } else {
            path_ = dir_ / "data";
            EXPECT_TRUE(FileSystem::CreateFolders(path_ + "/assets/ui"));
            EXPECT_TRUE(FileSystem::CreateFolders(path_ + "/assets/音乐"));
            EXPECT_TRUE(FileSystem::Write(path_ + "/assets/ui/panel.json", "{\"w\":3}"));
            EXPECT_TRUE(FileSystem::Write(path_ + "/assets/音乐/主题.ogg", "OggS"));
        }
    }
    // The part before the exclamation mark names the package, the part after it the asset. The
    // suffix is added unchanged, so that awkward ones reach the reader as written.
    std::string Url(const std::string& suffix) const { return "jar:file://" + path_ + "!/assets/" + suffix; }
    const TempFolder& Dir() const { return dir_; }
    const std::string& Path() const { return path_; }

private:
    TempFolder dir_;
    std::string path_;
};

class UrlReaderPackageTest : public testing::TestWithParam<bool> {};

TEST_P(UrlReaderPackageTest, ReadsAssetsOfThePackage) {
    Package package(GetParam());
    UrlReader reader;
    auto panel = reader.Read(package.Url("ui/panel.json"));
    ASSERT_TRUE(panel) << panel.error();
    EXPECT_EQ(*panel, Bytes("{\"w\":3}"));
    EXPECT_EQ(reader.Read(package.Url("音乐/主题.ogg")).value(), Bytes("OggS"));

    auto missing = reader.Read(package.Url("ui/none.json"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("none.json"), std::string::npos) << missing.error();
}

// Each would reach the secret file beside the package if the suffix were taken as it stands.
TEST_P(UrlReaderPackageTest, RefusesSuffixesThatLeaveThePackage) {
    Package package(GetParam());
    UrlReader reader;
    const std::string secret = package.Dir() / "secret";
    // In the second suffix the extra step up merely undoes ui. The one with a leading slash would
    // replace the package's folder if it were joined as a filesystem path, and the empty one names
    // the assets folder itself.
    for (const std::string& suffix : {std::string("../../secret"), std::string("ui/../../../secret"),
                                      std::string(".."), "/" + secret, std::string()}) {
        auto read = reader.Read(package.Url(suffix));
        ASSERT_FALSE(read) << suffix;
        EXPECT_NE(read.error().find("inside its package"), std::string::npos) << read.error();
    }
    // Handed on as a C string, this name would end at the zero byte and match the existing
    // panel.json, so the read has to fail.
    EXPECT_FALSE(reader.Read(package.Url("ui/panel.json" + std::string(1, '\0') + "x")));
}

INSTANTIATE_TEST_SUITE_P(Layouts, UrlReaderPackageTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Zip" : "Folder"; });

// Reads one URL as the game would, blocking or on a worker; an empty text means the read succeeded.
std::string ReadUrl(UrlReader& reader, const std::string& url, bool async, std::vector<uint8_t>& bytes) {
    // In this branch bytes is left alone on failure; the other one copies whatever the request
    // holds.
    if (!async) {
        auto read = reader.Read(url);
        if (!read) return read.error();
        bytes = std::move(read).value();
        return "";
    }
    WorkerPool workers("url", 1);
    MainThreadQueue mainQueue;
    auto request = reader.ReadAsync(url, workers, mainQueue);
    // The order matters: once the workers are idle the result is waiting in the queue, and Drain
    // completes the request on this thread. Drained earlier, the queue might still be empty and
    // the request not done.
    workers.WaitIdle();
    mainQueue.Drain();
    EXPECT_TRUE(request->IsDone());
    bytes = request->bytes;
    return request->ErrorText();
}

// The bool chooses between the blocking and the asynchronous read, which must agree on every name.
class UrlReaderHostileTest : public testing::TestWithParam<std::tuple<PackagedName, bool>> {};

TEST_P(UrlReaderHostileTest, AFolderPackageGivesOnlyRegularFilesInsideItsAssets) {
    const auto& [name, async] = GetParam();
    HostilePackage package;
    UrlReader reader;
    std::vector<uint8_t> bytes;
    const std::string url = "jar:file://" + package.Package().string() + "!/assets/" + name.name;
    const std::string error = ReadUrl(reader, url, async, bytes);
    // Without a target the name must be refused, and an empty error, which means success, fails
    // this check too.
    if (!name.target) {
        EXPECT_NE(error.find(name.name), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(bytes, package.Content(name.target));
}

INSTANTIATE_TEST_SUITE_P(Names, UrlReaderHostileTest,
                         testing::Combine(testing::ValuesIn(PackagedNames()), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "Async" : "");
                         });

TEST(UrlReaderTest, FileUrlsOfWhatIsNoRegularFileAreRefused) {
    HostilePackage package;
    UrlReader reader;
    for (bool async : {false, true})
        for (const std::string& name : SpecialNames()) {
            std::vector<uint8_t> bytes;
            const std::string url = "file://" + (package.Assets() / name).string();
            const std::string error = ReadUrl(reader, url, async, bytes);
            EXPECT_NE(error.find("not a regular file"), std::string::npos) << name << ": " << error;
        }
}

TEST(UrlReaderTest, ReadsFileUrls) {
    TempFolder dir;
    // The space goes into the URL as it is, without percent-encoding, and must still find the
    // file.
    ASSERT_TRUE(FileSystem::Write(dir / "a b.txt", "plain"));
    UrlReader reader;
    EXPECT_EQ(reader.Read("file://" + (dir / "a b.txt")).value(), Bytes("plain"));
    EXPECT_FALSE(reader.Read("file://" + (dir / "missing")));
}

TEST(UrlReaderTest, RejectsOtherUrls) {
    UrlReader reader;
    // Two slashes followed by etc would make etc a host and not a folder. Of the jar URLs, the
    // first lacks the exclamation mark, the second has no absolute path and the third is not based
    // on file.
    for (const char* url : {"", "http://example.invalid/x", "/etc/hostname", "file://etc/hostname",
                            "jar:file:///tmp", "jar:file://tmp!/assets/x", "jar:http://h/p!/assets/x"}) {
        auto read = reader.Read(url);
        ASSERT_FALSE(read) << url;
        EXPECT_NE(read.error().find("unsupported URL"), std::string::npos) << read.error();
    }
}

TEST(UrlReaderTest, KeepsAZipPackageOpenAcrossReads) {
    Package package(true);
    UrlReader reader;
    ASSERT_TRUE(reader.Read(package.Url("ui/panel.json")));
    // A reader that reopened the package for every read would now fail.
    ASSERT_TRUE(FileSystem::DeleteFile(package.Path()));
    // Asks for another asset than before, so keeping just the bytes of the first read would not be
    // enough either. On Linux a deleted file can still be read through a handle that is already
    // open.
    EXPECT_EQ(reader.Read(package.Url("音乐/主题.ogg")).value(), Bytes("OggS"));
}

TEST(UrlReaderTest, AsyncReadCompletesOnlyWhenTheMainThreadDrains) {
    Package package(true);
    UrlReader reader;
    WorkerPool workers("url", 2);
    MainThreadQueue mainQueue;

    auto found = reader.ReadAsync(package.Url("ui/panel.json"), workers, mainQueue);
    auto missing = reader.ReadAsync(package.Url("none"), workers, mainQueue);
    int callbacks = 0;
    found->OnCompleted([&](AsyncOperation&) { ++callbacks; });
    // Both reads have finished on the workers after this, yet the requests still show nothing:
    // completion waits for the main thread, which can therefore use them without seeing a
    // half-filled result.
    workers.WaitIdle();
    EXPECT_FALSE(found->IsDone());
    EXPECT_FALSE(missing->IsDone());
    EXPECT_TRUE(found->bytes.empty());

    mainQueue.Drain();
    ASSERT_TRUE(found->IsDone());
    // The callback ran during Drain, and exactly once.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(found->ErrorText(), "");
    EXPECT_EQ(found->url, package.Url("ui/panel.json"));
    EXPECT_EQ(found->bytes, Bytes("{\"w\":3}"));
    // A failed read is completed as well, with an error text and no bytes, so a caller that waits
    // for IsDone does not hang on it.
    ASSERT_TRUE(missing->IsDone());
    EXPECT_NE(missing->ErrorText().find("none"), std::string::npos) << missing->ErrorText();
    EXPECT_TRUE(missing->bytes.empty());
}

}  // namespace
}  // namespace Engine
