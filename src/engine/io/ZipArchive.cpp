/*
 * Reads entries of a zip held in a file or in memory. Opening parses the directory once through
 * ReadAt and builds the name index; the reading methods are const and work from that. A read finds
 * its entry, then Stream checks it and pulls the data through a chain of sinks: ReadPacked
 * delivers the packed chunks, Inflate expands them when the entry is deflated, and Stream's own
 * sink counts and checksums the result before the caller's sink gets it. An error from any sink
 * stops the chain and comes back to the caller.
 */
#include "engine/io/ZipArchive.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>

#include "engine/log/Log.h"

namespace Engine {
namespace {

constexpr uint32_t kLocalSignature = 0x04034b50;
// The fixed part of a local header; the entry's name and extra field follow it, with lengths of
// their own.
constexpr uint64_t kLocalSize = 30;
constexpr uint16_t kStored = 0, kDeflated = 8;
constexpr uint16_t kEncrypted = 1;
constexpr size_t kChunk = 64 * 1024;
// Up to this many entries, a name is found by looking at each in turn, which costs less than sorting.
constexpr size_t kLookedThrough = 8;

// Little-endian, built from the last byte down: the bytes 34 12 give 0x1234. At most 8 bytes fit
// the result.
uint64_t Le(const uint8_t* at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

// Pairs inflateInit2 with inflateEnd on every way out of Inflate. The negative window size asks
// zlib for raw deflate data, since zip entries carry no zlib header or trailer. Copying is barred
// because zlib's internal state belongs to this one z_stream.
struct InflateStream {
    InflateStream() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    ~InflateStream() {
        if (ready) inflateEnd(&stream);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream stream{};
    bool ready = false;
};

}  // namespace

ZipArchive::ZipArchive(std::string label, std::optional<ReadableFile> file, std::vector<uint8_t> bytes)
    : label_(std::move(label)), file_(std::move(file)), bytes_(std::move(bytes)) {}

// The entries stay in directory order, since EntryInfo::index is a position in them; only byName_,
// a list of positions, is sorted. It stays empty for a small archive, and Find takes that as the
// sign to look at each entry in turn.
void ZipArchive::Index(ZipDirectory directory) {
    entries_ = std::move(directory.entries);
    names_ = std::move(directory.names);
    if (entries_.size() <= kLookedThrough) return;
    byName_.resize(entries_.size());
    for (size_t i = 0; i < byName_.size(); ++i) byName_[i] = static_cast<uint32_t>(i);
    // Equal names keep directory order, so the first of several duplicates wins here just as it
    // does in the plain search.
    std::sort(byName_.begin(), byName_.end(), [this](uint32_t a, uint32_t b) {
        const int order = names_[a].compare(names_[b]);
        return order < 0 || (order == 0 && a < b);
    });
}

Result<std::unique_ptr<ZipArchive>> ZipArchive::Open(const std::filesystem::path& path) {
    auto file = ReadableFile::Open(path);
    if (!file) return Error{file.error()};
    return Open(std::move(file).value());
}

Result<std::unique_ptr<ZipArchive>> ZipArchive::Open(ReadableFile file) {
    return Make({}, std::move(file), {});
}

Result<std::unique_ptr<ZipArchive>> ZipArchive::OpenMemory(std::vector<uint8_t> bytes, std::string label) {
    return Make(std::move(label), std::nullopt, std::move(bytes));
}

// Exactly one source is used: the file when there is one, otherwise the bytes. The archive is
// built first because parsing the directory already reads through its ReadAt; when that fails, the
// archive and its file go with it.
Result<std::unique_ptr<ZipArchive>> ZipArchive::Make(std::string label, std::optional<ReadableFile> file,
                                                     std::vector<uint8_t> bytes) {
    std::unique_ptr<ZipArchive> archive(new ZipArchive(std::move(label), std::move(file), std::move(bytes)));
    const ZipArchive& reader = *archive;
    const uint64_t size = reader.file_ ? reader.file_->Size() : reader.bytes_.size();
    auto entries = ReadZipDirectory([&reader](uint64_t offset, size_t length,
                                              uint8_t* into) { return reader.ReadAt(offset, length, into); },
                                    size);
    if (!entries) return Error{"cannot open zip '" + archive->Path() + "': " + entries.error()};
    archive->Index(std::move(entries).value());
    return archive;
}

bool ZipArchive::ReadAt(uint64_t offset, size_t length, uint8_t* into) const {
    if (!file_) {
        // Subtracting instead of adding keeps a huge offset from wrapping round. With 100 bytes,
        // offset 90 and length 20 are refused because 20 is more than the 10 left.
        if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), length, into);
        return true;
    }
    // Everything is located by the size the file gave when opened, so reads end there whatever the file
    // does meanwhile.
    if (offset > file_->Size() || length > file_->Size() - offset) return false;
    // pread takes its own offset and leaves the descriptor's position alone, so reads from several
    // threads do not disturb each other. It may return less than asked, hence the loop; 0 means
    // the file has become shorter since it was opened.
    for (size_t done = 0; done < length;) {
        const ssize_t got =
            ::pread(file_->Descriptor(), into + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

Result<std::vector<ZipArchive::EntryInfo>> ZipArchive::Entries() const {
    std::vector<EntryInfo> entries;
    entries.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const auto& e = entries_[i];
        // Entries with a NUL in their name are listed too, although Find never returns them; the
        // index is the way to read them.
        entries.push_back({i, names_[i], e.size, e.link, e.nulInName});
    }
    return entries;
}

const ZipDirectoryEntry* ZipArchive::Find(std::string_view name) const {
    // A name with a NUL in it would otherwise find the entry whose NUL shows as a space.
    if (name.find('\0') != std::string_view::npos) return nullptr;
    if (byName_.empty()) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (names_[i] == name && !entries_[i].nulInName) return &entries_[i];
        return nullptr;
    }
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                                     [this](uint32_t i, std::string_view n) { return names_[i] < n; });
    // lower_bound gives the first of the equal names; the walk passes over those whose NUL merely
    // shows as a space.
    for (auto at = it; at != byName_.end() && names_[*at] == name; ++at)
        if (!entries_[*at].nulInName) return &entries_[*at];
    return nullptr;
}

bool ZipArchive::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

const std::string* ZipArchive::StoredName(std::string_view name) const {
    const ZipDirectoryEntry* entry = Find(name);
    return entry ? &NameOf(*entry) : nullptr;
}

Error ZipArchive::Fail(std::string_view name, const std::string& reason) const {
    return Error{"cannot read '" + std::string(name) + "' in zip '" + Path() + "': " + reason};
}

Result<std::vector<uint8_t>> ZipArchive::Read(std::string_view name) const {
    std::vector<uint8_t> bytes;
    // Runs before any data is read, so an entry over the limit costs no memory.
    const auto fits = [&](uint64_t declared) -> Status {
        const uint64_t limit = entryLimit_;
        if (declared > limit) {
            Error refused = Fail(name, "it declares " + std::to_string(declared) + " bytes, more than the " +
                                           std::to_string(limit) + " one whole read may take");
            Log::Warning(refused.message);
            return refused;
        }
        // The stream stops at the declared size, so within the limit the declaration bounds memory too.
        bytes.reserve(static_cast<size_t>(declared));
        return Ok();
    };
    const auto keep = [&](std::span<const uint8_t> chunk) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
        return Ok();
    };
    // On failure the bytes gathered so far are dropped: the caller gets a whole, checksummed entry
    // or an error.
    if (auto streamed = Stream(Find(name), name, fits, keep); !streamed) return Error{streamed.error()};
    return bytes;
}

