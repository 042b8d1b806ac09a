// How a surface looks: a name (for lookups and logs), a colour with alpha, an optional sprite
// name used as texture. A plain value: renderers hold their own copy.
#pragma once
#include <string>

#include <glm/glm.hpp>

namespace ta {

class Material {
public:
    Material() = default;
    explicit Material(std::string name, const glm::vec4& color = glm::vec4(1.0f))
        : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& rgba) { color_ = rgba; }
    float alpha() const { return color_.w; }
    void setAlpha(float alpha);
    // Drawn blended (after the opaque surfaces) when alpha is below 1.
    bool transparent() const { return color_.w < 1.0f; }
    // Name of a sprite in the sprite registry to use as texture; empty for a flat colour.
    const std::string& textureName() const { return texture_; }
    void setTextureName(std::string name) { texture_ = std::move(name); }
    // Light from the directional light is ignored when unlit (glows, markers).
    bool unlit() const { return unlit_; }
    void setUnlit(bool on) { unlit_ = on; }

    bool operator==(const Material&) const = default;

private:
    std::string name_ = "Default";
    glm::vec4 color_{1.0f};
    std::string texture_;
    bool unlit_ = false;
};

} // namespace ta
