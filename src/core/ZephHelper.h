#pragma once
// Static helpers used all over the game. This part: screen and window sizes, and deep copies of record
// graphs and their stored bytes.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/core/Result.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"

namespace Zeph {

class ZephHelper {
public:
    // The display's largest resolution as [width, height]: starting from the current one, a wider
    // resolution wins, and of the same width a taller one. Logs the current and the largest.
    static std::array<int32_t, 2> GetFullScreenSize();
    // The value's name without its "W"s ("1600x900"); the decimal number for a value without a name.
    static std::string GetWindowSizeName(EWindowSize windowSize);
    // [width, height] of a named size; null for a value without a name.
    static std::optional<std::array<int32_t, 2>> ParseWindowSize(EWindowSize windowSize);
    // The size's name when it fits within fullScreenSize, else null: the sizes the settings offer.
    static std::optional<std::string> GetWindowSize(EWindowSize windowSize,
                                                    const std::array<int32_t, 2>& fullScreenSize);

    // A separate graph equal to obj: shared records stay shared, transient members come back empty.
    static Engine::Result<std::shared_ptr<Engine::Record>> DepthClone(const Engine::Record& obj);

    // The stored form in a growable in-memory buffer, returned whole: it can be longer than the data, and
    // the bytes after the data are zero.
    static Engine::Result<std::vector<uint8_t>> Object2Bytes(const Engine::Record& obj);
    // The same with the buffer's first capacity set to size bytes.
    static Engine::Result<std::vector<uint8_t>> Object2Bytes(const Engine::Record& obj, int32_t size);

    // The graph stored at the start of buff; bytes after its end are ignored.
    static Engine::Result<std::shared_ptr<Engine::Record>> Bytes2Object(std::span<const uint8_t> buff,
                                                                        const Engine::ClassRegistry& classes);
};

}  // namespace Zeph
