/*
 * Creates the shared flag array and teaches the record system to read and write it as a plain
 * sequence of booleans. A reader sizes the array through Resize and then fills it through At.
 */
#include "story/movies/BoolArray.h"

#include "engine/reflect/Types.h"

namespace Zeph {

// make_shared clears the elements, so every flag starts false.
BoolArray::BoolArray(size_t length) : items_(std::make_shared<bool[]>(length)), length_(length) {}

void BoolArray::Set(size_t i, bool value) {
    if (i < length_) items_[i] = value;
}

}  // namespace Zeph

namespace Engine {

namespace {

class BoolArrayDesc final : public TypedDesc<Zeph::BoolArray, SequenceType> {
public:
    BoolArrayDesc() : TypedDesc<Zeph::BoolArray, SequenceType>(TypeKind::Array) {}
    const TypeDesc& Element() const override { return TypeOf<bool>(); }
    size_t Count(const void* s) const override { return Of(s).size(); }
    // Swaps in an empty holder and leaves the old flags alone, so others sharing them keep theirs.
    void Clear(void* s) const override { Of(s) = Zeph::BoolArray(); }
    // A new array of that length, all false: a read never writes into an array another holder shares.
    void Resize(void* s, size_t count) const override { Of(s) = Zeph::BoolArray(count); }
    void* At(void* s, size_t i) const override { return Of(s).data() + i; }
    const void* At(const void* s, size_t i) const override { return Of(s).data() + i; }
    // Refused because the length is fixed: elements are written in place, not added.
    bool Insert(void*, void*) const override { return false; }
    void ForEach(const void* s, FunctionRef<void(const void*)> fn) const override {
        const Zeph::BoolArray& a = Of(s);
        for (size_t i = 0; i < a.size(); ++i) fn(a.data() + i);
    }
    // Capacity equals the length, as there is never spare room.
    int32_t Capacity(const void* s) const override { return static_cast<int32_t>(Count(s)); }
    int32_t Version(const void* s) const override { return static_cast<int32_t>(Count(s)); }
    // The address of the flags identifies the array: two holders giving the same one share it.
    // Null means no array.
    const void* Shared(const void* s) const override { return Of(s).data(); }

private:
    static Zeph::BoolArray& Of(void* s) { return *static_cast<Zeph::BoolArray*>(s); }
    static const Zeph::BoolArray& Of(const void* s) { return *static_cast<const Zeph::BoolArray*>(s); }
};

}  // namespace

const TypeDesc& TypeDescFor<Zeph::BoolArray>::Get() {
    static const BoolArrayDesc desc;
    return desc;
}

}  // namespace Engine
