#pragma once
// Static helpers used all over the game. This part: deep copies of record graphs and their stored bytes.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"

namespace Zeph {

class ZephHelper {
public:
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
