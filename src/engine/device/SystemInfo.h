#pragma once
// What the machine says about itself, for choosing quality levels. Read afresh on every call: callers
// ask rarely, and a value kept would be one more piece of global state.

#include <filesystem>

namespace Engine::SystemInfo {

inline constexpr const char* kMemInfo = "/proc/meminfo";

// Physical memory in MB, from the kernel's "MemTotal" line; 0, with a warning, when the report cannot be
// read or holds no such line.
int SystemMemorySize(const std::filesystem::path& memInfo = kMemInfo);

// Graphics memory in MB. No driver answers this portably, and integrated graphics share the system
// memory anyway, so it is 0: a total of system plus graphics memory is then the system memory.
inline int GraphicsMemorySize() {
    return 0;
}

}  // namespace Engine::SystemInfo
