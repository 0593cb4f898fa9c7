#pragma once
// Where a pool parents its copies: the pool root itself, or a folder object under it named after the
// value.

#include <cstdint>
#include <string>

namespace Zeph {

enum class ECacheFolder : int32_t {
    None = 0,
    UI夹 = 1,
    物理夹 = 2,
    角色 = 3,
};
std::string NameOf(ECacheFolder folder);

}  // namespace Zeph
