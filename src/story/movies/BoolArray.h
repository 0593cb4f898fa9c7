#pragma once
// A fixed-length array of flags held by reference, as arrays are in the stored format: copies of the
// holder share one array, so flags set through one copy show through the others. Stored as a plain
// array of booleans.

#include <cstddef>
#include <memory>

#include "engine/reflect/TypeDesc.h"

namespace Zeph {

class BoolArray {
public:
    // No array: what a stored null reads as.
    BoolArray() = default;
    explicit BoolArray(size_t length);

    size_t size() const { return length_; }
    // A flag past the end reads as false: stored arrays may be shorter than the records expect.
    bool operator[](size_t i) const { return i < length_ && items_[i]; }
    // Past the end nothing is set.
    void Set(size_t i, bool value);
    bool* data() { return items_.get(); }
    const bool* data() const { return items_.get(); }

private:
    std::shared_ptr<bool[]> items_;
    size_t length_ = 0;
};

}  // namespace Zeph

namespace Engine {

template <>
struct TypeDescFor<Zeph::BoolArray> {
    static const TypeDesc& Get();
};

}  // namespace Engine
