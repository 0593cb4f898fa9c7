#pragma once
// A bounds-checked little-endian cursor over a stream's bytes. Every read either succeeds whole or
// leaves the cursor where it was and answers false.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace Engine::Nrbf {

static_assert(std::endian::native == std::endian::little, "the stored format is little-endian");

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : data_(bytes.data()), size_(bytes.size()) {}

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    const uint8_t* Here() const { return data_ + pos_; }

    bool Skip(size_t n) {
        if (n > Remaining()) return false;
        pos_ += n;
        return true;
    }
    bool Peek(uint8_t& v) const {
        if (pos_ >= size_) return false;
        v = data_[pos_];
        return true;
    }
    template <class T>
    bool Read(T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (sizeof(T) > Remaining()) return false;
        std::memcpy(&v, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool Bytes(size_t n, const uint8_t*& p) {
        if (n > Remaining()) return false;
        p = data_ + pos_;
        pos_ += n;
        return true;
    }
    // A length-prefixed string: a 7-bit encoded length of at most five bytes, then that many bytes.
    bool String(std::string_view& s) {
        const size_t start = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b;
            if (shift > 28 || !Read(b)) {
                pos_ = start;
                return false;
            }
            if (shift == 28 && (b & 0xF0) != 0) {  // more than 31 bits: negative or oversized
                pos_ = start;
                return false;
            }
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        const uint8_t* p;
        if (!Bytes(length, p)) {
            pos_ = start;
            return false;
        }
        s = std::string_view(reinterpret_cast<const char*>(p), length);
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace Engine::Nrbf
