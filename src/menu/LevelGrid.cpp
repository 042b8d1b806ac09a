/*
 * Builds the level buttons of the start menu, one page for each map, and moves between those
 * pages. It keeps no progress or page number of its own: both live in the menu object, which
 * build() refreshes from the progress file. Page numbers count from 1 while maps and levels count
 * from 0. The paging methods change the number and then call showPage(), which slides the content
 * to the position of that page.
 */
#include "menu/LevelGrid.h"

#include <algorithm>

#include "menu/MenuParts.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

// build() makes kMaps pages while paging stops at kPages, so a difference would leave pages out of
// reach or lead to empty ones.
static_assert(LevelGrid::kPages == StartSceneGame::kMaps);
constexpr int kLastPage = LevelGrid::kPages;

// An index without a sprite leaves the picture as it is.
void setSprite(Transform* t, const std::vector<SpritePtr>& sprites, int index) {
    if (!t || index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
    if (Image* image = t->gameObject().getComponent<Image>()) image->setSprite(sprites[static_cast<size_t>(index)]);
}

} // namespace

void LevelGrid::build() {
    StartSceneGame& m = menu_;
    // A failed read is no obstacle: the buttons are then filled from the record the menu already
    // holds.
    if (ProgressFile::current().read(m.game)) Log::debug("menu", "get data successful");
    if (!m.contentLevels) return;
    // Hidden at once so that the layout forgets them in this frame; gone at its end.
    m.engine().destroyChildren(m.contentLevels->transform(), /*hideNow=*/true);
    if (auto* grid = m.contentLevels->getComponent<GridLayoutGroup>()) grid->setConstraintCount(StartSceneGame::kMaps);
    for (int page = 0; page < StartSceneGame::kMaps; ++page) {
        GameObject* pageObject = m.engine().instantiate(m.prefabGridLevels, &m.contentLevels->transform());
        pageObject->transform().setLocalScale(glm::vec3(1.0f));
        for (int f = 0; f < StartSceneGame::kLevelsPerPage; ++f) {
            GameObject* button = m.engine().instantiate(m.prefabBtnLevel, &pageObject->transform());
            button->transform().setLocalScale(glm::vec3(1.0f));
            // Levels are numbered on through the pages, so the first button of page 1 is level
            // kLevelsPerPage, counted from 0.
            fillButton(*button, page * StartSceneGame::kLevelsPerPage + f, page);
        }
    }
    m.numPage = 1;
}

void LevelGrid::fillButton(GameObject& button, int level, int page) {
    Transform& b = button.transform();
    if (Transform* bg = b.find("bg")) setSprite(bg, menu_.imgTypeLevels, page);
    // The listener holds a Ref to the menu and checks it, so a click after the menu is gone does
    // nothing.
    if (Button* control = button.getComponent<Button>())
        control->onClick().addListener([self = Ref<StartSceneGame>(&menu_), level] {
            if (self) self->NextToMission(level);
        });
    if (Text* number = MenuParts::textOf(b.find("txtNum"))) number->setText(std::to_string(level + 1));
    const auto& levels = menu_.game.levelInfor;
    // Despite its name, isLock set to true means the level can be played. It is read by position
    // in the list, while the stars below are matched by record id. A level beyond the end of the
    // list stays closed.
    const bool open = level < static_cast<int>(levels.size()) && levels[static_cast<size_t>(level)].isLock;
    MenuParts::setActive(b.find("bgLock"), !open);
    if (Button* control = button.getComponent<Button>()) control->setInteractable(open);
    Transform* stars = b.find("grStar");
    for (const levelInfor& record : levels) {
        if (record.id != level) continue;
        for (size_t k = 0; k < record.arrStar.size(); ++k) {
            Transform* slot = MenuParts::childAt(stars, static_cast<int>(k));
            // Each star slot has two looks: child 1 for earned, child 0 for not earned. With
            // arrStar 1, 1, 0 the first two slots show child 1 and the third child 0.
            const bool earned = record.arrStar[k] == 1;
            MenuParts::setActive(MenuParts::childAt(slot, 1), earned);
            MenuParts::setActive(MenuParts::childAt(slot, 0), !earned);
        }
    }
}

void LevelGrid::showPage() {
    const int page = menu_.numPage;
    // Checked here because showMap() passes its number on without limiting it; the position table
    // is indexed from 0, hence page - 1 below.
    if (!menu_.contentLevels || page < 1 || page > kLastPage) return;
    menu_.contentLevels->transform().setLocalPosition({kPagePositions[static_cast<size_t>(page - 1)], 0, 0});
}

void LevelGrid::nextPage() {
    menu_.numPage = std::min(menu_.numPage + 1, kLastPage);
    showPage();
}

void LevelGrid::prePage() {
    menu_.numPage = std::max(menu_.numPage - 1, 1);
    showPage();
}

// Map 0 is page 1. The map must be a valid index of nameMaps, which is read without a range check,
// unlike the background sprite.
void LevelGrid::showMap(int map) {
    menu_.numPage = map + 1;
    showPage();
    setSprite(MenuParts::childAt(menu_.screenLevel ? &menu_.screenLevel->transform() : nullptr, 0), menu_.bgTypeLevels, map);
    if (Text* title = MenuParts::textOf(MenuParts::childNamed(menu_.screenLevel, "tittle")))
        title->setText(menu_.nameMaps[static_cast<size_t>(map)]);
}

} // namespace ta
