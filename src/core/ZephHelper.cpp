/*
 * Works out which window sizes fit the display and turns record graphs into bytes and back. The
 * size names are the single source for the dimensions: ParseWindowSize reads width and height out
 * of the text of GetWindowSizeName, and GetWindowSize compares them with a screen size such as
 * GetFullScreenSize returns. Object2Bytes pads its output to a stream's capacity, and Bytes2Object
 * accepts that padding.
 */
#include "core/ZephHelper.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/log/Log.h"
#include "engine/nrbf/Clone.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {
// A growable memory stream written in small pieces: the first growth takes at least 256 bytes, every
// later one at least doubles.
size_t StreamCapacity(size_t initial, size_t length) {
    // An initial capacity that already suffices is kept. From 0, a length of 300 grows to 256 and
    // then 512; from 1000, a length of 1500 gives 2000.
    size_t capacity = initial;
    while (capacity < length) capacity = std::max<size_t>(capacity * 2, 256);
    return capacity;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits: "900" passes, while "900p", an empty text or an
    // overflowing value gives null.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::array<int32_t, 2> ZephHelper::GetFullScreenSize() {
    auto& platform = Engine::Runtime::Get().GetPlatform();
    const Engine::Resolution current = platform.ScreenSize();
    int32_t w = current.width;
    int32_t h = current.height;
    Engine::Log::Info("当前屏幕分辨率：" + std::to_string(w) + "x" + std::to_string(h));
    for (const Engine::Resolution& r : platform.Resolutions()) {
        // Width decides before height: with 1920x1080 current and 1920x1200 and 2560x1080 listed,
        // the result is 2560x1080. An empty list leaves the current size.
        if (r.width > w || (r.width == w && r.height > h)) {
            w = r.width;
            h = r.height;
        }
    }
    Engine::Log::Info("最大屏幕分辨率：" + std::to_string(w) + "x" + std::to_string(h));
    return {w, h};
}

std::string ZephHelper::GetWindowSizeName(EWindowSize windowSize) {
    // Values outside the enumeration, as a data file might hold, leave the switch without a match
    // and reach the number below.
    switch (windowSize) {
        case EWindowSize::W1280x720:
            return "1280x720";
        case EWindowSize::W1280x800:
            return "1280x800";
        case EWindowSize::W1366x768:
            return "1366x768";
        case EWindowSize::W1600x900:
            return "1600x900";
        case EWindowSize::W1680x1050:
            return "1680x1050";
        case EWindowSize::W1920x1080:
            return "1920x1080";
        case EWindowSize::W1920x1200:
            return "1920x1200";
        case EWindowSize::W2560x1440:
            return "2560x1440";
    }
    return std::to_string(static_cast<int32_t>(windowSize));
}

std::optional<std::array<int32_t, 2>> ZephHelper::ParseWindowSize(EWindowSize windowSize) {
    const std::string name = GetWindowSizeName(windowSize);
    const size_t x = name.find('x');
    // A value without a name arrives as a plain number such as "8", and the missing "x" is what
    // tells it apart.
    if (x == std::string::npos) return std::nullopt;
    // For "1600x900" the "x" is at 4, so the views cover "1600" and "900". They point into name,
    // which must outlive them.
    const auto width = ParseInt(std::string_view(name).substr(0, x));
    const auto height = ParseInt(std::string_view(name).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::array<int32_t, 2>{*width, *height};
}

std::optional<std::string> ZephHelper::GetWindowSize(EWindowSize windowSize,
                                                     const std::array<int32_t, 2>& fullScreenSize) {
    const auto size = ParseWindowSize(windowSize);
    // Equal sides still fit: on a 1920x1080 screen 1920x1080 is offered, but 1920x1200 is refused
    // for its height.
    if (!size || (*size)[0] > fullScreenSize[0] || (*size)[1] > fullScreenSize[1]) return std::nullopt;
    return GetWindowSizeName(windowSize);
}

Engine::Result<std::shared_ptr<Engine::Record>> ZephHelper::DepthClone(const Engine::Record& obj) {
    return Engine::Nrbf::DepthClone(obj);
}

Engine::Result<std::vector<uint8_t>> ZephHelper::Object2Bytes(const Engine::Record& obj) {
    return Object2Bytes(obj, 0);
}

Engine::Result<std::vector<uint8_t>> ZephHelper::Object2Bytes(const Engine::Record& obj, int32_t size) {
    // Checked before the cast below, which would turn a negative size into an enormous capacity.
    if (size < 0) return Engine::Error{"a stream capacity cannot be negative: " + std::to_string(size)};
    auto bytes = Engine::Nrbf::WriteObject(obj);
    if (!bytes) return bytes;
    // The padding reproduces the stream's whole buffer: 300 bytes of data with size 0 become 512,
    // the last 212 of them zero. Callers cannot take the vector's size as the data's length.
    bytes->resize(StreamCapacity(static_cast<size_t>(size), bytes->size()), 0);
    return bytes;
}

Engine::Result<std::shared_ptr<Engine::Record>> ZephHelper::Bytes2Object(
    std::span<const uint8_t> buff, const Engine::ClassRegistry& classes) {
    Engine::Nrbf::ReadOptions options;
    // Only the address is stored, so classes must stay alive while the graph is read.
    options.registry = &classes;
    return Engine::Nrbf::ReadObject(buff, options);
}

}  // namespace Zeph
