#pragma once
// World-space debug lines of one frame: drawn over the scene by the windowed backend, kept for tests
// headless, and forgotten once the frame is presented.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

class DebugLines {
public:
    void Line(const Vector3& from, const Vector3& to, const Color& color) { lines_.push_back({from, to, color}); }
    const std::vector<DebugLine>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<DebugLine> lines_;
};

}  // namespace Engine
