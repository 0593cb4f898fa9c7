#pragma once
// Entries of a dictionary or hash set as the reader fills them. Their values may still be waiting for
// objects later in the stream, so they sit at fixed addresses and move into the container only once the
// whole stream is read.

#include <cstddef>
#include <memory>

#include "engine/core/Result.h"
#include "engine/reflect/TypeDesc.h"

namespace Engine::Nrbf {

// Where key and value sit inside one entry (for a hash set only the key, the element, is used).
struct EntryLayout {
    size_t valueOffset = 0;
    size_t stride = 0;
    size_t align = 1;
};
EntryLayout EntryLayoutOf(const TypeDesc& container);

class Staging {
public:
    // container: a Dictionary or HashSet, emptied now and filled by Finish.
    Staging(void* container, const TypeDesc& desc, size_t count);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    void* Entry(size_t i) const { return buffer_ + i * layout_.stride; }
    // Inserts the entries in order; a repeated key or element is an error.
    Status Finish();

private:
    const TypeDesc& KeyDesc() const;
    const TypeDesc* ValueDesc() const;

    void* container_;
    const TypeDesc& desc_;
    size_t count_;
    EntryLayout layout_;
    std::byte* buffer_ = nullptr;
};

}  // namespace Engine::Nrbf
