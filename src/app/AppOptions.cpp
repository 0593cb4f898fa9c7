/*
 * Turns the command line into an AppOptions, or into an Error about the first argument it cannot
 * accept. One pass goes over the arguments; an option that takes a value pulls in the next
 * argument and checks it on the spot. No path is opened or looked up here, so whether a file
 * exists is left to the caller. A repeated option replaces the earlier value, except
 * --screenshot-at, which adds to a list.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace App {

namespace {
// True only when the whole text is a number: 12x fails in both branches. The floating branch takes
// what std::stod takes, including inf, nan and leading spaces, and turns its exceptions for empty
// or out-of-range text into false. The integer branch takes no spaces or plus sign, and no minus
// for an unsigned type. A false result can still have changed out.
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
// "FRAME:FILE", the frame a whole number from 1.
std::optional<FrameShot> ParseFrameShot(std::string_view text) {
    // The first colon splits, so the file name may hold more of them: 120:a:b.png is frame 120 and
    // file a:b.png. A text such as :a.png fails in ParseNumber, which then gets an empty text.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size()) return std::nullopt;
    FrameShot shot;
    if (!ParseNumber(text.substr(0, colon), shot.frame) || shot.frame == 0) return std::nullopt;
    shot.path = text.substr(colon + 1);
    return shot;
}

}  // namespace

Engine::Result<AppOptions> ParseOptions(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as it stands, even one that starts with dashes, and moves i past
        // it so that the loop does not read it as an option. It fails when none is left.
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
        } else if (arg == "--setup") {
            // An empty path in AppOptions means the option was not given, so an empty value is
            // refused here instead of being silently ignored.
            if (!value(v) || v.empty()) return Engine::Error{"--setup needs a file"};
            o.setupPath = v;
        } else if (arg == "--frames") {
            uint64_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return Engine::Error{"--frames needs a whole number"};
            o.frameLimit = n;
        } else if (arg == "--frame-time") {
            float t = 0;
            // Written as !(t > 0) because nan compares false and is so refused along with 0 and
            // negatives; isfinite refuses inf.
            if (!value(v) || !ParseNumber(v, t) || !(t > 0) || !std::isfinite(t))
                return Engine::Error{"--frame-time needs seconds above 0"};
            o.frameTime = t;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return Engine::Error{"--screenshot needs a file"};
            o.screenshotPath = v;
        } else if (arg == "--screenshot-at") {
            std::optional<FrameShot> shot;
            if (!value(v) || !(shot = ParseFrameShot(v)))
                return Engine::Error{"--screenshot-at needs FRAME:FILE with a frame from 1"};
            o.frameShots.push_back(std::move(*shot));
        } else if (arg == "--keys") {
            if (!value(v) || v.empty()) return Engine::Error{"--keys needs a file"};
            o.keysPath = v;
        } else {
            return Engine::Error{"unknown option " + std::string(arg)};
        }
    }
    return o;
}

// A string literal, so the caller frees nothing. Its list is written by hand and has to follow the
// branches of ParseOptions.
const char* Usage() {
    return "usage: zeph-game [--headless] [--data DIR] [--persistent DIR] [--setup FILE] [--frames N] "
           "[--frame-time SECONDS] [--screenshot FILE] [--keys FILE] [--screenshot-at FRAME:FILE]...\n"
           "  --headless                 run without a window (the default when no display is available)\n"
           "  --data DIR                 folder that holds the packaged assets/ folder\n"
           "  --persistent DIR           folder for saves, logs and preferences\n"
           "  --setup FILE               read the setup (config.gdata) from FILE instead of the package:\n"
           "                             another update server, its certificates, the update's limits\n"
           "  --frames N                 stop after N frames\n"
           "  --frame-time S             length of a frame (default 1/60 s): of every headless frame,\n"
           "                             and of windowed ones in a run with --keys or --screenshot-at,\n"
           "                             which then wait for their loading as headless frames do\n"
           "  --screenshot FILE          in a window, save the last frame shown as a PNG picture\n"
           "  --keys FILE                play a key script: lines of \"FRAME down|up|press KEY\", frames\n"
           "                             counted from 1, keys by their engine names (Return, A, Escape), #\n"
           "                             comments\n"
           "  --screenshot-at FRAME:FILE in a window, save that frame as a PNG picture (repeatable); a\n"
           "                             headless run has no pictures and refuses it\n";
}

}  // namespace App
