/*
 * Walks the libraries loaded in the process and pins those that match by directory or by the start
 * of their file name.
 */
#include "engine/backend/sdl/DriverModules.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string_view>

namespace Engine {

void KeepDriverModulesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            static constexpr std::string_view kLibraries[] = {"libGL", "libEGL", "libglapi", "libgallium",
                                                              "libudev"};
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
            const std::string_view name = path.substr(path.rfind('/') + 1);
            // RTLD_NOLOAD only finds what is already loaded; RTLD_NODELETE then keeps it mapped.
            if (path.find("/dri/") != std::string_view::npos ||
                std::ranges::any_of(kLibraries, [name](std::string_view lib) { return name.starts_with(lib); }))
                ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace Engine