// No size limit applies here, as the data is not kept. The sink receives chunks before the
// checksum is known, so what it took counts only once this returns without an error.
Status ZipArchive::ReadChunks(std::string_view name, const ChunkSink& sink) const {
    return Stream(Find(name), name, nullptr, sink);
}

// Goes by position, so it reaches duplicates and names that Find skips. Only the range of the
// index is checked: the EntryInfo must come from this same archive.
Status ZipArchive::ReadChunks(const EntryInfo& entry, const ChunkSink& sink) const {
    const ZipDirectoryEntry* found = entry.index < entries_.size() ? &entries_[entry.index] : nullptr;
    return Stream(found, entry.name, nullptr, sink);
}

Status ZipArchive::Stream(const ZipDirectoryEntry* entry, std::string_view name, const SizeCheck& check,
                          const ChunkSink& sink) const {
    if (!entry) return Fail(name, "no such entry");
    if (entry->flags & kEncrypted) return Fail(name, "it is encrypted");
    if (entry->method != kStored && entry->method != kDeflated)
        return Fail(name, "compression method " + std::to_string(entry->method) + " is not supported");
    if (check)
        if (auto accepted = check(entry->size); !accepted) return accepted;

    // A damaged header may declare any size, so the data that actually arrives is counted against it,
    // and nothing past the declared size reaches the sink. The checksum is verified once it all came.
    uint64_t total = 0;
    uLong crc = crc32(0, nullptr, 0);
    const auto counted = [&](std::span<const uint8_t> chunk) -> Status {
        // Counted before the chunk is passed on: with 100 bytes declared and two chunks of 64, the
        // sink gets the first, and the second fails at 128.
        total += chunk.size();
        if (total > entry->size) return Fail(name, "data longer than declared");
        crc = crc32(crc, chunk.data(), static_cast<uInt>(chunk.size()));
        return sink(chunk);
    };
    auto read = entry->method == kStored ? ReadPacked(*entry, counted) : Inflate(*entry, counted);
    if (!read) return read;
    if (total < entry->size) return Fail(name, "data shorter than declared");
    if (crc != entry->crc) return Fail(name, "checksum mismatch");
    return Ok();
}

