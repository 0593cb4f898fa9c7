#pragma once
// One shader program per look, each with and without a clip, compiled from one source: a fragment pays
// for its own look only, and only a clipped panel's fragments pay for the clip. A plain quad costs one
// texture fetch times its colour.

#include <array>
#include <memory>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/core/Result.h"

namespace Engine {

enum class DrawPrograms {
    ByLook,
    // Every quad as its bare texture, whatever its look, colour and clip: the least a frame's quads
    // can cost to draw, for measuring the looks against.
    TextureOnly,
};

class QuadPrograms {
public:
    // Texture unit of the quad's texture, and of the Multiply look's.
    static constexpr int kTextureUnit = 0;
    static constexpr int kLookTextureUnit = 1;

    struct Program {
        std::unique_ptr<GlProgram> gl;
        GLint scaleOffset, clip, soft, amount, lookColor, shift, alpha, cell;
    };

    static Result<QuadPrograms> Build(DrawPrograms kind);

    const Program& For(QuadLook look, bool clipped) const {
        return programs_[static_cast<size_t>(look) * 2 + (clipped ? 1 : 0)];
    }

private:
    QuadPrograms() = default;
    std::array<Program, kQuadLooks * 2> programs_;
};

}  // namespace Engine
