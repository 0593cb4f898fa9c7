#pragma once
// Runtime options for tests: the log stream is not echoed to standard error.

#include "engine/runtime/Runtime.h"

namespace EngineTest {

inline Engine::RuntimeOptions Quiet() {
    Engine::RuntimeOptions options;
    options.echoLog = false;
    return options;
}

}  // namespace EngineTest
