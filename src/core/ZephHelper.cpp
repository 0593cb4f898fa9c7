#include "core/ZephHelper.h"

#include <algorithm>
#include <string>

#include "engine/nrbf/Clone.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace Zeph {

namespace {
// A growable memory stream written in small pieces: the first growth takes at least 256 bytes, every
// later one at least doubles.
size_t StreamCapacity(size_t initial, size_t length) {
    size_t capacity = initial;
    while (capacity < length) capacity = std::max<size_t>(capacity * 2, 256);
    return capacity;
}
}  // namespace

Engine::Result<std::shared_ptr<Engine::Record>> ZephHelper::DepthClone(const Engine::Record& obj) {
    return Engine::Nrbf::DepthClone(obj);
}

Engine::Result<std::vector<uint8_t>> ZephHelper::Object2Bytes(const Engine::Record& obj) {
    return Object2Bytes(obj, 0);
}

Engine::Result<std::vector<uint8_t>> ZephHelper::Object2Bytes(const Engine::Record& obj, int32_t size) {
    if (size < 0) return Engine::Error{"a stream capacity cannot be negative: " + std::to_string(size)};
    auto bytes = Engine::Nrbf::WriteObject(obj);
    if (!bytes) return bytes;
    bytes->resize(StreamCapacity(static_cast<size_t>(size), bytes->size()), 0);
    return bytes;
}

Engine::Result<std::shared_ptr<Engine::Record>> ZephHelper::Bytes2Object(
    std::span<const uint8_t> buff, const Engine::ClassRegistry& classes) {
    Engine::Nrbf::ReadOptions options;
    options.registry = &classes;
    return Engine::Nrbf::ReadObject(buff, options);
}

}  // namespace Zeph
