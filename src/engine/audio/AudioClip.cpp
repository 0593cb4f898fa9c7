/*
 * Works out the length, channel count and sample rate of a WAVE or Ogg Vorbis file without
 * decoding any sound, and keeps the encoded bytes in the clip. The format is chosen by the first
 * bytes, not by the path's extension.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <string_view>

namespace Engine {

namespace {

// The top byte is widened first, since shifting it by 24 as an int could reach the sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t Le64(const uint8_t* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

Result<std::shared_ptr<Asset>> DecodeWave(const std::string& path, std::vector<uint8_t> bytes) {
    const uint8_t* b = bytes.data();
    const size_t n = bytes.size();
    int channels = 0, rate = 0, bits = 0;
    uint64_t dataSize = 0;
    bool haveData = false;
    // Chunks start after "RIFF", the file size and "WAVE", 4 bytes each. Unknown ones are stepped
    // over.
    for (size_t at = 12; at + 8 <= n;) {
        const std::string_view id(reinterpret_cast<const char*>(b + at), 4);
        const uint32_t size = Le32(b + at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= n) {
            channels = Le16(b + body + 2);
            rate = static_cast<int>(Le32(b + body + 4));
            bits = Le16(b + body + 14);
        } else if (id == "data") {
            // A size larger than the file is cut to the bytes present, so a shortened file gets
            // the length it really has.
            dataSize = std::min<uint64_t>(size, n - body);
            haveData = true;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveData || channels <= 0 || rate <= 0 || bits <= 0) return Error{"not a usable WAVE file"};
    // 176400 bytes in 2 channels of 16 bits are 44100 frames, one second at a rate of 44100.
    // Dividing by 8.0 keeps sample sizes below a whole byte from becoming zero.
    const double frames = static_cast<double>(dataSize) / (channels * (bits / 8.0));
    return std::shared_ptr<Asset>(std::make_shared<AudioClip>(path, std::move(bytes), frames / rate, channels, rate));
}

Result<std::shared_ptr<Asset>> DecodeVorbis(const std::string& path, std::vector<uint8_t> bytes) {
    const uint8_t* b = bytes.data();
    const size_t n = bytes.size();
    // The identification header sits in the first page: "\x01vorbis", version, channels, rate.
    const uint8_t* id = static_cast<const uint8_t*>(memmem(b, std::min<size_t>(n, 512), "\x01vorbis", 7));
    // The fields read below end at byte 15 after the match: 7 bytes of marker, 4 of version, 1 of
    // channels and 4 of rate.
    if (!id || id + 16 > b + n) return Error{"not an Ogg Vorbis file"};
    const int channels = id[11];
    const int rate = static_cast<int>(Le32(id + 12));
    // The last page's granule position is the stream's length in samples; a page on which no packet ends
    // says so with all ones, and the one before it counts.
    constexpr uint64_t kNoPacketEnds = ~uint64_t{0};
    uint64_t granule = 0;
    // Searches backwards from the last place a 27-byte page header fits. The index is unsigned, so
    // the loop leaves through the check for zero in its body. With no matching page the length
    // stays 0; a granule of 96000 at 48000 gives 2 seconds.
    for (size_t at = n >= 27 ? n - 27 : 0;; --at) {
        if (std::memcmp(b + at, "OggS", 4) == 0 && at + 14 <= n && Le64(b + at + 6) != kNoPacketEnds) {
            granule = Le64(b + at + 6);
            break;
        }
        if (at == 0) break;
    }
    if (channels <= 0 || rate <= 0) return Error{"Ogg Vorbis header without channels or rate"};
    return std::shared_ptr<Asset>(
        std::make_shared<AudioClip>(path, std::move(bytes), static_cast<double>(granule) / rate, channels, rate));
}

}  // namespace

Result<std::shared_ptr<Asset>> AudioClip::Decode(const std::string& path, std::vector<uint8_t> bytes) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return DecodeWave(path, std::move(bytes));
    // The size check also covers the search in DecodeVorbis, which compares 4 bytes even at
    // position 0.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeVorbis(path, std::move(bytes));
    return Error{"unknown sound format"};
}

}  // namespace Engine
