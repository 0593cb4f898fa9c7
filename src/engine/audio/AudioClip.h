#pragma once
// A sound file: its encoded bytes (decoded by the sound backend) and what the game asks of it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Result.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    AudioClip(std::string path, std::vector<uint8_t> bytes, double length, int channels, int frequency)
        : Asset(std::move(path), AssetKind::AudioClip),
          bytes_(std::move(bytes)),
          length_(length),
          channels_(channels),
          frequency_(frequency) {}

    // Reads the length from a RIFF/WAVE or Ogg Vorbis file.
    static Result<std::shared_ptr<Asset>> Decode(const std::string& path, std::vector<uint8_t> bytes);

    double Length() const { return length_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t MemorySize() const override { return sizeof(*this) + bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
    double length_;
    int channels_;
    int frequency_;
};

}  // namespace Engine
