#pragma once
// Keys played on chosen frames of a whole run, from a small text file: one step a line, "FRAME ACTION KEY"
// with frames counted from 1, the actions "down", "up" and "press" (down on its frame, up on the next)
// and the key names of KeyCode; "#" starts a comment. Mouse buttons are not keys here.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/input/KeyCode.h"

namespace Engine {

struct KeyStep {
    uint64_t frame = 0;
    bool down = false;
    KeyCode key = KeyCode::None;
    bool operator==(const KeyStep&) const = default;
};

class KeyScript {
public:
    // Bounds that no hand-written script comes near: only a damaged or hostile file reaches them.
    static constexpr size_t kMaxBytes = size_t{1} << 20;
    static constexpr size_t kMaxSteps = 100000;
    static constexpr uint64_t kMaxFrame = uint64_t{1} << 40;

    KeyScript() = default;
    // Refuses the whole text at its first bad line, naming the line.
    static Result<KeyScript> Parse(std::string_view text);
    static Result<KeyScript> Load(const std::filesystem::path& file);

    // The steps of `frame` in the script's order, a press's release counting as written on its press's line.
    std::span<const KeyStep> At(uint64_t frame) const;
    const std::vector<KeyStep>& Steps() const { return steps_; }

private:
    std::vector<KeyStep> steps_;  // by frame
};

}  // namespace Engine
