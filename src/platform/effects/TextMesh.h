// Text placed in the world (damage numbers over a tank): the string, its colour, a character size
// in world units per font pixel, a font size and where the text sits around the object.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/TextAnchor.h"

namespace ta {

class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& rgba) { color_ = rgba; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor) { anchor_ = anchor; }
    // Height of a line of text in world units (before the transform's scale).
    float lineHeight() const { return characterSize_ * static_cast<float>(fontSize_) * kWorldUnitsPerFontPixel; }

    void onEnable() override;
    void onDisable() override;

    static constexpr float kWorldUnitsPerFontPixel = 0.1f;

private:
    std::string text_;
    glm::vec4 color_{1.0f};
    float characterSize_ = 1.0f;
    int fontSize_ = 13;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
};

} // namespace ta
