#include "battle/GameManagerLevels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "combat/TankLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/effects/Animation.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "player/TankHealth.h"
#include "services/KIVBridge.h"
#include "state/ChestShopSeam.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/ResultCommit.h"
#include "state/Tags.h"

namespace ta {

namespace {

// Which competitor templates a level draws, by its band of ten levels: with r drawn from 0 to 99,
// r below `fewBelow` takes one of the light tanks 0..3, below `midBelow` one of 4..6, else one
// of the heavy tanks 7..9. A band that takes one kind only draws no r.
struct TemplateBand {
    int fewBelow;
    int midBelow;
};
constexpr std::array<TemplateBand, 7> kTemplateBands{{
    {100, 100},  // levels 0..9: 0..3
    {70, 100},   // 10..19
    {50, 100},   // 20..29
    {20, 70},    // 30..39
    {0, 50},     // 40..49
    {0, 30},     // 50..59
    {0, 0},      // 60..69: 7..9
}};

} // namespace

int GameManagerLevels::drawTemplateNumber(int level) {
    const int band = std::clamp(level / 10, 0, static_cast<int>(kTemplateBands.size()) - 1);
    const TemplateBand& b = kTemplateBands[static_cast<size_t>(band)];
    const bool mixed = b.fewBelow < 100 && b.midBelow > 0;
    const int r = mixed ? Random::range(0, 100) : (b.fewBelow >= 100 ? 0 : 99);
    if (r < b.fewBelow) return Random::range(0, 4);
    if (r < b.midBelow) return Random::range(4, 7);
    return Random::range(7, 10);
}

// ---------------------------------------------------------------------------------------------
// Creation and start
// ---------------------------------------------------------------------------------------------
void GameManagerLevels::awake() {
    instance = this;
    ArenaBattle::awake();
    GeneralScript::setMode(BattleMode::Campaign);
    GeneralScript::clearSkillEffects();
    m_NumRoundsToWin = 1;
    bindBackRequest();
    const int level = GeneralScript::numSelectedLevel;
    if (level < 0 || level >= kLevels || level >= static_cast<int>(prefabMaps.size()) || !maps) {
        // Sent back from start(): a load asked for while the scene is still being swapped in is lost.
        Log::error("battle", "campaign level {} has no arena (levels are 0 to {}); back to the start scene", level,
                   kLevels - 1);
        return;
    }
    buildArena(prefabMaps[static_cast<size_t>(level)], true);
}

void GameManagerLevels::start() {
    if (!mapGame) {
        engine().scenes().loadScene("StartScene");
        return;
    }
    totalAIInMap = GeneralScript::totalTankMode2 + GeneralScript::totalBossMode2;
    resetBattleCounters();
    GeneralScript::pointStarLevels = 0;
    if (mainGame) mainGame->setActive(true);
    if (chooseSkills) chooseSkills->setActive(true);
    if (showResultGame) showResultGame->setActive(false);
    checkKIAR = GeneralScript::pointKills;
    txtMission();
    readOwnedSkills();
}

void GameManagerLevels::onDestroy() {
    ArenaBattle::onDestroy();
    if (instance.get() == this) instance.reset();
}

std::span<const Ref<Transform>> GameManagerLevels::targetList() const { return targetTank; }

// ---------------------------------------------------------------------------------------------
// The HUD mission rows
// ---------------------------------------------------------------------------------------------
GameObject* GameManagerLevels::missionRow(const std::string& name) {
    if (!prefabMission || !contentMissions) return nullptr;
    GameObject* row = engine().instantiate(prefabMission, &contentMissions->transform());
    row->setName(name);
    return row;
}

void GameManagerLevels::setRowText(const Ref<GameObject>& row, const std::string& text) {
    if (!row) return;
    if (Text* label = row->getComponentInChildren<Text>(true)) label->setText(text);
}

std::string GameManagerLevels::secondsRowText() const { return std::to_string(GeneralScript::completeInTime) + "s"; }

std::string GameManagerLevels::killsRowText() const {
    return std::to_string(GeneralScript::pointKills) + "/" + std::to_string(totalAIInMap) + " kills";
}

// A counting row stops at its mission's goal: "3/1 times" would read as a fault once the mission is done.
std::string GameManagerLevels::cappedCount(int count, int goal) {
    return std::to_string(std::min(count, goal)) + "/" + std::to_string(goal);
}

std::string GameManagerLevels::timesRowText() const {
    return cappedCount(GeneralScript::timesUseSkills, GeneralScript::conditionMTimes) + " times";
}

std::string GameManagerLevels::killsInARowText() const {
    return cappedCount(GeneralScript::killInARow, GeneralScript::conditionMKIAR) + " KIAR";
}

// The health mission has no row.
void GameManagerLevels::txtMission() {
    if (GeneralScript::conditionMSeconds > 0) missionSeconds = missionRow("MissionSeconds");
    if (totalAIInMap > 0) missionKills = missionRow("MissionKills");
    if (GeneralScript::conditionMTimes > 0) missionTimes = missionRow("MissionTimes");
    if (GeneralScript::conditionMKIAR > 0) missionKIAR = missionRow("MissionKIAR");
    refreshMissionRows();
}

void GameManagerLevels::refreshMissionRows() {
    setRowText(missionSeconds, secondsRowText());
    setRowText(missionKills, killsRowText());
    setRowText(missionTimes, timesRowText());
    setRowText(missionKIAR, killsInARowText());
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void GameManagerLevels::update() {
    if (!mapGame) return;
    const float dt = Time::deltaTime();
    stepLevelClock(dt);
    refreshMissionRows();
    stepSpawnMarker(dt);
    stepSkillChoice(dt);
    stepReinforcement(dt);
    stepStarAnimation(dt);
    stepNoVideoMessage(dt);
}

// The kills-in-a-row window is a fixed 15 s that starts again every 15 s; a kill does not
// restart it. Every kill credited since the last counted one counts, however many came in one
// frame.
void GameManagerLevels::stepLevelClock(float dt) {
    if (!checkStartEnd) return;
    timeGame += dt;
    GeneralScript::completeInTime = static_cast<int>(std::lround(timeGame));
    timeKIAR += dt;
    if (timeKIAR <= kKillsInARowWindowSeconds) {
        const int newKills = GeneralScript::pointKills - checkKIAR;
        if (newKills <= 0) return;
        checkKIAR = GeneralScript::pointKills;
        GeneralScript::killInARow += newKills;
        if (GeneralScript::killInARow >= GeneralScript::conditionMKIAR) isDoneMKIAR = true;
    } else {
        timeKIAR = 0;
        if (!isDoneMKIAR) GeneralScript::killInARow = 0;
    }
}

bool GameManagerLevels::reinforcementDue(float& timer, float dt) {
    timer += dt;
    if (timer < kReinforcementSeconds) return false;
    timer = 0;
    return true;
}

// A regular replaces a fallen one of the first wave after 2 s; only while the round plays, so
// that nobody arrives on the result.
void GameManagerLevels::stepReinforcement(float dt) {
    if (!roundPlaying || !competitorNT) return;
    if (competitorNT->transform().childCount() >= checkNumChildCount) return;
    if (numTanksMode2 >= GeneralScript::totalTankMode2) return;
    if (reinforcementDue(timeDelay, dt)) CreateCompetitor(false);
}

// ---------------------------------------------------------------------------------------------
// Skill choice and spawning
// ---------------------------------------------------------------------------------------------
void GameManagerLevels::ShowChooseSkills() {
    if (chooseSkills) chooseSkills->setActive(true);
}

void GameManagerLevels::StartGamePlay() {
    if (chooseSkills) chooseSkills->setActive(false);
    SpawnAllTanks();
    startSequence(GameLoop());
    OnOffScriptMapTraps(true);
}

void GameManagerLevels::SpawnAllTanks() {
    checkViewVideo = false;
    Transform* group = spawnGroup();
    Log::debug("battle", "Spawn : {}", group ? group->gameObject().name() : std::string("none"));
    spawnPP = Random::range(0, kSpawnPoints);
    if (!spawnPlayerAtMarker(true)) return;
    numTanksMode2 = GeneralScript::numAppearFirstTime;
    // Each draws its own point away from the player's; two may share one.
    for (int k = 0; k < GeneralScript::numAppearFirstTime; ++k) {
        do spawnP1 = Random::range(0, kSpawnPoints);
        while (spawnP1 == spawnPP);
        const int t = drawTemplateNumber(GeneralScript::numSelectedLevel);
        Transform* p = spawnPoint(spawnP1);
        if (!p) continue;
        placeArrivalEffect(*p);
        spawnCompetitor(*p, t, Tags::kCompetitorMode2);
    }
    targetTank.assign(1, playerTank());
    refillTargets();
    checkNumChildCount = competitorNT ? competitorNT->transform().childCount() : 0;
}

void GameManagerLevels::makeBoss(GameObject& tank) {
    if (auto* health = tank.getComponent<CompetitorHealth>()) health->isBoss = true;
    if (auto* cannon = TankLayout::cannon<CompetitorShooting>(tank.transform())) cannon->isBoss = true;
    tank.transform().setLocalScale(glm::vec3(kBossScale));
    Transform* hullMesh = TankLayout::meshObject(TankLayout::hull(tank.transform()));
    if (prefabBossMark && hullMesh) engine().instantiate(prefabBossMark, hullMesh);
}

void GameManagerLevels::CreateCompetitor(bool boss) {
    // Four distinct points, as for a deathmatch round; the newcomer takes the first competitor's.
    drawSpawnIndices();
    const int level = GeneralScript::numSelectedLevel;
    const int t = drawTemplateNumber(level);
    if (!boss) Log::debug("battle", "level ****************** {}", level);
    if (Transform* p = spawnPoint(spawnP1)) {
        placeArrivalEffect(*p);
        GameObject* tank = spawnCompetitor(*p, t, Tags::kCompetitorMode2, [&](GameObject& made) {
            if (boss) makeBoss(made);
        });
        // The skills were drawn for the first wave; a newcomer draws its own, the others keep theirs.
        if (PlayerSkills* skills = PlayerSkills::Instance(); skills && tank) skills->pickSkillFor(tank->transform());
    } else {
        Log::error("battle", "arena kind {} has no spawn point {}", GeneralScript::chooseMaps, spawnP1);
    }
    // Counted even when it could not be placed, so that the level still ends.
    if (boss) ++numBossMode2;
    else ++numTanksMode2;
    refillTargets();
    for (const Ref<Transform>& t : targetTank)
        Log::debug("battle", "///////////////////// target : {}", t ? t->gameObject().name() : std::string("none"));
}

// Entries 1 onwards from the competitors present; entry 0 keeps the player's tank.
void GameManagerLevels::refillTargets() {
    Transform* container = competitorContainer();
    const int n = container ? container->childCount() : 0;
    if (targetTank.empty()) targetTank.emplace_back(playerTank());
    targetTank.resize(static_cast<size_t>(1 + n));
    for (int k = 0; k < n; ++k) targetTank[static_cast<size_t>(k + 1)] = container->child(k);
}

// ---------------------------------------------------------------------------------------------
// The round
// ---------------------------------------------------------------------------------------------
Sequence GameManagerLevels::RoundStarting() {
    checkStartEnd = true;
    DisableTankControl();
    ++m_RoundNumber;
    if (m_MessageText) m_MessageText->setText(kReadyMessage);
    co_await waitSeconds(kRoundStartSeconds);
}

Sequence GameManagerLevels::RoundPlaying() {
    EnableTankControl();
    if (m_MessageText) m_MessageText->setText("");
    roundPlaying = true;
    while (!OneTankLeft()) co_await nextFrame();
    roundPlaying = false;
}

Sequence GameManagerLevels::RoundEnding() {
    DisableTankControl();
    if (m_MessageText) m_MessageText->setText(EndMessage());
    co_await waitSeconds(kRoundEndSeconds);
}

int GameManagerLevels::countActiveCompetitors() const {
    int n = 0;
    if (competitorNT)
        for (Transform* c : competitorNT->transform().children())
            if (c->gameObject().activeSelf()) ++n;
    return n;
}

// The player is tested first: a player who falls with the last competitor loses. While nobody
// is left and the roster is not used up, the regular and the boss timers run; the regular one is
// the same timer the frame's reinforcement step adds to.
bool GameManagerLevels::OneTankLeft() {
    Transform* player = playerTank();
    if (!player || !player->gameObject().activeSelf()) {
        youWinOrLose = false;
        return true;
    }
    const int present = countActiveCompetitors();
    Log::debug("battle", "Check --------------///////////// : {}", present + 1);
    if (present > 0) return false;
    if (numTanksMode2 >= GeneralScript::totalTankMode2 && numBossMode2 >= GeneralScript::totalBossMode2) {
        Log::debug("battle", "run case 2 //////////////////////// ");
        youWinOrLose = true;
        return true;
    }
    Log::debug("battle", "run case 1 //////////////////////// ");
    const float dt = Time::deltaTime();
    if (numTanksMode2 < GeneralScript::totalTankMode2 && reinforcementDue(timeDelay, dt)) CreateCompetitor(false);
    if (GeneralScript::totalBossMode2 > 0 && numBossMode2 < GeneralScript::totalBossMode2 &&
        reinforcementDue(timeDelayBoss, dt))
        CreateCompetitor(true);
    return false;
}

// ---------------------------------------------------------------------------------------------
// The result
// ---------------------------------------------------------------------------------------------
// The page and the hazards, and the level clock stops; judging the missions, the stars and the
// coins come with the result screen.
void GameManagerLevels::ShowResultGame() {
    if (KIVBridge* bridge = KIVBridge::Instance()) bridge->ShowInterstitial([] {});
    Log::debug("battle", "you lose or win ///////////////////// ? {}", youWinOrLose);
    if (checkSoundOnOff) {
        checkSoundOnOff = false;
        GeneralScript::onOffSound = true;
    }
    OnOffScriptMapTraps(false);
    Log::debug("battle", "Show result game after finish level");
    Log::debug("battle", "level ? : {}", GeneralScript::numSelectedLevel);
    Log::debug("battle", "times use skill ? : {}", GeneralScript::timesUseSkills);
    Log::debug("battle", "done kill in a row : {}", isDoneMKIAR);
    if (showResultGame) showResultGame->setActive(true);
    if (shop) shop->setActive(false);
    if (winner) winner->setActive(youWinOrLose);
    if (loser) loser->setActive(!youWinOrLose);
    showMissionResult();
    resultShown = true;
    checkStartEnd = false;
}

// ---------------------------------------------------------------------------------------------
// Mission evaluation and rewards
// ---------------------------------------------------------------------------------------------
namespace {
// Where the stars of rows 0, 1 and 2 land, in their list's units.
constexpr std::array<glm::vec2, MissionResult::kStarRows> kStarPlaces{{{20, 188}, {20, 9}, {20, -172}}};

void setChildText(GameObject& row, const char* child, const std::string& text) {
    Transform* t = row.transform().find(child);
    Text* label = t ? t->gameObject().getComponent<Text>() : nullptr;
    if (label) label->setText(text);
}

void setChildActive(GameObject& parent, const char* child, bool on) {
    if (Transform* t = parent.transform().find(child)) t->gameObject().setActive(on);
}
} // namespace

// What the result judges and pays, once the page is shown: the rows, the stars, the coins and the
// progress. The progress is reread here, and the markers judged on what it holds now, so that
// nothing another screen wrote since the level started is lost.
void GameManagerLevels::showMissionResult() {
    const std::optional<MissionResult::PlayerHealth> health = playerHealth();
    Log::debug("battle", "current tank health : {}", health ? health->current : 0);
    Log::debug("battle", "start tank health : {}", health ? health->starting : 0);
    setVideoButtonInteractable(!checkViewVideo);
    if (const Ref<GameObject>& rows = youWinOrLose ? cntShowMissionWinner : cntShowMissionLoser)
        engine().destroyChildren(rows->transform());
    // The stars, markers, next level and coins are stored as one (ResultCommit).
    const ProgressFile file = ProgressFile::current();
    ResultCommit result;
    result.changeProgress(file, game, [this](gameInfor& progress) { judgeAndRecord(progress); });
    buildResultRows();
    // Stars times the reward, whatever the rows show (a mission paid before shows half); the page
    // says what was credited.
    coinsCredited = GeneralScript::pointStarLevels * GeneralScript::moneyPerLevel;
    result.credit(GeneralScript::kMoneyKey, static_cast<float>(coinsCredited));
    if (!result.commit(file, Preferences::current()))
        Log::error("battle", "the result of level {} is not stored", GeneralScript::numSelectedLevel + 1);
    if (Text* total = (youWinOrLose ? txtTotalWinner : txtTotalLoser).get())
        total->setText("Coins earned: " + std::to_string(coinsCredited));
}

std::optional<MissionResult::PlayerHealth> GameManagerLevels::playerHealth() const {
    const TankHealth* health = TankHealth::Instance();
    if (!health) return std::nullopt;
    return MissionResult::PlayerHealth{health->m_CurrentHealth, health->m_StartingHealth};
}

void GameManagerLevels::judgeAndRecord(gameInfor& progress) {
    const int level = GeneralScript::numSelectedLevel;
    levelInfor unrecorded;
    const bool known = level >= 0 && level < static_cast<int>(progress.levelInfor.size());
    levelInfor& record = known ? progress.levelInfor[static_cast<size_t>(level)] : unrecorded;
    missionResult = MissionResult::judge(totalAIInMap, isDoneMKIAR, playerHealth(), record);
    nextLevels = missionResult.nextLevels;
    GeneralScript::pointStarLevels += missionResult.achievedCount();
    nextLevelOpened = MissionResult::recordStars(progress, level, GeneralScript::pointStarLevels, nextLevels);
}

// One row per mission under the page's container, each with its star, made hidden.
void GameManagerLevels::buildResultRows() {
    const Ref<GameObject>& container = youWinOrLose ? cntShowMissionWinner : cntShowMissionLoser;
    if (!prefabResultMission || !container) return;
    for (const MissionResult::Row& r : missionResult.rows) {
        GameObject* row = engine().instantiate(prefabResultMission, &container->transform());
        // The page's look follows the level's result, not the mission's.
        setChildActive(*row, "activeUnit", youWinOrLose);
        setChildActive(*row, "inactiveUnit", !youWinOrLose);
        // Beside it, the row's own colour: achieved or not.
        setChildActive(*row, "achievedUnit", r.achieved);
        setChildActive(*row, "missedUnit", !r.achieved);
        setChildText(*row, "txtMission", r.text);
        setChildText(*row, "txtResult", r.achieved ? "True" : "False");
        setChildText(*row, "txtMoney", std::to_string(r.coins));
        createResultStar(*row);
    }
    if (GameObject* button = resultButton()) button->setActive(false);
}

void GameManagerLevels::createResultStar(GameObject& row) {
    row.transform().setLocalScale(glm::vec3(1));
    const Ref<GameObject>& list = youWinOrLose ? listStarGoldWin : listStarGoldLose;
    if (!prefabStarGold || !list || !pointStarGold) return;
    GameObject* star =
        engine().instantiate(prefabStarGold, pointStarGold->position(), pointStarGold->rotation(), &list->transform());
    star->transform().setLocalScale(glm::vec3(1));
    star->setActive(false);
    resultStars.push_back({star});
}

// The achieved rows' stars fly in one after the other (MissionResult::starTimes), then the page's
// button shows, stars or not. Only the rows that exist are read.
void GameManagerLevels::stepStarAnimation(float dt) {
    if (!resultShown) return;
    timeFlyStarGold += dt;
    const float t = timeFlyStarGold;
    const std::array<bool, MissionResult::kStarRows> achieved{missionResult.rowAchieved(0), missionResult.rowAchieved(1),
                                                              missionResult.rowAchieved(2)};
    const auto times = MissionResult::starTimes(achieved);
    checkStarGold1 = achieved[0];
    checkStarGold2 = achieved[0] && achieved[1] && t >= times[1].show;
    const size_t stars = std::min(resultStars.size(), static_cast<size_t>(MissionResult::kStarRows));
    for (size_t k = 0; k < stars; ++k) {
        if (!achieved[k] || t < times[k].show) continue;
        ResultStar& s = resultStars[k];
        showStar(s, k);
        if (t < times[k].start || s.started || !s.star) continue;
        s.started = true;
        if (auto* animation = s.star->getComponent<Animation>()) animation->play();
    }
    if (t >= kResultButtonsSeconds)
        if (GameObject* button = resultButton()) button->setActive(true);
}

// One flight per star: a move asked again each frame would start over each frame and land late.
void GameManagerLevels::showStar(ResultStar& s, size_t row) {
    if (s.shown || !s.star) return;
    s.shown = true;
    s.star->setActive(true);
    Tween::anchorPos(rectTransformOf(*s.star), kStarPlaces[row], kStarFlySeconds);
}

GameObject* GameManagerLevels::shownPage() const { return (youWinOrLose ? winner : loser).get(); }

// "btnNext" on the won page, "btnPlayAgain" on the lost one.
GameObject* GameManagerLevels::resultButton() const {
    GameObject* page = shownPage();
    Transform* button = page ? page->transform().find(youWinOrLose ? "btnNext" : "btnPlayAgain") : nullptr;
    return button ? &button->gameObject() : nullptr;
}

void GameManagerLevels::setVideoButtonInteractable(bool on) {
    GameObject* page = shownPage();
    Transform* video = page ? page->transform().find("viewVideo") : nullptr;
    if (Button* button = video ? video->gameObject().getComponent<Button>() : nullptr) button->setInteractable(on);
}

// Both keep the skill slots: the next level starts with the same skills.
void GameManagerLevels::NextLevelGame() {
    GeneralScript::checkNextLevel = 1;
    engine().scenes().loadScene("StartScene");
}

void GameManagerLevels::PlayAgainLevelGame() {
    GeneralScript::checkNextLevel = 2;
    engine().scenes().loadScene("StartScene");
}

void GameManagerLevels::ClickShop() {
    if (shop) shop->setActive(true);
    if (ChestShopSeam* chests = ChestShopSeam::current()) chests->ResetInterface();
}

// The reward comes only when the bridge reports the video watched, and at most once a result:
// later taps, late reports and reports after the scene is gone do nothing. While no video can
// be shown the player is told so.
void GameManagerLevels::FunctionViewVideo() {
    if (checkViewVideo) return;
    KIVBridge* bridge = KIVBridge::Instance();
    if (!bridge || !bridge->IsRewardedReady()) {
        if (noVideoMessage) noVideoMessage->setActive(true);
        noVideoTimer = kNoVideoSeconds;
    }
    if (bridge) bridge->ShowRewarded(videoRewardAction(), {});
}

std::function<void()> GameManagerLevels::videoRewardAction() {
    return [self = Ref<GameManagerLevels>(this)] {
        if (self) self->ViewVideo();
    };
}

void GameManagerLevels::ViewVideo() {
    if (checkViewVideo) return;
    checkViewVideo = true;
    setVideoButtonInteractable(false);
    ClickShop();
    if (ChestShopSeam* chests = ChestShopSeam::current()) {
        chests->checkViewVideoCase2 = true;
        chests->OpenChestFree(0);
    }
}

void GameManagerLevels::backFromShop() { BackShowResult(); }

void GameManagerLevels::BackShowResult() {
    if (shop) shop->setActive(false);
    setVideoButtonInteractable(!checkViewVideo);
}

void GameManagerLevels::stepNoVideoMessage(float dt) {
    if (noVideoTimer <= 0) return;
    noVideoTimer -= dt;
    if (noVideoTimer <= 0 && noVideoMessage) noVideoMessage->setActive(false);
}

} // namespace ta
