#pragma once
// A copy of the frame drawn so far, for a filter that reads the frame while it draws over it. The
// texture is made again only when the frame's size changes.

#include <epoxy/gl.h>

#include "engine/runtime/Platform.h"

namespace Engine {

class FrameCopy {
public:
    FrameCopy() = default;
    ~FrameCopy();
    FrameCopy(const FrameCopy&) = delete;
    FrameCopy& operator=(const FrameCopy&) = delete;

    // The texture holding the frame's pixels now, rows from the bottom as the frame has them.
    GLuint Take(Resolution pixels);

private:
    GLuint id_ = 0;
    Resolution size_;
};

}  // namespace Engine
