/*
 * Picks the folder for written data from the environment, falling back to the user's passwd entry,
 * and only builds the path without creating it.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

// Null for a variable that is unset, empty or relative, so callers treat all three alike.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

// A session started without HOME (services, some launchers) still has a passwd entry.
std::string PasswdHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fixed size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/')
        return {};
    return found->pw_dir;
}

}  // namespace

Result<std::string> Paths::DefaultPersistent() {
    if (const char* dataHome = AbsoluteEnv("XDG_DATA_HOME")) return std::string(dataHome) + "/zeph";
    std::string home;
    if (const char* env = AbsoluteEnv("HOME"))
        home = env;
    else
        home = PasswdHome();
    if (home.empty())
        return Error{"no persistent data folder: neither XDG_DATA_HOME nor HOME is an absolute path"};
    return home + "/.local/share/zeph";
}

}  // namespace Engine
