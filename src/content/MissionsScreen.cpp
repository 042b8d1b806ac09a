/*
 * Builds the campaign's mission screen and wires it to the menu's controller. The left side holds
 * a box with an empty grid for mission rows, the right side a tank panel above a PLAY button that
 * loads the campaign scene. The row template and the parts that change later are stored in the
 * controller's fields, while the back button and the arrows call the controller's methods. Level
 * numbers and names are starting texts at this point.
 */
#include "content/MissionsScreen.h"

#include "battle/LoadScenes.h"
#include "content/DeathmatchScreen.h"
#include "content/MenuPictures.h"
#include "content/MenuScreenKit.h"
#include "content/ResultLooks.h"
#include "content/UiFactory.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

constexpr glm::vec2 kMissionRowSize{820, 100};
// Only sizes the list's rectangle, 4 x 100 = 400 units high; nothing here stops a fifth row from
// being added.
constexpr int kMostRows = 4;

constexpr glm::vec2 kMarkSize{60, 60};

// One look of the mark: the star picture in a colour.
void markLook(Engine& engine, Transform& mark, const char* name, const glm::vec4& color) {
    GameObject* star = UiFactory::panel(engine, name, mark, {0.5f, 0.5f}, {0, 0}, kMarkSize, color);
    star->getComponent<Image>()->setSprite(ResultLooks::kStarSprite);
    star->getComponent<Image>()->setRaycastTarget(false);
}

// A mission row: its star mark as child 0 (an empty grey socket, child 0, until the mission has
// been achieved once; then the gold star, child 1), the row's text as child 1.
Prefab missionRow() {
    // The builder captures nothing and takes the engine from the root it is given, so it depends
    // on no local of this function.
    return Prefab("Mission", [](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize(kMissionRowSize);
        // The mark is created before the text because rows are read by child index: mark 0, text
        // 1.
        GameObject* mark = engine.createObject("Mark", &root.transform());
        RectTransform& markRect = rectTransformOf(*mark);
        markRect.setAnchors({0, 0.5f}, {0, 0.5f});
        markRect.setSize(kMarkSize);
        // With a centred pivot the 60 wide mark covers 15 to 75 from the row's left edge, and the
        // 740 wide text centred at 460 begins at 90.
        markRect.setAnchoredPosition({45, 0});
        markLook(engine, mark->transform(), "Empty", ResultLooks::kSocket);
        markLook(engine, mark->transform(), "Earned", ResultLooks::kStarGold);
        // Child 1 is the gold look because it was added second; swapping the two markLook calls
        // would hide the grey socket instead.
        mark->transform().child(1)->gameObject().setActive(false);
        UiFactory::label(engine, "Text", root.transform(), {0, 0.5f}, {460, 0}, {740, 90}, "", 40, UiFactory::kTextLight,
                         TextAnchor::MiddleLeft);
    });
}

GameObject* missionRows(Engine& engine, Transform& box) {
    GameObject* rows = engine.createObject("ContentMissions", &box);
    RectTransform& rt = rectTransformOf(*rows);
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setSize({kMissionRowSize.x, kMissionRowSize.y * kMostRows});
    // Lowered to clear the heading. In a box 560 high the heading's lower edge is 180 above the
    // middle, and the list's top is at 200 - 30 = 170; its bottom at -230 leaves 50 units to the
    // box's edge.
    rt.setAnchoredPosition({0, -30});
    auto* list = rows->addComponent<GridLayoutGroup>();
    list->setCellSize(kMissionRowSize);
    list->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // One column, so added rows stack downwards.
    list->setConstraintCount(1);
    return rows;
}

} // namespace

GameObject* MissionsScreen::build(Engine& engine, Transform& campaign, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = Kit::titledScreen(engine, campaign, "screenMission", Kit::kClear, Kit::awayOf(MenuScreen::Missions),
                                           "Tittle", "LEVEL 1", Kit::run(game, &StartSceneGame::BackToLevel));
    Transform& s = screen->transform();
    GameObject* box = UiFactory::panel(engine, "MissionBox", s, {0.3f, 0.5f}, {0, 0}, {900, 560}, UiFactory::kPanel);
    UiFactory::label(engine, "Heading", box->transform(), {0.5f, 1}, {0, -60}, {860, 80}, "MISSIONS", 48, UiFactory::kTextGold);
    game.contentMissions = missionRows(engine, box->transform());
    // Comes before the row template, so that the star sprite its marks ask for is registered by
    // the time a row is built.
    ResultLooks::registerSprites();
    game.prefabMission = missionRow();
    // The anchor {0.74, 0.56} is repeated for the level text, the swipe area and the tank's name,
    // and {0.74, 0.16} for PLAY and the locked hint. Each set has to move together, or the texts
    // part from what they describe.
    const Kit::TankPanel panel = Kit::tankPanel(engine, s, {0.74f, 0.56f}, game);
    game.imgTankMode2 = panel.picture;
    game.lockTankMode2 = panel.lock;
    game.nextMode2 = panel.next;
    game.preMode2 = panel.pre;
    UiFactory::label(engine, "txtLevelTank", s, {0.74f, 0.56f}, {0, -250}, {400, 60}, "Level 1", 40);
    game.playMode2 = Kit::playButton(engine, s, {0.74f, 0.16f}, loader, LoadScenes::kCampaignScene);
    DeathmatchScreen::tankSwipe(engine, s, {0.74f, 0.56f}, game);
    Kit::tankTexts(engine, s, {0.74f, 0.56f}, {0.74f, 0.16f});
    // Hidden last, once its parts are built and handed to the controller.
    screen->setActive(false);
    return screen;
}

} // namespace ta
