#pragma once
// The value names of an enumeration as a table, for NameOf: a value without a row reads as its number.

#include <cstdint>
#include <span>
#include <string>

namespace Zeph {

struct Named {
    int32_t value;
    const char* name;
};

template <class E>
std::string NameIn(E value, std::span<const Named> names) {
    const auto number = static_cast<int32_t>(value);
    for (const Named& n : names)
        if (n.value == number) return n.name;
    return std::to_string(number);
}

}  // namespace Zeph
