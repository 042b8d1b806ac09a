// The scene data both battle scenes share: the containers, the seven arenas' spawn groups, the
// battle HUD (centre message, fire button, back control, skill buttons), the skill choice panel,
// the pause and the keys' focus over the panels, wired to the scene's battle controller.
#pragma once
#include <string>

#include <glm/glm.hpp>

namespace ta {

class ArenaBattle;
class BattleController;
class BattlePause;
class Button;
class Engine;
class GameObject;
class PlayerSkills;
class Transform;

class BattleSceneKit {
public:
    static constexpr const char* kBackName = "BtnBack";

    // "AssetsNT", "Maps", "TankPlayerNT" and "CompetitorNT" under the scene's root.
    static void containers(Engine& engine, Transform& root, ArenaBattle& controller);
    // Seven groups of four spawn points; each point's first child is the marker shown at the
    // player's spawn.
    static void spawnGroups(Engine& engine, Transform& root, ArenaBattle& controller);
    // The HUD canvas with the centre message, the fire button (its first child shows the
    // reload) and the three skill buttons, and the back control on a canvas under every panel.
    // Returns the HUD canvas.
    static GameObject* hud(Engine& engine, Transform& root, BattleController& controller, PlayerSkills& skills);
    // The skill choice panel (two pages of the twenty skills, owned ones first). Returns its canvas.
    static GameObject* skillChoice(Engine& engine, Transform& root);
    // A button that runs the controller's back control; on a result page, escape presses it.
    static Button* backButton(Engine& engine, Transform& parent, const glm::vec2& anchor, const glm::vec2& offset,
                              const glm::vec2& size, const std::string& caption, const glm::vec4& color,
                              BattleController& controller);
    // The pause: the HUD's PAUSE control and the panel (resume, sound, leave after a question)
    // that stops the battle's time while it shows, and the focus frame the keys move over the
    // skill choice, the pause and the result. After the HUD, the skill choice and the result.
    static BattlePause* pause(Engine& engine, Transform& root, BattleController& controller);
    // A panel that opens over the result: the keys reach its buttons, escape presses `exit`.
    static void overResult(BattlePause& pause, GameObject& page, Button& exit);
    // The canvas the green and red health popups are placed on, found by name.
    static void popupCanvas(Engine& engine);
};

} // namespace ta
