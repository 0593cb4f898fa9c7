#pragma once
// The names of the start-up states; each value is its own name.

namespace Zeph {

class ZephGameStateNames {
public:
    static constexpr const char* Game = "Game";
    static constexpr const char* Init = "Init";
    static constexpr const char* Init_UpdateRes = "Init_UpdateRes";
    static constexpr const char* Init_Load = "Init_Load";
    static constexpr const char* Login = "Login";
    static constexpr const char* Start = "Start";
};

}  // namespace Zeph