// Delivers the entry's bytes as stored, still compressed if they are, in chunks of at most kChunk.
// The span is valid only during the sink's call, since the buffer is reused.
Status ZipArchive::ReadPacked(const ZipDirectoryEntry& entry, const ChunkSink& sink) const {
    uint8_t header[kLocalSize];
    // The first comparison must come before the subtraction, which would wrap if the header lay
    // past the limit.
    if (entry.headerOffset > entry.dataLimit || entry.dataLimit - entry.headerOffset < kLocalSize ||
        !ReadAt(entry.headerOffset, kLocalSize, header) || Le(header, 4) != kLocalSignature)
        return Fail(NameOf(entry), "its local header is damaged");
    // The data's start is known only from the local header's own lengths: a header at 100 with a
    // 10-byte name and 4 extra bytes puts it at 144.
    const uint64_t start = entry.headerOffset + kLocalSize + Le(header + 26, 2) + Le(header + 28, 2);
    if (start > entry.dataLimit || entry.packedSize > entry.dataLimit - start)
        return Fail(NameOf(entry), "its data runs into another entry or the directory");
    // 150000 packed bytes come as 65536, 65536 and 18928. With none, the buffer is empty and the
    // loop below never runs.
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min<uint64_t>(entry.packedSize, kChunk)));
    for (uint64_t done = 0; done < entry.packedSize;) {
        const size_t length = static_cast<size_t>(std::min<uint64_t>(entry.packedSize - done, chunk.size()));
        if (!ReadAt(start + done, length, chunk.data())) return Fail(NameOf(entry), "the file ends early");
        done += length;
        if (auto taken = sink({chunk.data(), length}); !taken) return taken;
    }
    return Ok();
}

Status ZipArchive::Inflate(const ZipDirectoryEntry& entry, const ChunkSink& sink) const {
    InflateStream inflater;
    if (!inflater.ready) return Fail(NameOf(entry), "no memory to inflate it");
    z_stream& z = inflater.stream;
    std::vector<uint8_t> out(kChunk);
    bool ended = false;
    // Called by ReadPacked for each packed chunk; the zlib state carries over between calls, so a
    // chunk may end anywhere in the stream.
    const auto inflateChunk = [&](std::span<const uint8_t> packed) -> Status {
        if (ended) return Ok();  // bytes after the end of the stream are no data
        // zlib declares its input pointer non-const but does not write through it.
        z.next_in = const_cast<Bytef*>(packed.data());
        z.avail_in = static_cast<uInt>(packed.size());
        while (z.avail_in > 0 && !ended) {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            const int result = inflate(&z, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK && result != Z_BUF_ERROR)
                return Fail(NameOf(entry), "its compressed data is damaged");
            const size_t produced = out.size() - z.avail_out;
            // Z_BUF_ERROR only means that no progress was possible, not that the data is bad, so
            // the next chunk may go on from here.
            if (produced == 0 && result == Z_BUF_ERROR) break;
            if (produced > 0)
                if (auto taken = sink({out.data(), produced}); !taken) return taken;
        }
        return Ok();
    };
    if (auto read = ReadPacked(entry, inflateChunk); !read) return read;
    // Output still held back once all the input went in.
    while (!ended) {
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        // No input is left, so Z_BUF_ERROR is expected whenever the output buffer fills, and the
        // loop goes on as long as bytes come out. A call that yields nothing without reaching the
        // end means a truncated stream; a deflated entry with no packed bytes fails here too.
        const int result = inflate(&z, Z_FINISH);
        const size_t produced = out.size() - z.avail_out;
        if (produced > 0)
            if (auto taken = sink({out.data(), produced}); !taken) return taken;
        if (result == Z_STREAM_END)
            ended = true;
        else if (produced == 0)
            return Fail(NameOf(entry), "its compressed data ends early");
    }
    return Ok();
}

}  // namespace Engine
