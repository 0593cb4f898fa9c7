#pragma once
// The values of a panel's opening data: a value of another type, or one left out, reads as the type's
// default, as story data built by hand may do either.

#include <any>
#include <vector>

namespace Zeph {

template <class T>
T OpeningValue(const std::vector<std::any>& data, size_t index) {
    const T* value = index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
    return value ? *value : T{};
}

}  // namespace Zeph
