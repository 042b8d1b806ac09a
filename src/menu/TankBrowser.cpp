/*
 * Steps the menu's tank index through its ten tanks and redraws both tank panels, the deathmatch
 * one and the mission one, from that single index. The moves first settle numInfoTank and, where
 * it applies, GeneralScript::chooseTanks, then end in show(), which rereads the progress, copies
 * the shown tank's statistics into GeneralScript and fills the bars from there. The index may rest
 * on a locked tank while chooseTanks stays on the earlier choice, so the two must not be taken for
 * the same value.
 */
#include "menu/TankBrowser.h"

#include <algorithm>
#include <string>

#include "menu/MenuParts.h"
#include "menu/StartSceneGame.h"
#include "menu/UpgradeRule.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

constexpr float kOpenAlpha = 1.0f;
constexpr float kLockedAlpha = 100.0f / 255.0f;
constexpr int kLastTank = StartSceneGame::kTanks - 1;

// With ten tanks the last index is 9: at 0 only the next arrow shows, at 9 only the previous one.
void setArrows(int shown, const Ref<GameObject>& next, const Ref<GameObject>& pre) {
    MenuParts::setActive(next, shown < kLastTank);
    MenuParts::setActive(pre, shown > 0);
}

void showTankPanel(const StartSceneGame& menu, const Ref<Image>& picture, const Ref<Image>& lock, bool open) {
    // A negative index becomes a huge size_t here, so the range check below keeps the old sprite
    // instead of reading outside the list.
    const size_t shown = static_cast<size_t>(menu.numInfoTank);
    if (picture) {
        if (shown < menu.imgTanks.size()) {
            picture->setSprite(menu.imgTanks[shown]);
            picture->setNativeSize();
        }
        picture->setColor({1, 1, 1, open ? kOpenAlpha : kLockedAlpha});
    }
    if (lock) lock->gameObject().setActive(!open);
}

// The bar and, when the bar has one, the number beside it.
void setBar(const Ref<Slider>& bar, int value) {
    if (!bar) return;
    bar->setValue(static_cast<float>(value));
    if (Text* number = MenuParts::textOf(bar->transform().find(TankBrowser::kBarValue)))
        number->setText(std::to_string(value));
}

// What a locked tank needs: its pieces, then the inventory's OPEN.
std::string lockedHint(int pieces) {
    return "LOCKED: collect " + std::to_string(UpgradeRule::kPieces) + " pieces in chests,\nthen OPEN it in the INVENTORY (" +
           std::to_string(pieces) + "/" + std::to_string(UpgradeRule::kPieces) + " pieces)";
}

// The name over the picture and, for a locked tank, how it is opened, on one tank screen.
void showTankTexts(const StartSceneGame& menu, const Ref<GameObject>& screen, size_t shown, bool open) {
    if (Text* name = MenuParts::textOf(MenuParts::childNamed(screen, TankBrowser::kTankName)))
        name->setText(shown < menu.nameTanks.size() ? menu.nameTanks[shown] : "");
    Transform* hint = MenuParts::childNamed(screen, TankBrowser::kLockedHint);
    MenuParts::setActive(hint, !open);
    if (Text* text = MenuParts::textOf(hint))
        if (shown < menu.game.tankInfor.size()) text->setText(lockedHint(menu.game.tankInfor[shown].numPiece));
}

} // namespace

// isLock is true for a tank that is open, the reverse of how it reads; an index outside the loaded
// records counts as locked.
bool TankBrowser::tankOpen(int index) const {
    const auto& tanks = menu_.game.tankInfor;
    return index >= 0 && index < static_cast<int>(tanks.size()) && tanks[static_cast<size_t>(index)].isLock;
}

// Stepping from open tank 2 to locked tank 3 gives numInfoTank 3 while chooseTanks keeps 2; at 9
// the index stays 9.
void TankBrowser::next() {
    menu_.numInfoTank = std::min(menu_.numInfoTank + 1, kLastTank);
    if (tankOpen(menu_.numInfoTank)) GeneralScript::chooseTanks = menu_.numInfoTank;
    show();
}

void TankBrowser::pre() {
    menu_.numInfoTank = std::max(menu_.numInfoTank - 1, 0);
    if (tankOpen(menu_.numInfoTank)) GeneralScript::chooseTanks = menu_.numInfoTank;
    show();
}

void TankBrowser::show() {
    StartSceneGame& m = menu_;
    setArrows(m.numInfoTank, m.nextMode1, m.preMode1);
    setArrows(m.numInfoTank, m.nextMode2, m.preMode2);
    m.readProgress(false);
    // The clamp keeps the three array reads within 0..9, since showChosen() takes its index from
    // GeneralScript unchecked. readProgress() has to run before them because it refills the health
    // array.
    const size_t shown = static_cast<size_t>(std::clamp(m.numInfoTank, 0, kLastTank));
    // Set for a locked tank too, because the bars below are drawn from these shared values.
    GeneralScript::bloodTanker = m.bloodTanker[shown];
    GeneralScript::launchForceTanker = m.launchForce[shown];
    GeneralScript::damageTanker = m.damageTanker[shown];
    const bool open = tankOpen(m.numInfoTank);
    showTankPanel(m, m.imgTankMode1, m.lockTankMode1, open);
    showTankPanel(m, m.imgTankMode2, m.lockTankMode2, open);
    showTankTexts(m, m.mode1, shown, open);
    showTankTexts(m, m.screenMission, shown, open);
    for (const Ref<Button>* play : {&m.playMode1, &m.playMode2})
        if (*play) (*play)->setInteractable(open);
    setBar(m.bloodSlider, GeneralScript::bloodTanker);
    setBar(m.damageSlider, GeneralScript::damageTanker);
    setBar(m.launchForceSlider, GeneralScript::launchForceTanker);
    if (Text* level = MenuParts::textOf(MenuParts::childNamed(m.screenMission, "txtLevelTank")))
        if (shown < m.game.tankInfor.size()) level->setText("Level " + std::to_string(m.game.tankInfor[shown].level));
}

void TankBrowser::showFirst() {
    GeneralScript::chooseTanks = 0;
    menu_.numInfoTank = 0;
    show();
}

void TankBrowser::showChosen() {
    menu_.numInfoTank = GeneralScript::chooseTanks;
    show();
}

} // namespace ta
