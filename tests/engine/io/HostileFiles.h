#pragma once
// A packaged folder laid out with the ways a name can try to leave it or stall its reader, and the names
// to read from its assets folder with what each must give. Every regular file is a zip whose one entry
// is named after the file, so byte readers and bundle readers share the table.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/ZipFixture.h"
#include "support/TempFolder.h"

namespace Engine::Testing {

struct PackagedName {
    const char* label;
    const char* name;    // under assets/
    const char* target;  // the file the read must give, as named in the temporary folder; null: refused
};

inline const std::vector<PackagedName>& PackagedNames() {
    static const std::vector<PackagedName> names = {
        {"Plain", "plain.ab", "package/assets/plain.ab"},
        {"InFolder", "sub/deep.ab", "package/assets/sub/deep.ab"},
        {"LinkToSibling", "alias.ab", "package/assets/plain.ab"},
        {"LinkUpButInside", "sub/up.ab", "package/assets/plain.ab"},
        {"ThroughFolderLinkInside", "linked/deep.ab", "package/assets/sub/deep.ab"},
        {"DotDotToPackage", "../secret.ab", nullptr},
        {"DotDotBesidePackage", "../../outside.ab", nullptr},
        {"DotDotFromFolder", "sub/../../secret.ab", nullptr},
        {"RelativeLinkOut", "out.ab", nullptr},
        {"AbsoluteLinkOut", "absolute.ab", nullptr},
        {"LinkOutOfAssetsIntoPackage", "secret.ab", nullptr},
        {"ThroughFolderLinkOut", "away/outside.ab", nullptr},
        {"Fifo", "fifo.ab", nullptr},
        {"LinkToDevZero", "zero.ab", nullptr},
        {"Folder", "folder.ab", nullptr},
    };
    return names;
}

// Names under assets/ of what is no regular file: a reader that takes them as one waits forever for a
// writer, reads without end, or reads a folder.
inline const std::vector<std::string>& SpecialNames() {
    static const std::vector<std::string> names = {"fifo.ab", "zero.ab", "folder.ab"};
    return names;
}

class HostilePackage {
public:
    // `throughLink`: the packaged folder is reached through a link to where it really is, as a package
    // that was moved or a temporary folder behind a link would be.
    explicit HostilePackage(bool throughLink = false) {
        const std::string real = throughLink ? "store" : "package";
        for (const char* folder : {"assets/sub", "assets/folder.ab"})
            EXPECT_TRUE(FileSystem::CreateFolders(dir_ / (real + "/" + folder)));
        if (throughLink) Link("package", real);
        for (const char* file :
             {"package/assets/plain.ab", "package/assets/sub/deep.ab", "package/secret.ab", "outside.ab"})
            MakeZip(dir_ / file, {{file, Bytes(file), ZipWriter::Compression::Stored}});
        Link("package/assets/alias.ab", "plain.ab");
        Link("package/assets/sub/up.ab", "../plain.ab");
        Link("package/assets/linked", "sub");
        Link("package/assets/out.ab", "../../outside.ab");
        Link("package/assets/absolute.ab", dir_ / "outside.ab");
        Link("package/assets/secret.ab", "../secret.ab");
        Link("package/assets/away", "../..");
        Link("package/assets/zero.ab", "/dev/zero");
        EXPECT_EQ(::mkfifo((dir_ / "package/assets/fifo.ab").c_str(), 0600), 0);
    }

    // The temporary folder that holds the package and the files beside it.
    const std::filesystem::path& Root() const { return dir_.Path(); }
    std::filesystem::path Package() const { return dir_.Path() / "package"; }
    std::filesystem::path Assets() const { return Package() / "assets"; }
    std::vector<uint8_t> Content(const char* target) const {
        return FileSystem::ReadBytes(dir_ / target).value();
    }

private:
    void Link(const std::string& at, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::create_symlink(to, dir_ / at, ec);
        EXPECT_FALSE(ec) << at << ": " << ec.message();
    }

    TempFolder dir_;
};

}  // namespace Engine::Testing
