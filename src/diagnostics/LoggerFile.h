#pragma once
// The category argument of KSLog's calls. Accepted for the callers' sake; the console does not use it.

namespace Kestrel {

enum LoggerFile : int {
    LF_DEFAULT = 0,
    LF_GUI = 1,
    LF_ANIMATION = 2,
    LF_ENTITY = 3,
    LF_EFFECT = 4,
    LF_RES = 5,
    LF_Count = 6,
};

}  // namespace Kestrel
