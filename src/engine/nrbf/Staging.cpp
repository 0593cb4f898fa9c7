/*
 * Keeps the entries of a dictionary or hash set in one aligned block until they can go into the
 * container. The constructor empties the container and constructs the entries, the reader fills
 * them through Entry, and Finish inserts them in order. The block does not grow or move, so an
 * entry's address holds until the destructor runs.
 */
#include "engine/nrbf/Staging.h"

#include <algorithm>
#include <new>

namespace Engine::Nrbf {

namespace {
// Rounds n up to a multiple of a: 5 with alignment 4 gives (5 + 3) / 4 * 4 = 8, and 8 stays 8.
size_t AlignUp(size_t n, size_t a) {
    return (n + a - 1) / a * a;
}
}  // namespace

EntryLayout EntryLayoutOf(const TypeDesc& container) {
    EntryLayout l;
    if (container.Kind() == TypeKind::Dictionary) {
        const auto& d = static_cast<const DictionaryType&>(container);
        // A 4-byte key with an 8-byte value aligned to 8 puts the value at offset 8, with
        // alignment 8 and stride 16, so the next entry is aligned too.
        l.valueOffset = AlignUp(d.Key().Size(), d.Value().Align());
        l.align = std::max(d.Key().Align(), d.Value().Align());
        l.stride = AlignUp(l.valueOffset + d.Value().Size(), l.align);
    } else {
        const TypeDesc& e = static_cast<const SequenceType&>(container).Element();
        l.align = e.Align();
        l.stride = AlignUp(e.Size(), l.align);
    }
    return l;
}

Staging::Staging(void* container, const TypeDesc& desc, size_t count)
    : container_(container), desc_(desc), count_(count), layout_(EntryLayoutOf(desc)) {
    if (desc_.Kind() == TypeKind::Dictionary)
        static_cast<const DictionaryType&>(desc_).Clear(container_);
    else
        static_cast<const SequenceType&>(desc_).Clear(container_);
    // Without entries buffer_ stays null, which the destructor takes as nothing to destroy.
    if (count_ == 0) return;
    buffer_ =
        static_cast<std::byte*>(::operator new(count_* layout_.stride, std::align_val_t(layout_.align)));
    for (size_t i = 0; i < count_; ++i) {
        KeyDesc().Construct(Entry(i));
        if (const TypeDesc* v = ValueDesc())
            v->Construct(static_cast<std::byte*>(Entry(i)) + layout_.valueOffset);
    }
}

Staging::~Staging() {
    if (!buffer_) return;
    for (size_t i = 0; i < count_; ++i) {
        KeyDesc().Destroy(Entry(i));
        if (const TypeDesc* v = ValueDesc())
            v->Destroy(static_cast<std::byte*>(Entry(i)) + layout_.valueOffset);
    }
    ::operator delete(buffer_, std::align_val_t(layout_.align));
}

const TypeDesc& Staging::KeyDesc() const {
    if (desc_.Kind() == TypeKind::Dictionary) return static_cast<const DictionaryType&>(desc_).Key();
    return static_cast<const SequenceType&>(desc_).Element();
}

const TypeDesc* Staging::ValueDesc() const {
    if (desc_.Kind() == TypeKind::Dictionary) return &static_cast<const DictionaryType&>(desc_).Value();
    return nullptr;
}

Status Staging::Finish() {
    for (size_t i = 0; i < count_; ++i) {
        if (desc_.Kind() == TypeKind::Dictionary) {
            const auto& d = static_cast<const DictionaryType&>(desc_);
            void* slot = d.Insert(container_, Entry(i));
            // Entries inserted before the repeated key stay in the container.
            if (!slot) return Error{"a dictionary holds the same key twice"};
            d.Value().Move(slot, static_cast<std::byte*>(Entry(i)) + layout_.valueOffset);
        } else if (!static_cast<const SequenceType&>(desc_).Insert(container_, Entry(i))) {
            return Error{"a hash set holds the same element twice"};
        }
    }
    return Ok();
}

}  // namespace Engine::Nrbf
