#include "menu/StartSceneGame.h"

#include <algorithm>
#include <cstdio>

#include "battle/LoadScenes.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/Inventory.h"
#include "menu/MenuParts.h"
#include "menu/Shop.h"
#include "menu/ShopCard.h"
#include "menu/ShopMoney.h"
#include "menu/SoundChoice.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/KIVBridge.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/WriteLevelInfo.h"

namespace ta {

namespace {

constexpr int kLastLevel = StartSceneGame::kLevels - 1;

using Parts = MenuParts;

} // namespace

StartSceneGame::StartSceneGame() { instance = this; }

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------
void StartSceneGame::awake() {
    GeneralScript::setMode(BattleMode::Demo);
    engine().onBackRequested = [self = Ref<StartSceneGame>(this)] {
        if (self) self->GoBack();
    };
}

void StartSceneGame::onEnable() {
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
    Setting();
    OnOffMusic();
    OnOffSound();
    Parts::setActive(confirmReset, false);
    Parts::setActive(confirmQuit, false);
    // Written back only when it was read: an unreadable file is never replaced by the scene's copy.
    // A failed write loses nothing: the file just read stays as it was.
    if (readProgress(true)) (void)ProgressFile::current().write(game);
    Parts::setActive(general, true);
    navigation_.showOnly(MenuScreen::Home);
    if (Transform* button = Parts::childNamed(home, "btnMode1"))
        if (Transform* glow = Parts::childAt(button, 1)) attention_ = glow->gameObject().getComponent<Animation>();
    // The grid first, so that a battle's request below opens its level's page on it.
    CreateBtnLevel();
    answerBattleRequest();
}

void StartSceneGame::update() {
    updateCounters();
    stepAttentionAnimation(static_cast<float>(engine().time().deltaTime));
}

void StartSceneGame::onDestroy() {
    if (instance.get() == this) instance.reset();
}

bool StartSceneGame::readProgress(bool withDamage) {
    if (!ProgressFile::current().read(game)) return false;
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
    GeneralScript::checkNextLevel = 0;
    const int step = request == kNextLevel ? 1 : 0;
    // After the last level there is no next one: its own screen opens again.
    const int level = std::clamp(GeneralScript::numSelectedLevel + step, 0, kLastLevel);
    ClickMode2();
    GeneralScript::numSelectMaps = level / kLevelsPerPage;
    SelectMaps();
    NextToMission(level);
}

void StartSceneGame::updateCounters() {
    if (!general) return;
    Transform& bar = general->transform();
    const Preferences& prefs = Preferences::current();
    if (Text* cards = Parts::textOf(Parts::childAt(Parts::childAt(&bar, 0), 0)))
        cards->setText(counterText(prefs.getFloat(GeneralScript::kCardKey, 0.0f)));
    if (Text* coins = Parts::textOf(Parts::childAt(Parts::childAt(&bar, 1), 0)))
        coins->setText(counterText(prefs.getFloat(GeneralScript::kMoneyKey, 0.0f)));
}

std::string StartSceneGame::counterText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

void StartSceneGame::stepAttentionAnimation(float dt) {
    timeAnimButton += dt;
    Animation* glow = attention_.get();
    if (timeAnimButton >= kAttentionStart) {
        if (glow && !glow->isPlaying()) glow->play();
        if (timeAnimButton >= kAttentionCycle) timeAnimButton = 0;
    } else if (glow && glow->isPlaying()) {
        glow->stop();
    }
}

// ---------------------------------------------------------------------------------------------
// Navigation: the table's moves, and what each screen does when it opens
// ---------------------------------------------------------------------------------------------
void StartSceneGame::ClickMode1() {
    navigation_.open(MenuScreen::Deathmatch);
    Parts::setActive(general, false);
    tanks_.showFirst();
}

void StartSceneGame::ClickMode2() {
    navigation_.open(MenuScreen::Campaign);
    Parts::setActive(general, false);
    tanks_.showFirst();
}

void StartSceneGame::SelectMaps() {
    navigation_.open(MenuScreen::Levels);
    grid_.showMap(std::clamp(GeneralScript::numSelectMaps, 0, kMaps - 1));
}

// The panel shows the tank the battle will use, not always the first one.
void StartSceneGame::NextToMission(int level) {
    navigation_.open(MenuScreen::Missions);
    tanks_.showChosen();
    missions_.show(level);
}

void StartSceneGame::BackToSelectMaps() { navigation_.backTo(MenuScreen::CampaignMap); }

void StartSceneGame::BackToLevel() { navigation_.backTo(MenuScreen::Levels); }

void StartSceneGame::ClickShop() {
    navigation_.open(MenuScreen::ChestShop);
    if (Shop* s = Shop::Instance()) s->ResetInterface();
    if (CountDownTimeBuy* timer = CountDownTimeBuy::Instance()) timer->Timer();
}

void StartSceneGame::ClickInventory() {
    navigation_.open(MenuScreen::Inventory);
    if (Inventory* i = Inventory::Instance()) i->ChooseUpgrade(0);
}

void StartSceneGame::ClickShopCard() {
    navigation_.open(MenuScreen::CardShop);
    if (ShopCard* s = ShopCard::Instance()) s->CreateItemCard();
}

void StartSceneGame::ClickShopMoney() {
    navigation_.open(MenuScreen::CoinShop);
    if (ShopMoney* s = ShopMoney::Instance()) s->CreateItemMoney();
}

void StartSceneGame::BackToHome() { navigation_.backTo(MenuScreen::Home); }

// Once the screens left have slid away.
void StartSceneGame::ProcessBack() {
    Parts::setActive(general, true);
    navigation_.hideOthersOf(MenuScreen::Home);
    GeneralScript::setMode(BattleMode::Demo);
}

// The innermost thing open closes first: a question, the settings, then the screens.
void StartSceneGame::GoBack() {
    if (loader && loader->loading()) return;
    if (Parts::visible(confirmQuit)) {
        CancelQuit();
    } else if (Parts::visible(confirmReset)) {
        CancelResetProgress();
    } else if (checkSetting) {
        Setting();
    } else if (navigation_.onHome()) {
        AskQuit();
    } else {
        navigation_.backFromInnermost();
    }
}

// ---------------------------------------------------------------------------------------------
// Tank browser, level grid and missions
// ---------------------------------------------------------------------------------------------
bool StartSceneGame::tankOpen(int index) const { return tanks_.tankOpen(index); }

void StartSceneGame::Next() { tanks_.next(); }

void StartSceneGame::Pre() { tanks_.pre(); }

void StartSceneGame::UpdateTanker() { tanks_.show(); }

void StartSceneGame::CreateBtnLevel() { grid_.build(); }

void StartSceneGame::updatePositionLevel() { grid_.showPage(); }

void StartSceneGame::clickNextLevel() { grid_.nextPage(); }

void StartSceneGame::clickPreLevel() { grid_.prePage(); }

void StartSceneGame::SwitchMission(int index) { missions_.fill(index); }

std::vector<std::string> StartSceneGame::missionTexts() { return MissionList::texts(); }

// ---------------------------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------------------------
void StartSceneGame::Setting() {
    checkSetting = !checkSetting;
    Parts::setActive(areaSetting, checkSetting);
}

void StartSceneGame::showToggle(const Ref<GameObject>& toggle, bool on) {
    if (!toggle) return;
    Parts::setActive(Parts::childAt(&toggle->transform(), 0), !on);
    Parts::setActive(Parts::childAt(&toggle->transform(), 1), on);
}

void StartSceneGame::ClickMusic() {
    GeneralScript::onOffMusic = !GeneralScript::onOffMusic;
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

void StartSceneGame::OnOffSound() { showToggle(btnSettingSound, GeneralScript::onOffSound); }

void StartSceneGame::ResetDataStory() {
    Preferences& prefs = Preferences::current();
    prefs.setFloat(GeneralScript::kMoneyKey, 0.0f);
    prefs.setFloat(GeneralScript::kCardKey, 0.0f);
    const ProgressFile file = ProgressFile::current();
    // Whether it went is what exists() asks below.
    (void)file.remove();
    if (!file.exists())
        if (WriteLevelInfo* defaults = WriteLevelInfo::Instance()) defaults->CreateFile();
}

void StartSceneGame::AskResetProgress() { Parts::setActive(confirmReset, true); }

void StartSceneGame::CancelResetProgress() { Parts::setActive(confirmReset, false); }

void StartSceneGame::ConfirmResetProgress() {
    Parts::setActive(confirmReset, false);
    ResetDataStory();
    refreshAfterReset();
}

// The screens show the reset state at once: the grid's locks and stars, the tank panel, and a
// battle tank that is still open.
void StartSceneGame::refreshAfterReset() {
    readProgress(true);
    CreateBtnLevel();
    updatePositionLevel();
    if (!tankOpen(GeneralScript::chooseTanks)) GeneralScript::chooseTanks = 0;
    numInfoTank = GeneralScript::chooseTanks;
    UpdateTanker();
}

void StartSceneGame::AskQuit() { Parts::setActive(confirmQuit, true); }

void StartSceneGame::CancelQuit() { Parts::setActive(confirmQuit, false); }

void StartSceneGame::ConfirmQuit() {
    Parts::setActive(confirmQuit, false);
    engine().quitRequested = true;
}

// ---------------------------------------------------------------------------------------------
// Rewarded video
// ---------------------------------------------------------------------------------------------
void StartSceneGame::FunctionViewVideo() {
    KIVBridge* bridge = KIVBridge::Instance();
    if (!bridge) return;
    bridge->ShowRewarded(
        [self = Ref<StartSceneGame>(this)] {
            if (self) self->ViewVideo();
        },
        {});
}

void StartSceneGame::ViewVideo() {
    ClickShop();
    Shop* s = Shop::Instance();
    if (!s) return;
    s->checkViewVideo = true;
    s->OpenChestFree(0);
}

} // namespace ta
