#pragma once
// Unpacks zip archives into a folder, and packs a file or a folder into one. Stateless; any thread.
//
// Entries are judged before anything touches the disk: "/" and "\" both separate folders; names that
// are absolute, carry a drive or colon prefix, step up with "..", hold a NUL or are stored as links are
// skipped and logged, and the entries after them still unpack. Files are created afresh, never through
// a link that already stands at their place or in a folder above it. The declared sizes of what is
// unpacked may not add up to more than the limit, so a few kilobytes of hostile zip cannot fill the disk.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Result.h"

namespace Engine {
class ZipArchive;
class ZipWriter;
}  // namespace Engine

namespace Zeph {

class ZipHelper {
public:
    static constexpr uint64_t kDefaultLimit = uint64_t{4} << 30;

    // Bytes unpacked. A damaged archive, an entry that cannot be written or a total over the limit ends
    // the unpacking at that entry with the reason; files already written stay. Archives with a password
    // are not supported: a non-empty password is refused.
    static Engine::Result<uint64_t> UnZip(const std::string& archivePath, const std::string& targetFolder,
                                          const std::string& password, bool overwrite,
                                          uint64_t limit = kDefaultLimit);
    static Engine::Result<uint64_t> UnZip(std::span<const uint8_t> bytes, const std::string& targetFolder,
                                          const std::string& password, bool overwrite,
                                          uint64_t limit = kDefaultLimit);

    // An archive with the one file, named after the file's own name. Level 0 stores it, any other level
    // deflates it at the writer's level; the file is read whole, so the block size changes nothing.
    static Engine::Status ZipFile(const std::string& fileToZip, const std::string& zipedFile,
                                  int compressionLevel, int blockSize);
    static Engine::Status ZipFile(const std::string& fileToZip, const std::string& zipedFile);
    // Every file of the folder and the folders below it, named relative to it with "/"; files before
    // sub-folders, each level in name order.
    static Engine::Status ZipFileDirectory(const std::string& folder, const std::string& zipedFile);
    static Engine::Status ZipSetp(const std::string& folder, Engine::ZipWriter& writer,
                                  const std::string& parentPath);

    // Whether an entry name may be unpacked, with "\" already turned into "/": relative, no drive or
    // colon, no "..", no NUL.
    static bool SafeEntryName(const std::string& name);

private:
    static Engine::Result<uint64_t> UnZip(const Engine::ZipArchive& archive, std::string targetFolder,
                                          const std::string& password, bool overwrite, uint64_t limit);
};

}  // namespace Zeph
