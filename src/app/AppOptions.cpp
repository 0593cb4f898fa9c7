#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace App {

namespace {
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(std::string(text), &used));
            return used == text.size();
        } catch (...) {
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}
}  // namespace

Engine::Result<AppOptions> ParseOptions(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--data") {
            if (!value(v)) return Engine::Error{"--data needs a folder"};
            o.dataPath = v;
        } else if (arg == "--persistent") {
            if (!value(v)) return Engine::Error{"--persistent needs a folder"};
            o.persistentPath = v;
        } else if (arg == "--frames") {
            uint64_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return Engine::Error{"--frames needs a whole number"};
            o.frameLimit = n;
        } else if (arg == "--frame-time") {
            float t = 0;
            if (!value(v) || !ParseNumber(v, t) || !(t > 0) || !std::isfinite(t))
                return Engine::Error{"--frame-time needs seconds above 0"};
            o.frameTime = t;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return Engine::Error{"--screenshot needs a file"};
            o.screenshotPath = v;
        } else {
            return Engine::Error{"unknown option " + std::string(arg)};
        }
    }
    return o;
}

const char* Usage() {
    return "usage: zeph-game [--headless] [--data DIR] [--persistent DIR] [--frames N] [--frame-time "
           "SECONDS] [--screenshot FILE]\n"
           "  --headless         run without a window (the default when no display is available)\n"
           "  --data DIR         folder that holds the packaged assets/ folder\n"
           "  --persistent DIR   folder for saves, logs and preferences\n"
           "  --frames N         stop after N frames\n"
           "  --frame-time S     length of a headless frame (default 1/60 s)\n"
           "  --screenshot FILE  in a window, save the last frame shown as a PNG picture\n";
}

}  // namespace App
