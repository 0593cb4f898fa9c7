/*
 * Collects output in one growing buffer. bytes_.size() is the room made so far and size_ the part
 * in use, so each write calls Ensure first, and Take cuts the buffer to size before handing it
 * over.
 */
#pragma once
// Appends the little-endian values and length-prefixed strings of the stored format.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

class ByteWriter {
public:
    // The bytes written; the writer is empty afterwards.
    std::vector<uint8_t> Take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

    void U8(uint8_t v) {
        Ensure(1);
        bytes_[size_++] = v;
    }
    template <class T>
    void Put(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Raw(&v, sizeof(T));
    }
    void Raw(const void* p, size_t n) {
        Ensure(n);
        std::memcpy(bytes_.data() + size_, p, n);
        size_ += n;
    }
    void String(std::string_view s) {
        // Seven bits go out per byte, lowest first: a length of 300 becomes AC 02.
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        Raw(s.data(), s.size());
    }

private:
    void Ensure(size_t n) {
        // Doubling keeps repeated small writes cheap.
        if (size_ + n > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, size_ + n + 4096));
    }

    std::vector<uint8_t> bytes_;
    size_t size_ = 0;
};

}  // namespace Engine::Nrbf
