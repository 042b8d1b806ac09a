// The scene data both battle scenes share: the containers, the seven arenas' spawn groups, the
// battle HUD (centre message, fire button, back control, skill buttons), the skill choice panel
// and the pause, wired to the scene's battle controller.
#pragma once
#include <string>

#include <glm/glm.hpp>

namespace ta {

class ArenaBattle;
class BattleController;
class Button;
class Engine;
class GameObject;
class PlayerSkills;
class Transform;

class BattleSceneKit {
public:
    // "AssetsNT", "Maps", "TankPlayerNT" and "CompetitorNT" under the scene's root.
    static void containers(Engine& engine, Transform& root, ArenaBattle& controller);
    // Seven groups of four spawn points; each point's first child is the marker shown at the
    // player's spawn.
    static void spawnGroups(Engine& engine, Transform& root, ArenaBattle& controller);
    // The HUD canvas with the centre message, the fire button (its first child shows the
    // reload) and the three skill buttons, and the back control on a canvas above every panel.
    // Returns the HUD canvas.
    static GameObject* hud(Engine& engine, Transform& root, BattleController& controller, PlayerSkills& skills);
    // The skill choice panel (two pages of the twenty skills, owned ones first). Returns its canvas.
    static GameObject* skillChoice(Engine& engine, Transform& root);
    // A button that runs the controller's back control.
    static Button* backButton(Engine& engine, Transform& parent, const glm::vec2& anchor, const glm::vec2& offset,
                              const glm::vec2& size, const std::string& caption, const glm::vec4& color,
                              BattleController& controller);
    // The pause: the HUD's PAUSE control and the panel (resume, sound, leave after a question)
    // that stops the battle's time while it shows.
    static void pause(Engine& engine, Transform& root, BattleController& controller);
    // The canvas the green and red health popups are placed on, found by name.
    static void popupCanvas(Engine& engine);
};

} // namespace ta
