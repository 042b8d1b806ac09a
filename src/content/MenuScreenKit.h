// What the start menu's screen builders share: the menu's colours, a screen over the whole
// canvas with its title and back control, pictures, controls that run an operation of the menu's
// controller, the tank panel of the deathmatch and mission screens, and the statistic bars.
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "platform/ui/Sprite.h"

namespace ta {

class Button;
class Engine;
class GameObject;
class Image;
class LoadScenes;
class Slider;
class StartSceneGame;
class Text;
class Transform;
enum class MenuScreen;

class MenuScreenKit {
public:
    using Action = std::function<void()>;

    // The menu's colours (sizes are canvas units of the 1920 x 1080 reference).
    static constexpr glm::vec4 kScreenBack{0.06f, 0.08f, 0.13f, 0.94f};
    static constexpr glm::vec4 kBoxBack{0.10f, 0.13f, 0.20f, 0.98f};
    static constexpr glm::vec4 kDim{0, 0, 0, 0.65f};
    static constexpr glm::vec4 kClear{0, 0, 0, 0};
    static constexpr glm::vec4 kDanger{0.85f, 0.22f, 0.18f, 1};

    // A canvas of the start scene. Its rectangle exists before anything is laid out in it: made
    // later (by the canvas when it wakes), it would shift every element anchored off its centre by
    // half its default size.
    static GameObject* canvasOf(Engine& engine, const std::string& name, Transform& parent, int sortOrder = 0);

    static Button* onClick(Button* button, Action action);
    // An operation of the menu's controller, for a control to run.
    static Action run(StartSceneGame& game, void (StartSceneGame::*op)());

    static GameObject* fullScreen(Engine& engine, const std::string& name, Transform& parent, const glm::vec4& color,
                                  const glm::vec2& at = {0, 0});
    static Text* title(Engine& engine, Transform& screen, const std::string& name, const std::string& text);
    static Button* backButton(Engine& engine, Transform& screen, Action action);
    // A screen over the whole canvas waiting at `away`, with its title (a text named `titleName`)
    // and its back control.
    static GameObject* titledScreen(Engine& engine, Transform& parent, const std::string& name, const glm::vec4& color,
                                    const glm::vec2& away, const std::string& titleName, const std::string& heading,
                                    Action back);
    // Where a screen of the table waits until it is opened.
    static glm::vec2 awayOf(MenuScreen screen);
    static Image* picture(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                          const glm::vec2& offset, const glm::vec2& size, SpritePtr sprite);

    // Browsing arrows and the tank picture with its lock, as the two tank panels show them.
    struct TankPanel {
        Ref<Image> picture, lock;
        Ref<GameObject> next, pre;
    };
    static TankPanel tankPanel(Engine& engine, Transform& screen, const glm::vec2& anchor, StartSceneGame& game);
    // The tank panel's texts: the tank's name over its picture, and under the panel's PLAY the
    // hint a locked tank shows (filled by the tank browser).
    static void tankTexts(Engine& engine, Transform& screen, const glm::vec2& panelAnchor, const glm::vec2& playAnchor);
    static Button* playButton(Engine& engine, Transform& screen, const glm::vec2& anchor, LoadScenes& loader,
                              int sceneIndex);

    // Where a statistic bar's caption and bar stand on their row (x of their centres, sizes).
    struct StatBarLayout {
        float captionX;
        glm::vec2 captionSize;
        int fontSize;
        float barX;
        glm::vec2 barSize;
    };
    static constexpr glm::vec4 kBarBack{0.05f, 0.05f, 0.07f, 0.9f};
    // A read-only slider of whole numbers with its caption on the left, on the row at `y`.
    static Slider* statBar(Engine& engine, Transform& parent, const std::string& name, const std::string& caption,
                           float y, const StatBarLayout& layout);
};

} // namespace ta
