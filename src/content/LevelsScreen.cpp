#include "content/LevelsScreen.h"

#include <string>

#include "content/LevelTable.h"
#include "content/MenuPictures.h"
#include "content/MenuScreenKit.h"
#include "content/SkillIcons.h"
#include "content/UiFactory.h"
#include "menu/InfiniteScrollSnap.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

// One page per map, ten buttons a page, five a row.
constexpr glm::vec2 kPageSize{1500, 640};
constexpr int kLevelColumns = 5;
constexpr glm::vec2 kLevelButtonSize{220, 250};
constexpr glm::vec2 kLevelButtonSpacing{45, 50};
constexpr glm::vec2 kStarSize{56, 56};

// One map's page: ten level buttons in two rows.
Prefab levelPage() {
    return Prefab("GridLevels", [](GameObject& root) {
        rectTransformOf(root).setSize(kPageSize);
        auto* grid = root.addComponent<GridLayoutGroup>();
        grid->setCellSize(kLevelButtonSize);
        grid->setSpacing(kLevelButtonSpacing);
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(kLevelColumns);
        grid->setChildAlignment(TextAnchor::MiddleCenter);
    });
}

// A level button: "bg", "txtNum", "bgLock" and the three star slots of "grStar" (in each slot
// child 0 is the empty star, child 1 the earned one).
Prefab levelButton(SpritePtr emptyStar, SpritePtr earnedStar, SpritePtr lock) {
    return Prefab("BtnLevel", [=](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize(kLevelButtonSize);
        root.addComponent<Image>()->setColor({0.02f, 0.02f, 0.04f, 0.9f});
        root.addComponent<Button>();
        Transform& r = root.transform();
        GameObject* bg = UiFactory::panel(engine, "bg", r, {0.5f, 0.5f}, {0, 0}, kLevelButtonSize - glm::vec2(12),
                                          glm::vec4(1));
        bg->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::label(engine, "txtNum", r, {0.5f, 0.5f}, {0, 25}, {200, 120}, "1", 80);
        GameObject* stars = engine.createObject("grStar", &r);
        rectTransformOf(*stars).setAnchors({0.5f, 0}, {0.5f, 0});
        rectTransformOf(*stars).setSize({kStarSize.x * 3, kStarSize.y});
        rectTransformOf(*stars).setAnchoredPosition({0, 45});
        for (int k = 0; k < 3; ++k) {
            GameObject* slot = engine.createObject("Star" + std::to_string(k), &stars->transform());
            rectTransformOf(*slot).setSize(kStarSize);
            rectTransformOf(*slot).setAnchoredPosition({(static_cast<float>(k) - 1) * kStarSize.x, 0});
            for (const SpritePtr& look : {emptyStar, earnedStar}) {
                GameObject* star = engine.createObject(look == emptyStar ? "Empty" : "Earned", &slot->transform());
                rectTransformOf(*star).setSize(kStarSize);
                Image* image = star->addComponent<Image>();
                image->setSprite(look);
                image->setRaycastTarget(false);
            }
        }
        GameObject* cover = UiFactory::panel(engine, "bgLock", r, {0.5f, 0.5f}, {0, 0}, kLevelButtonSize, {0, 0, 0, 0.6f});
        cover->getComponent<Image>()->setRaycastTarget(false);
        // In the corner, so that the level's number still reads through the cover.
        GameObject* icon = UiFactory::panel(engine, "Lock", cover->transform(), {1, 1}, {-42, -42}, {64, 64}, glm::vec4(1));
        icon->getComponent<Image>()->setSprite(lock);
        icon->getComponent<Image>()->setRaycastTarget(false);
    });
}

// Swipes turn the pages through the grid's own page steps, so the pages stop at 1 and 7 and rest
// where the arrows put them; the view only follows the finger and glides toward the page.
void swipePages(GameObject& viewport, RectTransform& content, StartSceneGame& game) {
    auto* scroll = viewport.addComponent<ScrollRect>();
    scroll->setContent(&content);
    scroll->setVertical(false);
    // The grid's page places reach a little past the strip's end.
    scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->setInertia(false);
    auto* pager = viewport.addComponent<InfiniteScrollSnap>();
    const Ref<StartSceneGame> menu(&game);
    pager->shownPage = [menu] { return menu ? menu->numPage - 1 : 0; };
    pager->OnCompleteEvent.addListener([menu](int page) {
        for (int turns = 0; menu && menu->numPage - 1 < page && turns < LevelTable::kMaps; ++turns) menu->clickNextLevel();
        for (int turns = 0; menu && menu->numPage - 1 > page && turns < LevelTable::kMaps; ++turns) menu->clickPreLevel();
        // The glide ends near the page; the grid's own place for it is exact.
        if (menu) menu->updatePositionLevel();
    });
}

// The strip of pages behind a page-sized mask; the grid moves it to show a page.
GameObject* pageStrip(Engine& engine, Transform& screen, StartSceneGame& game) {
    GameObject* viewport = engine.createObject("Viewport", &screen);
    // Catches drags that begin between the buttons.
    viewport->addComponent<Image>()->setColor(Kit::kClear);
    RectTransform& view = rectTransformOf(*viewport);
    view.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.setPivot({0, 0.5f});
    view.setSize(kPageSize);
    view.setAnchoredPosition({-kPageSize.x / 2, -40});
    viewport->addComponent<RectMask>();
    GameObject* content = engine.createObject("ContentLevels", &viewport->transform());
    RectTransform& c = rectTransformOf(*content);
    c.setAnchors({0, 0.5f}, {0, 0.5f});
    c.setPivot({0, 0.5f});
    c.setSize({kPageSize.x * LevelTable::kMaps, kPageSize.y});
    c.setAnchoredPosition({0, 0});
    auto* pages = content->addComponent<GridLayoutGroup>();
    pages->setCellSize(kPageSize);
    pages->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    swipePages(*viewport, c, game);
    return content;
}

} // namespace

GameObject* LevelsScreen::build(Engine& engine, Transform& campaign, StartSceneGame& game) {
    GameObject* screen = Kit::fullScreen(engine, "screenLevel", campaign, Kit::kClear, Kit::awayOf(MenuScreen::Levels));
    Transform& s = screen->transform();
    // Child 0: the map's backdrop.
    GameObject* backdrop = Kit::fullScreen(engine, "Background", s, glm::vec4(1));
    backdrop->getComponent<Image>()->setRaycastTarget(false);
    Kit::title(engine, s, "tittle", "");
    Kit::backButton(engine, s, Kit::run(game, &StartSceneGame::BackToSelectMaps));
    game.contentLevels = pageStrip(engine, s, game);
    Kit::onClick(UiFactory::button(engine, "BtnPrePage", s, {0, 0.5f}, {110, -40}, {110, 200}, "<", UiFactory::kButtonDark, 72),
                 Kit::run(game, &StartSceneGame::clickPreLevel));
    Kit::onClick(UiFactory::button(engine, "BtnNextPage", s, {1, 0.5f}, {-110, -40}, {110, 200}, ">", UiFactory::kButtonDark,
                                   72),
                 Kit::run(game, &StartSceneGame::clickNextLevel));
    screen->setActive(false);
    return screen;
}

void LevelsScreen::gridParts(Engine& engine, StartSceneGame& game) {
    game.prefabGridLevels = levelPage();
    game.prefabBtnLevel = levelButton(MenuPictures::star(engine, false), MenuPictures::star(engine, true),
                                      SkillIcons::lock(engine));
    game.bgTypeLevels = MenuPictures::mapBackdrops(engine);
    game.imgTypeLevels = MenuPictures::levelTiles(engine);
}

} // namespace ta
