/*
 * Drives the start menu: its screens are scene objects that are switched on and off and slid in
 * and out by tweens. Two indices run side by side, numInfoTank for the tank being looked at and
 * GeneralScript::chooseTanks for the one taken into battle, and UpdateTanker brings the panels
 * into line with them. Progress is read from the stored file into `game`, from which the level
 * grid and the tank panels are filled. Going home finishes in a delayed call, so each navigation
 * step first cancels one that is still waiting. GeneralScript carries the chosen map, level and
 * tank figures between the menu and the battles.
 */
#include "menu/StartSceneGame.h"

#include <algorithm>
#include <cstdio>

#include "battle/LoadScenes.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/Inventory.h"
#include "menu/Shop.h"
#include "menu/ShopCard.h"
#include "menu/ShopMoney.h"
#include "menu/SoundChoice.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/Animation.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/KIVBridge.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/WriteLevelInfo.h"

namespace ta {

namespace {

constexpr float kOpenAlpha = 1.0f;
// About 0.39, so a locked tank's picture shows faintly.
constexpr float kLockedAlpha = 100.0f / 255.0f;
constexpr int kLastTank = StartSceneGame::kTanks - 1;
constexpr int kLastLevel = StartSceneGame::kLevels - 1;
// Pages count from 1 while maps, levels and tanks count from 0, hence no minus one here.
constexpr int kLastPage = StartSceneGame::kMaps;

Transform* childNamed(const Ref<GameObject>& parent, const std::string& name) {
    return parent ? parent->transform().find(name) : nullptr;
}

// This and childAt accept null and pass it on, so lookups can be nested, as in
// textOf(childAt(childAt(&bar, 0), 0)), with one test at the end.
Text* textOf(Transform* t) { return t ? t->gameObject().getComponent<Text>() : nullptr; }

// The index must not be negative: only the upper end is tested.
Transform* childAt(Transform* t, int index) {
    return t && index < static_cast<int>(t->childCount()) ? t->child(index) : nullptr;
}

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void setActive(Transform* t, bool on) {
    if (t) t->gameObject().setActive(on);
}

// This is the object's own flag and says nothing of its parents, so GoBack tests mode2 as well as
// the screen within it.
bool visible(const Ref<GameObject>& o) { return o && o->activeSelf(); }

} // namespace

StartSceneGame::StartSceneGame() { instance = this; }

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------
void StartSceneGame::awake() {
    GeneralScript::setMode(BattleMode::Demo);
    // The engine's hook is not cleared in onDestroy, so the callback holds a Ref and tests it
    // rather than using a bare pointer.
    engine().onBackRequested = [self = Ref<StartSceneGame>(this)] {
        if (self) self->GoBack();
    };
}

void StartSceneGame::onEnable() {
    // UpdateTanker writes values only, so the bars' ranges have to be set here beforehand.
    const std::pair<Ref<Slider>*, float> bars[] = {
        {&bloodSlider, kHealthBarMax}, {&damageSlider, kDamageBarMax}, {&launchForceSlider, kLaunchForceBarMax}};
    for (auto& [bar, max] : bars) {
        if (!*bar) continue;
        (*bar)->setMaxValue(max);
        (*bar)->setValue(0);
    }
}

void StartSceneGame::start() {
    GeneralScript::setMode(BattleMode::Demo);
    // The player's own choice, whatever a battle left the switches at.
    SoundChoice::applyStored();
    // Setting is a toggle: it flips whatever checkSetting begins as, so the panel ends up closed
    // here only if the flag begins true.
    Setting();
    // OnOffMusic and OnOffSound flip nothing. They bring the player and the buttons into line with
    // the switches, so they must follow applyStored.
    OnOffMusic();
    OnOffSound();
    setActive(confirmReset, false);
    setActive(confirmQuit, false);
    // Written back only when it was read: an unreadable file is never replaced by the scene's copy.
    if (readProgress(true)) (void)ProgressFile::current().write(game);  // a failure is logged
    setActive(general, true);
    setActive(home, true);
    for (const Ref<GameObject>* p : {&mode1, &mode2, &shop, &inventory, &shopCard, &shopMoney}) setActive(*p, false);
    if (Transform* button = childNamed(home, "btnMode1"))
        if (Transform* glow = childAt(button, 1)) attention_ = glow->gameObject().getComponent<Animation>();
    // The grid first, so that a battle's request below opens its level's page on it.
    CreateBtnLevel();
    // Must stay last: it may hide the home screen and the counters bar, which the lines above
    // switch on.
    answerBattleRequest();
}

void StartSceneGame::update() {
    // The counters are polled from the preferences each frame, so a purchase or reward shows
    // without anyone telling the menu.
    updateCounters();
    stepAttentionAnimation(static_cast<float>(engine().time().deltaTime));
}

void StartSceneGame::onDestroy() {
    // A newer menu may already have put itself in `instance` from its constructor; only the object
    // still named there may clear it.
    if (instance.get() == this) instance.reset();
}

// A failed read returns before the blood and damage arrays are touched, so they keep their earlier
// figures. Without withDamage the damage array is left alone even on success.
bool StartSceneGame::readProgress(bool withDamage) {
    if (!ProgressFile::current().read(game)) return false;
    // Bounded by both sides: a file with fewer tanks than kTanks fills the first entries, and a
    // longer one cannot run past the arrays.
    const size_t n = std::min(game.tankInfor.size(), static_cast<size_t>(kTanks));
    for (size_t i = 0; i < n; ++i) {
        bloodTanker[i] = game.tankInfor[i].blood;
        if (withDamage) damageTanker[i] = game.tankInfor[i].damage;
    }
    return true;
}

// The campaign result's next-level and play-again buttons leave a one-shot request. The level
// screen behind the mission screen is set to the level's map, so that going back lands there.
void StartSceneGame::answerBattleRequest() {
    const int request = GeneralScript::checkNextLevel;
    if (request != kNextLevel && request != kSameLevel) return;
    // Cleared before acting on it, so that the next time the menu starts it does not jump to a
    // mission again.
    GeneralScript::checkNextLevel = 0;
    const int step = request == kNextLevel ? 1 : 0;
    // After the last level there is no next one: its own screen opens again.
    const int level = std::clamp(GeneralScript::numSelectedLevel + step, 0, kLastLevel);
    // ClickMode2 shows the map screen and hides the other two, so it has to come before SelectMaps
    // and NextToMission, which each step one screen further in.
    ClickMode2();
    // Integer division finds the map: with 10 levels a page, level 23 would lie on map 2.
    // SelectMaps reads the map from this field.
    GeneralScript::numSelectMaps = level / kLevelsPerPage;
    SelectMaps();
    NextToMission(level);
}

void StartSceneGame::updateCounters() {
    if (!general) return;
    Transform& bar = general->transform();
    const Preferences& prefs = Preferences::current();
    // The counters are found by position: the bar's first child holds the cards, its second the
    // coins, each with its text as first child.
    if (Text* cards = textOf(childAt(childAt(&bar, 0), 0)))
        cards->setText(counterText(prefs.getFloat(GeneralScript::kCardKey, 0.0f)));
    if (Text* coins = textOf(childAt(childAt(&bar, 1), 0)))
        coins->setText(counterText(prefs.getFloat(GeneralScript::kMoneyKey, 0.0f)));
}

std::string StartSceneGame::counterText(float value) {
    char buffer[32];
    // Seven significant digits without trailing zeros: 1250 prints as "1250", while 12345678
    // prints as "1.234568E+07".
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

void StartSceneGame::stepAttentionAnimation(float dt) {
    timeAnimButton += dt;
    Animation* glow = attention_.get();
    // The glow plays from kAttentionStart until kAttentionCycle. There the timer returns to 0, and
    // the next frame, being below the start again, takes the other branch and stops it.
    if (timeAnimButton >= kAttentionStart) {
        if (glow && !glow->isPlaying()) glow->play();
        if (timeAnimButton >= kAttentionCycle) timeAnimButton = 0;
    } else if (glow && glow->isPlaying()) {
        glow->stop();
    }
}

// ---------------------------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------------------------
void StartSceneGame::slide(const Ref<GameObject>& panel, const glm::vec2& to) {
    if (!panel) return;
    engine().service<TweenService>().anchorPos(rectTransformOf(*panel), to, kSlideSeconds);
}

// A step taken before the home screen's delayed clean-up ran must not be undone by it.
void StartSceneGame::cancelPendingBack() {
    if (!backPending_) return;
    // BackToHome makes the only delayed call in this class's code here, so dropping them all loses
    // nothing else.
    cancelInvokes();
    // Left set, this flag would make onHomeScreen answer true on the new screen, and the back
    // button would ask to quit there.
    backPending_ = false;
}

void StartSceneGame::hideShopsAndInventory() {
    for (const Ref<GameObject>* p : {&shop, &inventory, &shopCard, &shopMoney}) setActive(*p, false);
}

void StartSceneGame::ClickMode1() {
    cancelPendingBack();
    setActive(general, false);
    setActive(home, false);
    setActive(mode1, true);
    slide(mode1, kRest);
    setActive(mode2, false);
    hideShopsAndInventory();
    // Both indices go back to the first tank together, before UpdateTanker reads them, so that the
    // tank shown and the battle's tank agree.
    GeneralScript::chooseTanks = 0;
    numInfoTank = 0;
    UpdateTanker();
}

void StartSceneGame::ClickMode2() {
    cancelPendingBack();
    setActive(general, false);
    setActive(home, false);
    setActive(mode1, false);
    setActive(mode2, true);
    slide(mode2, kRest);
    // The two inner screens are sent to their away places while they are being hidden, so that the
    // next step in can slide them from there. The map screen is only switched on and off.
    slide(screenLevel, kLevelAway);
    slide(screenMission, kMissionAway);
    hideShopsAndInventory();
    setActive(screenMap, true);
    setActive(screenLevel, false);
    setActive(screenMission, false);
    GeneralScript::chooseTanks = 0;
    numInfoTank = 0;
    UpdateTanker();
}

void StartSceneGame::SelectMaps() {
    cancelPendingBack();
    // The clamped value serves as index for the background and the name below, so a stray map
    // number cannot reach past kMaps entries.
    const int map = std::clamp(GeneralScript::numSelectMaps, 0, kMaps - 1);
    setActive(screenMap, false);
    setActive(screenLevel, true);
    slide(screenLevel, kRest);
    setActive(screenMission, false);
    // Map 0 is page 1, which updatePositionLevel turns back into entry 0 of kPagePositions.
    numPage = map + 1;
    updatePositionLevel();
    if (Transform* background = childAt(screenLevel ? &screenLevel->transform() : nullptr, 0))
        if (Image* image = background->gameObject().getComponent<Image>())
            if (static_cast<size_t>(map) < bgTypeLevels.size()) image->setSprite(bgTypeLevels[static_cast<size_t>(map)]);
    // The object is looked up by name, spelled "tittle" on this screen and "Tittle" on the mission
    // screen; the two are not interchangeable.
    if (Text* title = textOf(childNamed(screenLevel, "tittle"))) title->setText(nameMaps[static_cast<size_t>(map)]);
}

void StartSceneGame::NextToMission(int level) {
    cancelPendingBack();
    // The panel shows the tank the battle will use, not always the first one.
    numInfoTank = GeneralScript::chooseTanks;
    UpdateTanker();
    slide(screenLevel, kLevelAway);
    slide(screenMission, kRest);
    // Stored counting from 0; the title adds one, so level 0 reads "LEVEL 1".
    GeneralScript::numSelectedLevel = level;
    if (Text* title = textOf(childNamed(screenMission, "Tittle"))) title->setText("LEVEL " + std::to_string(level + 1));
    setActive(screenMap, false);
    setActive(screenLevel, false);
    setActive(screenMission, true);
    // The rows of the mission shown before must go first, since SwitchMission only adds rows.
    clearChildren(contentMissions);
    SwitchMission(GeneralScript::numSelectedLevel);
}

void StartSceneGame::BackToSelectMaps() {
    cancelPendingBack();
    slide(screenLevel, kLevelAway);
    slide(screenMission, kMissionAway);
    setActive(screenMap, true);
    setActive(screenLevel, false);
    setActive(screenMission, false);
}

// Nothing is rebuilt on the way back: the page, background and title are still those that
// SelectMaps set.
void StartSceneGame::BackToLevel() {
    cancelPendingBack();
    slide(screenLevel, kRest);
    slide(screenMission, kMissionAway);
    setActive(screenMap, false);
    setActive(screenLevel, true);
    setActive(screenMission, false);
}

void StartSceneGame::showOnly(const Ref<GameObject>& panel) {
    cancelPendingBack();
    for (const Ref<GameObject>* p : {&home, &mode1, &mode2, &shop, &inventory, &shopCard, &shopMoney})
        setActive(*p, p == &panel);
    slide(panel, kRest);
}

void StartSceneGame::ClickShop() {
    showOnly(shop);
    if (Shop* s = Shop::Instance()) s->ResetInterface();
    if (CountDownTimeBuy* timer = CountDownTimeBuy::Instance()) timer->Timer();
}

void StartSceneGame::ClickInventory() {
    showOnly(inventory);
    if (Inventory* i = Inventory::Instance()) i->ChooseUpgrade(0);
}

void StartSceneGame::ClickShopCard() {
    showOnly(shopCard);
    if (ShopCard* s = ShopCard::Instance()) s->CreateItemCard();
}

void StartSceneGame::ClickShopMoney() {
    showOnly(shopMoney);
    if (ShopMoney* s = ShopMoney::Instance()) s->CreateItemMoney();
}

// Sends all six panels away without asking which one is open. They stay active while they move,
// and home is already on behind them; the counters bar comes back in ProcessBack.
void StartSceneGame::BackToHome() {
    cancelPendingBack();
    slide(mode1, kMode1Away);
    slide(mode2, kMode2Away);
    slide(shop, kShopAway);
    slide(inventory, kInventoryAway);
    slide(shopCard, kShopCardAway);
    slide(shopMoney, kShopMoneyAway);
    setActive(home, true);
    backPending_ = true;
    // The delay equals the slide's length, so the panels are switched off as they reach their away
    // places. A shorter one would make them vanish on the way.
    invoke(kSlideSeconds, [this] {
        backPending_ = false;
        ProcessBack();
    });
}

void StartSceneGame::ProcessBack() {
    setActive(general, true);
    for (const Ref<GameObject>* p : {&mode1, &mode2, &shop, &inventory, &shopCard, &shopMoney}) setActive(*p, false);
    GeneralScript::setMode(BattleMode::Demo);
}

// Home, or on the way there: the panel that slides away is already left.
bool StartSceneGame::onHomeScreen() const {
    if (backPending_) return true;
    for (const Ref<GameObject>* p : {&mode1, &mode2, &shop, &inventory, &shopCard, &shopMoney})
        if (visible(*p)) return false;
    return true;
}

// The innermost thing open closes first: a question, the settings, then the screens.
void StartSceneGame::GoBack() {
    // While a scene is loading, the back button does nothing.
    if (loader && loader->loading()) return;
    if (visible(confirmQuit)) {
        CancelQuit();
    } else if (visible(confirmReset)) {
        CancelResetProgress();
    } else if (checkSetting) {
        // checkSetting is true in this branch, so the toggle closes the panel.
        Setting();
    } else if (onHomeScreen()) {
        AskQuit();
    } else if (visible(mode2) && visible(screenMission)) {
        BackToLevel();
    } else if (visible(mode2) && visible(screenLevel)) {
        BackToSelectMaps();
    } else {
        // Reached from mode1, the shops, the inventory and the map screen of mode2, which all lead
        // straight home.
        BackToHome();
    }
}

// ---------------------------------------------------------------------------------------------
// Tank browser
// ---------------------------------------------------------------------------------------------
bool StartSceneGame::tankOpen(int index) const {
    // Mind the sense of isLock: true means the tank is open. An index with no record in the
    // progress data counts as locked.
    return index >= 0 && index < static_cast<int>(game.tankInfor.size()) && game.tankInfor[static_cast<size_t>(index)].isLock;
}

// The battle's tank follows the browser onto open tanks only, and is then the tank shown.
void StartSceneGame::Next() {
    numInfoTank = std::min(numInfoTank + 1, kLastTank);
    // Stepping from open tank 1 to a locked tank 2 shows tank 2 but leaves chooseTanks at 1;
    // UpdateTanker then disables the play buttons until an open tank is shown.
    if (tankOpen(numInfoTank)) GeneralScript::chooseTanks = numInfoTank;
    UpdateTanker();
}

void StartSceneGame::Pre() {
    numInfoTank = std::max(numInfoTank - 1, 0);
    if (tankOpen(numInfoTank)) GeneralScript::chooseTanks = numInfoTank;
    UpdateTanker();
}

// Next and Pre stop at the ends rather than wrap round, so the arrow that would do nothing there
// is hidden.
void StartSceneGame::setArrows(const Ref<GameObject>& next, const Ref<GameObject>& pre) {
    setActive(next, numInfoTank < kLastTank);
    setActive(pre, numInfoTank > 0);
}

void StartSceneGame::showTankPanel(const Ref<Image>& picture, const Ref<Image>& lock, bool open) {
    if (picture) {
        if (static_cast<size_t>(numInfoTank) < imgTanks.size()) {
            picture->setSprite(imgTanks[static_cast<size_t>(numInfoTank)]);
            // Follows setSprite because the size is taken from the new picture.
            picture->setNativeSize();
        }
        picture->setColor({1, 1, 1, open ? kOpenAlpha : kLockedAlpha});
    }
    if (lock) lock->gameObject().setActive(!open);
}

void StartSceneGame::UpdateTanker() {
    setArrows(nextMode1, preMode1);
    setArrows(nextMode2, preMode2);
    // Read again on each call, so that tanks bought or upgraded meanwhile show up; it has to
    // precede the tankOpen test below. With `false` the damage figures stay as last loaded.
    readProgress(false);
    const size_t shown = static_cast<size_t>(std::clamp(numInfoTank, 0, kLastTank));
    // These are the figures of the tank shown, even a locked one. The play buttons below are off
    // in that case, so no battle is started from them with a locked tank's figures.
    GeneralScript::bloodTanker = bloodTanker[shown];
    GeneralScript::launchForceTanker = launchForce[shown];
    GeneralScript::damageTanker = damageTanker[shown];
    const bool open = tankOpen(numInfoTank);
    showTankPanel(imgTankMode1, lockTankMode1, open);
    showTankPanel(imgTankMode2, lockTankMode2, open);
    for (const Ref<Button>* play : {&playMode1, &playMode2})
        if (*play) (*play)->setInteractable(open);
    if (bloodSlider) bloodSlider->setValue(static_cast<float>(GeneralScript::bloodTanker));
    if (damageSlider) damageSlider->setValue(static_cast<float>(GeneralScript::damageTanker));
    if (launchForceSlider) launchForceSlider->setValue(static_cast<float>(GeneralScript::launchForceTanker));
    if (Text* level = textOf(childNamed(screenMission, "txtLevelTank")))
        if (shown < game.tankInfor.size()) level->setText("Level " + std::to_string(game.tankInfor[shown].level));
}

// ---------------------------------------------------------------------------------------------
// Level grid and missions
// ---------------------------------------------------------------------------------------------
// Hidden at once so that the layout forgets them in this frame; gone at its end.
void StartSceneGame::clearChildren(const Ref<GameObject>& container) {
    if (!container) return;
    for (Transform* child : container->transform().children()) {
        child->gameObject().setActive(false);
        // Destruction waits for the end of the frame, so the list of children does not change
        // under this loop.
        engine().destroy(&child->gameObject());
    }
}

void StartSceneGame::CreateBtnLevel() {
    // The result only decides the log line: after a failed read the grid is still built, from what
    // `game` holds.
    if (ProgressFile::current().read(game)) Log::debug("menu", "get data successful");
    if (!contentLevels) return;
    // The grid is also rebuilt after a reset, when the old pages are still there.
    clearChildren(contentLevels);
    if (auto* grid = contentLevels->getComponent<GridLayoutGroup>()) grid->setConstraintCount(kMaps);
    for (int page = 0; page < kMaps; ++page) {
        GameObject* pageObject = engine().instantiate(prefabGridLevels, &contentLevels->transform());
        pageObject->transform().setLocalScale(glm::vec3(1.0f));
        for (int f = 0; f < kLevelsPerPage; ++f) {
            GameObject* button = engine().instantiate(prefabBtnLevel, &pageObject->transform());
            button->transform().setLocalScale(glm::vec3(1.0f));
            // Levels run on across pages: with 10 a page, button 3 of page 2 is level 23 and is
            // labelled 24.
            fillLevelButton(*button, page * kLevelsPerPage + f, page);
        }
    }
    // Only the number is reset here. The grid itself moves when updatePositionLevel is next
    // called.
    numPage = 1;
}

void StartSceneGame::fillLevelButton(GameObject& button, int level, int page) {
    Transform& b = button.transform();
    if (Transform* bg = b.find("bg"))
        if (Image* image = bg->gameObject().getComponent<Image>())
            if (static_cast<size_t>(page) < imgTypeLevels.size()) image->setSprite(imgTypeLevels[static_cast<size_t>(page)]);
    if (Button* control = button.getComponent<Button>())
        control->onClick().addListener([self = Ref<StartSceneGame>(this), level] {
            if (self) self->NextToMission(level);
        });
    if (Text* number = textOf(b.find("txtNum"))) number->setText(std::to_string(level + 1));
    // As with tanks, isLock true means open, and a level the data does not reach is locked.
    const bool open = level < static_cast<int>(game.levelInfor.size()) && game.levelInfor[static_cast<size_t>(level)].isLock;
    setActive(b.find("bgLock"), !open);
    if (Button* control = button.getComponent<Button>()) control->setInteractable(open);
    Transform* stars = b.find("grStar");
    for (const levelInfor& record : game.levelInfor) {
        // Stars are matched by the record's id, whereas the lock above goes by position in the
        // list. Without a matching record the stars keep the template's look.
        if (record.id != level) continue;
        for (size_t k = 0; k < record.arrStar.size(); ++k) {
            Transform* slot = childAt(stars, static_cast<int>(k));
            // In each slot child 1 is the earned star and child 0 the empty one: {1, 0, 1} lights
            // the first and third slots. Entries without a slot are passed over by the
            // null-tolerant helpers.
            const bool earned = record.arrStar[k] == 1;
            setActive(childAt(slot, 1), earned);
            setActive(childAt(slot, 0), !earned);
        }
    }
}

void StartSceneGame::updatePositionLevel() {
    // The range test guards the table lookup below, which uses numPage - 1.
    if (!contentLevels || numPage < 1 || numPage > kLastPage) return;
    contentLevels->transform().setLocalPosition({kPagePositions[static_cast<size_t>(numPage - 1)], 0, 0});
}

void StartSceneGame::clickNextLevel() {
    numPage = std::min(numPage + 1, kLastPage);
    updatePositionLevel();
}

void StartSceneGame::clickPreLevel() {
    // Stops at 1, the first page, not at 0.
    numPage = std::max(numPage - 1, 1);
    updatePositionLevel();
}

void StartSceneGame::SwitchMission(int index) {
    // Comes before missionTexts, which words the rows from GeneralScript's mission figures; by
    // then these must be the chosen level's. It runs even when there is no container for the rows.
    if (applyLevel) applyLevel(index);
    if (!contentMissions) return;
    for (const std::string& text : missionTexts()) {
        GameObject* row = engine().instantiate(prefabMission, &contentMissions->transform());
        if (Text* label = textOf(childAt(&row->transform(), 1))) label->setText(text);
    }
    // Rows cleared earlier in the same frame are still among the children; scaling them does no
    // harm, as they are hidden.
    for (Transform* row : contentMissions->transform().children()) row->setLocalScale(glm::vec3(1.0f));
}

// A condition of 0 or less gives no row, so a level lists just what it asks for. With 8 tanks and
// 1 boss the first row reads "Kill 9 opponents".
std::vector<std::string> StartSceneGame::missionTexts() {
    std::vector<std::string> rows;
    if (GeneralScript::totalTankMode2 > 0)
        rows.push_back("Kill " + std::to_string(GeneralScript::totalTankMode2 + GeneralScript::totalBossMode2) +
                       " opponents");
    if (GeneralScript::conditionMTimes > 0)
        rows.push_back("Use skill " + std::to_string(GeneralScript::conditionMTimes) + " times");
    if (GeneralScript::conditionMSeconds > 0)
        rows.push_back("Complete the level in " + std::to_string(GeneralScript::conditionMSeconds) + " seconds");
    if (GeneralScript::conditionMKIAR > 0)
        rows.push_back("Kill " + std::to_string(GeneralScript::conditionMKIAR) + " opponents consecutively");
    if (GeneralScript::conditionMHealth > 0)
        rows.push_back("Losing only " + std::to_string(GeneralScript::conditionMHealth) + "% of blood");
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------------------------
void StartSceneGame::Setting() {
    checkSetting = !checkSetting;
    setActive(areaSetting, checkSetting);
}

// Both states are children of the button, the off picture first and the on picture second; exactly
// one is switched on.
void StartSceneGame::showToggle(const Ref<GameObject>& toggle, bool on) {
    if (!toggle) return;
    setActive(childAt(&toggle->transform(), 0), !on);
    setActive(childAt(&toggle->transform(), 1), on);
}

void StartSceneGame::ClickMusic() {
    GeneralScript::onOffMusic = !GeneralScript::onOffMusic;
    // The flipped switch is stored as the player's choice, so that applyStored restores it the
    // next time the menu starts.
    SoundChoice::storeMusic(GeneralScript::onOffMusic);
    OnOffMusic();
}

void StartSceneGame::OnOffMusic() {
    if (musicBackGround) {
        if (GeneralScript::onOffMusic) musicBackGround->play();
        else musicBackGround->stop();
    }
    showToggle(btnSettingMusic, GeneralScript::onOffMusic);
}

void StartSceneGame::ClickSound() {
    GeneralScript::onOffSound = !GeneralScript::onOffSound;
    SoundChoice::storeSound(GeneralScript::onOffSound);
    OnOffSound();
}

// Unlike the music there is no player to start or stop here, so only the button changes.
void StartSceneGame::OnOffSound() { showToggle(btnSettingSound, GeneralScript::onOffSound); }

void StartSceneGame::ResetDataStory() {
    Preferences& prefs = Preferences::current();
    prefs.setFloat(GeneralScript::kMoneyKey, 0.0f);
    prefs.setFloat(GeneralScript::kCardKey, 0.0f);
    // Money and cards are kept in the preferences and not in this file, which is why they are
    // zeroed separately above.
    const ProgressFile file = ProgressFile::current();
    (void)file.remove();  // checked below: the defaults are written only where no file is left
    // If the old file could not be removed, it is left as it is and no defaults are written over
    // it.
    if (!file.exists())
        if (WriteLevelInfo* defaults = WriteLevelInfo::Instance()) defaults->CreateFile();
}

void StartSceneGame::AskResetProgress() { setActive(confirmReset, true); }

void StartSceneGame::CancelResetProgress() { setActive(confirmReset, false); }

void StartSceneGame::ConfirmResetProgress() {
    setActive(confirmReset, false);
    ResetDataStory();
    refreshAfterReset();
}

// The screens show the reset state at once: the grid's locks and stars, the tank panel, and a
// battle tank that is still open.
void StartSceneGame::refreshAfterReset() {
    // Passes true because the damage figures must return to the defaults too, which UpdateTanker
    // alone would not reload.
    readProgress(true);
    CreateBtnLevel();
    // CreateBtnLevel has set the page to 1; this moves the grid there, as it may have been left on
    // a later page.
    updatePositionLevel();
    // Tested against the data just read: a tank bought before the reset may now be locked.
    if (!tankOpen(GeneralScript::chooseTanks)) GeneralScript::chooseTanks = 0;
    numInfoTank = GeneralScript::chooseTanks;
    UpdateTanker();
}

void StartSceneGame::AskQuit() { setActive(confirmQuit, true); }

void StartSceneGame::CancelQuit() { setActive(confirmQuit, false); }

void StartSceneGame::ConfirmQuit() {
    setActive(confirmQuit, false);
    // Only a request: the flag is left for the engine to act on.
    engine().quitRequested = true;
}

// ---------------------------------------------------------------------------------------------
// Rewarded video
// ---------------------------------------------------------------------------------------------
void StartSceneGame::FunctionViewVideo() {
    KIVBridge* bridge = KIVBridge::Instance();
    if (!bridge) return;
    // The reward is given in the callback, not on return from this call. The menu may be gone by
    // the time the video ends, hence the Ref and its test.
    bridge->ShowRewarded(
        [self = Ref<StartSceneGame>(this)] {
            if (self) self->ViewVideo();
        },
        {});
}

void StartSceneGame::ViewVideo() {
    // Opening the shop also resets its interface, so this comes before the flag is set and the
    // free chest is opened.
    ClickShop();
    Shop* s = Shop::Instance();
    if (!s) return;
    s->checkViewVideo = true;
    s->OpenChestFree(0);
}

} // namespace ta
