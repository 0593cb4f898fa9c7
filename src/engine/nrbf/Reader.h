#pragma once
// Reads an object graph from the binary object-graph format straight into reflected records.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"

namespace Engine::Nrbf {

struct ReadOptions {
    // The classes a stream may build; every other class name is a format error.
    const ClassRegistry* registry = nullptr;
    // The table binder: a game class is found by its name alone, whatever library the stream names; when
    // the name alone finds nothing, library and name together are tried.
    bool bindByNameOnly = false;
    // Values written inside other values (structures in structures, arrays in arrays) nest at most this
    // deep.
    uint32_t maxDepth = 256;
    // Array slots that null runs may cover beyond one slot per remaining stream byte, over the whole read.
    uint64_t maxSparseSlots = uint64_t{1} << 22;
    // A stream whose root is null reads as a null record instead of failing.
    bool acceptNullRoot = false;
};

// The root must be a record (or null, when the options accept that).
Result<std::shared_ptr<Record>> ReadObject(std::span<const uint8_t> bytes, const ReadOptions& options);

// The root must be a record of class T (or derived from it).
template <class T>
Result<std::shared_ptr<T>> ReadObjectAs(std::span<const uint8_t> bytes, const ReadOptions& options) {
    auto root = ReadObject(bytes, options);
    if (!root) return Error{root.error()};
    auto typed = std::dynamic_pointer_cast<T>(*root);
    if (!typed)
        return Error{"the stream holds a " + (*root)->GetClassInfo().Name() + ", not a " +
                     T::StaticClass().Name()};
    return typed;
}

// The root must be an object array. Elements that are not records (null, strings, boxed primitives,
// arrays) become null slots.
Result<std::vector<std::shared_ptr<Record>>> ReadObjectArray(std::span<const uint8_t> bytes,
                                                             const ReadOptions& options);

}  // namespace Engine::Nrbf
