// Small builders for the game's screens: panels, labels and buttons with the game's look.
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/TextAnchor.h"

namespace ta {

class Button;
class Engine;
class GameObject;
class Text;
class Transform;

class UiFactory {
public:
    // Colours of the game's screens.
    static constexpr glm::vec4 kPanel{0.08f, 0.10f, 0.16f, 0.85f};
    static constexpr glm::vec4 kButton{0.95f, 0.62f, 0.12f, 1.0f};
    static constexpr glm::vec4 kButtonDark{0.22f, 0.28f, 0.40f, 1.0f};
    static constexpr glm::vec4 kTextLight{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kTextGold{1.0f, 0.84f, 0.25f, 1.0f};

    // A screen-space canvas over the whole screen. It expands rather than crops: the whole
    // 1920 x 1080 layout fits any window, a portrait one included, and corner controls follow the
    // screen's corners.
    static GameObject* canvas(Engine& engine, const std::string& name, Transform* parent, int sortOrder = 0);
    // The same, laid out on a square reference of `side` units on a portrait screen: what it holds
    // grows with the screen's width there instead of shrinking to fit a landscape layout's width,
    // so it must fit `side` units across.
    static GameObject* portraitCanvas(Engine& engine, const std::string& name, Transform* parent, int sortOrder,
                                      float side);
    // Moves an element to `portraitOffset` while the screen is taller than wide, and back to the
    // place it was built at when the window turns again.
    static void reflowInPortrait(GameObject& element, const glm::vec2& portraitOffset);
    // A canvas of corner controls over the battle, on a portrait screen 1080 units across.
    static constexpr float kHudPortraitSide = 1080;
    static GameObject* hudCanvas(Engine& engine, const std::string& name, Transform* parent, int sortOrder = 0);
    // A rectangle anchored at `anchor` (fractions of the parent) with its centre offset by `offset`.
    static GameObject* panel(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                             const glm::vec2& offset, const glm::vec2& size, const glm::vec4& color);
    // A panel stretched over the whole parent.
    static GameObject* fullPanel(Engine& engine, const std::string& name, Transform& parent, const glm::vec4& color);
    static Text* label(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                       const glm::vec2& offset, const glm::vec2& size, const std::string& text, int fontSize,
                       const glm::vec4& color = kTextLight, TextAnchor align = TextAnchor::MiddleCenter);
    static Button* button(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                          const glm::vec2& offset, const glm::vec2& size, const std::string& caption,
                          const glm::vec4& color = kButton, int fontSize = 36);
};

} // namespace ta
