/*
 * Builds two yes-or-no dialogs for the start menu from one shared helper and stores them in the
 * menu object's fields. Each button is bound to a method of that menu object, so the dialogs hold
 * no logic of their own. The menu shows a dialog by activating its stored root.
 */
#include "content/QuestionsScreen.h"

#include <string>

#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/FocusFirst.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

GameObject* question(Engine& engine, Transform& parent, const std::string& name, const std::string& heading,
                     const std::string& body, const std::string& yes, const glm::vec4& yesColor, Kit::Action onYes,
                     const std::string& no, Kit::Action onNo) {
    GameObject* dim = Kit::fullScreen(engine, name, parent, Kit::kDim);
    GameObject* box = UiFactory::panel(engine, "Box", dim->transform(), {0.5f, 0.5f}, {0, 0}, {1100, 560}, Kit::kBoxBack);
    Transform& b = box->transform();
    UiFactory::label(engine, "Heading", b, {0.5f, 1}, {0, -80}, {1000, 100}, heading, 60, UiFactory::kTextGold);
    UiFactory::label(engine, "Body", b, {0.5f, 0.5f}, {0, 20}, {960, 240}, body, 36);
    // The buttons mirror each other about the box's centre: 380 wide at x -230 and 230, they cover
    // -420 to -40 and 40 to 420, leaving a gap of 80.
    Kit::onClick(UiFactory::button(engine, "BtnYes", b, {0.5f, 0}, {-230, 100}, {380, 120}, yes, yesColor, 44),
                 std::move(onYes));
    Button* safe = Kit::onClick(
        UiFactory::button(engine, "BtnNo", b, {0.5f, 0}, {230, 100}, {380, 120}, no, UiFactory::kButtonDark, 44),
        std::move(onNo));
    safe->gameObject().addComponent<FocusFirst>();  // the keys start on the answer that changes nothing
    // The dim layer is the parent of the box, so switching this one object shows or hides the
    // whole question.
    dim->setActive(false);
    return dim;
}

} // namespace

// The order of arguments matters: the yes action comes with its colour, while the no button has a
// fixed dark look and receives the starting focus.
void QuestionsScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    game.confirmReset = question(
        engine, canvas, "ConfirmReset", "RESET ALL PROGRESS?",
        "Every level's stars and unlocks, every tank and skill upgrade and piece, and all your coins and cards "
        "are lost. This cannot be undone.",
        "RESET", Kit::kDanger, Kit::run(game, &StartSceneGame::ConfirmResetProgress), "CANCEL",
        Kit::run(game, &StartSceneGame::CancelResetProgress));
    game.confirmQuit = question(engine, canvas, "ConfirmQuit", "QUIT TANK ARENA?", "Your progress is saved.", "QUIT",
                                Kit::kDanger, Kit::run(game, &StartSceneGame::ConfirmQuit), "STAY",
                                Kit::run(game, &StartSceneGame::CancelQuit));
}

} // namespace ta
