#pragma once
// What a renderer draws with: a shader by name, the colour it tints with, and the shader's named
// parameters. A parameter never set reads as zero, black or null, as an unset shader property does.
// A copy is a new material with the same shader and parameters.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine {

class RenderTexture;

class Material {
public:
    // The flat, unlit shader the UI draws with.
    static constexpr const char* kDefaultUIShader = "Engine/DefaultUI";

    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const { return Find(floats_, name, 0.0f); }
    void SetColor(std::string_view name, const Color& value) { colors_[std::string(name)] = value; }
    Color GetColor(std::string_view name) const { return Find(colors_, name, Color{0, 0, 0, 0}); }
    void SetVector(std::string_view name, const Vector4& value) { vectors_[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const { return Find(vectors_, name, Vector4::Zero()); }
    // A null texture is still a set property.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        textures_[std::string(name)] = std::move(value);
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Find(textures_, name, {}); }
    // A texture drawn by the drawing side, read by image effects' passes.
    void SetRenderTexture(std::string_view name, std::shared_ptr<RenderTexture> value) {
        renderTextures_[std::string(name)] = std::move(value);
    }
    std::shared_ptr<RenderTexture> GetRenderTexture(std::string_view name) const {
        return Find(renderTextures_, name, {});
    }
    // Whether the name was set, of any kind.
    bool HasProperty(std::string_view name) const {
        const std::string key(name);
        return floats_.contains(key) || colors_.contains(key) || vectors_.contains(key) ||
               textures_.contains(key) || renderTextures_.contains(key);
    }

    Color color = Color::White();
    std::string name;
    // The drawing order among materials (-1: its shader's own), and how it is kept (52: made at run
    // time, never saved).
    int renderQueue = -1;
    int hideFlags = 0;

private:
    template <class T>
    static T Find(const std::unordered_map<std::string, T>& map, std::string_view name, T fallback) {
        const auto it = map.find(std::string(name));
        return it == map.end() ? fallback : it->second;
    }

    std::string shader_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Color> colors_;
    std::unordered_map<std::string, Vector4> vectors_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_map<std::string, std::shared_ptr<RenderTexture>> renderTextures_;
};

}  // namespace Engine
