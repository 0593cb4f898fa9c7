#pragma once
// Appends the little-endian values and length-prefixed strings of the stored format.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

class ByteWriter {
public:
    std::vector<uint8_t>& Bytes() { return bytes_; }

    void U8(uint8_t v) { bytes_.push_back(v); }
    template <class T>
    void Put(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, &v, sizeof(T));
    }
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
    }
    void String(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        Raw(s.data(), s.size());
    }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace Engine::Nrbf
