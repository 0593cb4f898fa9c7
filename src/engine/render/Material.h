#pragma once
// What a renderer draws with: a shader by name and the colour it tints with.

#include <string>
#include <utility>

#include "engine/math/Color.h"

namespace Engine {

class Material {
public:
    // The flat, unlit shader the UI draws with.
    static constexpr const char* kDefaultUIShader = "Engine/DefaultUI";

    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }

    Color color = Color::White();

private:
    std::string shader_;
};

}  // namespace Engine
