// The deathmatch flow: skill choice, spawns, rounds, result and leaving.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <spdlog/sinks/ostream_sink.h>

#include "BattleSceneFixture.h"
#include "battle/GameManager.h"
#include "battle/GameManagerBackground.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Runs the deathmatch scene in a real engine and checks it frame by frame through the controller's
// public state. A test usually steps one frame, fills the three skill slots, and steps another
// frame to start the battle. It then ends rounds by destroying the competitors or deactivating the
// player's tank. The slots, the mode and the sound switch are static in GeneralScript, so they are
// shared with the controller and not owned by the scene. load() can be called again inside a test
// to start over with another seed, which is why gm() and player() look their objects up on each
// call.
struct DeathmatchFixture : testing::BattleSceneFixture {
    void SetUp() override { load(1); }
    // Returns void because ASSERT_TRUE needs it; a failed assertion returns from load() only, so
    // the calling test body carries on.
    void load(std::uint64_t seed) {
        freshEngine(seed);
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
    }
    // Dereferences the instance unchecked, so call it only while MainGame is the active scene;
    // Instance() is null once the battle has been left.
    GameManager& gm() { return *GameManager::Instance(); }
    std::string message() { return gm().m_MessageText->text(); }
    // Only writes the slots: the controller notices them on the next frame, so callers must step
    // one before expecting tanks. at() throws if fewer than three skills are owned.
    void pickThreeSkills() {
        GeneralScript::chooseSkill1 = gm().listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm().listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm().listSkillAccept.at(2);
    }
    // The container gets its one child when the battle starts, so this must not be called during
    // the skill choice.
    GameObject* player() { return &gm().tankPlayerNT->transform().child(0)->gameObject(); }
    // The container is not empty when this returns; the destroys need a frame to take effect, and
    // the controller sees the result in the frame after that.
    void killCompetitors() {
        for (Transform* t : gm().competitorNT->transform().children()) engine->destroy(&t->gameObject());
    }
};

TEST(DeathmatchCoins, Totals) {
    struct Case {
        int kills, assists, won, coins;
    };
    // The first case is 4 x 30 for kills, 2 x 15 for assists and 3 x 60 for won rounds: 120 + 30 +
    // 180 = 330.
    for (const Case& c : {Case{4, 2, 3, 330}, Case{0, 0, 0, 0}, Case{0, 0, 5, 300}, Case{1, 1, 0, 45}})
        EXPECT_EQ(GameManager::totalCoins(c.kills, c.assists, c.won), c.coins) << c.kills << " " << c.assists;
}

TEST_F(DeathmatchFixture, CreationSetsTheModeAndTheFirstArena) {
    EXPECT_TRUE(GeneralScript::isMode(BattleMode::Deathmatch));
    EXPECT_EQ(gm().mapGame->name(), "MapLaserStation(Clone)");
    EXPECT_EQ(GeneralScript::chooseMaps, 0);
    EXPECT_NE(gm().cam.get(), nullptr);
    // The checks above hold straight after loading; those on the panels and the owned skills are
    // made after a first frame.
    frames(1);
    EXPECT_TRUE(gm().chooseSkills->activeSelf());
    EXPECT_FALSE(gm().showResultGame->activeSelf());
    EXPECT_GE(gm().listSkillAccept.size(), 3u);
}

TEST_F(DeathmatchFixture, TheControllerIsTheRunningBattleWithOneTargetEntryPerTank) {
    BattleSeam* battle = BattleSeam::current();
    ASSERT_EQ(battle, &gm());
    EXPECT_EQ(battle->effectsContainer(), gm().assetsNT.get());
    EXPECT_EQ(battle->arenaCamera(), gm().cam.get());
    EXPECT_EQ(battle->fireButton(), gm().btnShoot.get());
    frames(1);
    pickThreeSkills();
    frames(1);
    EXPECT_EQ(battle->playerTank(), &player()->transform());
    // The span is taken once and read again after the kills, so it also shows that the controller
    // keeps its entries in place instead of shrinking the list.
    const std::span<const Ref<Transform>> list = battle->targetList();
    ASSERT_EQ(list.size(), 4u) << "the player's tank and three competitors";
    EXPECT_EQ(list[0].get(), &player()->transform());
    // Entry 0 is the player, so competitor i sits at entry i + 1, in the same order as the
    // container's children.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<size_t>(i) + 1].get(), gm().competitorNT->transform().child(i));
    killCompetitors();
    frames(1);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_FALSE(list[i]) << "entries are weak";
}

TEST_F(DeathmatchFixture, ThreeSkillsPickedStartTheBattleAtOnce) {
    frames(30);
    pickThreeSkills();
    frames(1);
    EXPECT_FALSE(gm().chooseSkills->activeSelf());
    EXPECT_EQ(PlayerSkills::Instance()->timesOpened, 1);
    EXPECT_EQ(message(), "ROUND 1");
    EXPECT_EQ(gm().tankPlayerNT->transform().childCount(), 1);
    EXPECT_EQ(gm().competitorNT->transform().childCount(), 3);
}

TEST_F(DeathmatchFixture, AutomaticChoiceFillsOnlyEmptySlotsWithDistinctOwnedSkills) {
    frames(1);
    // The last owned skill goes into the middle slot, so the automatic choice has to work around a
    // filled slot and avoid repeating its id.
    const int kept = gm().listSkillAccept.back();
    GeneralScript::chooseSkill2 = kept;
    const int took = framesUntil([&] { return !gm().chooseSkills->activeSelf(); });
    // Five seconds at sixty frames each is 300 frames; the tolerance of 2 allows for the frame
    // already run and for rounding in the summed time.
    EXPECT_NEAR(took, 5 * 60, 2);
    EXPECT_EQ(GeneralScript::chooseSkill2, kept);
    const std::set<int> slots{GeneralScript::chooseSkill1, GeneralScript::chooseSkill2, GeneralScript::chooseSkill3};
    EXPECT_EQ(slots.size(), 3u);
    // A slot left at -1 would still count as a distinct value in the set above, so this membership
    // check is what proves that each slot was really filled.
    for (int s : slots) EXPECT_NE(std::find(gm().listSkillAccept.begin(), gm().listSkillAccept.end(), s), gm().listSkillAccept.end());
    EXPECT_EQ(PlayerSkills::Instance()->timesOpened, 1);
}

// Whatever the owned list holds, the automatic choice returns; it fills what distinct ids allow.
TEST_F(DeathmatchFixture, AutomaticChoiceEndsWhateverTheOwnedListHolds) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        int distinctSlotsFilled;
    };
    const Case cases[] = {
        {"nothing owned", {}, 0},
        {"one id", {5}, 1},
        {"one id many times", {5, 5, 5, 5}, 1},
        {"two ids repeated", {5, 5, 9, 9, 5}, 2},
        {"three ids among repeats", {5, 5, 9, 9, 2}, 3},
    };
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots are static and keep the previous case's picks, so they go back to -1, the
        // empty mark, before each case.
        GeneralScript::chooseSkill1 = GeneralScript::chooseSkill2 = GeneralScript::chooseSkill3 = -1;
        gm().listSkillAccept = c.owned;
        // Called directly, without waiting for the countdown. A choice that kept drawing until it
        // had three distinct ids would hang here on the shorter lists.
        gm().AutoChooseSkill();
        // The set drops repeats, so {5, 5, 9, 9, 5} must give exactly the two ids 5 and 9, however
        // the third slot ends up.
        std::set<int> filled;
        for (int s : {GeneralScript::chooseSkill1, GeneralScript::chooseSkill2, GeneralScript::chooseSkill3})
            if (s != -1) filled.insert(s);
        EXPECT_EQ(static_cast<int>(filled.size()), c.distinctSlotsFilled);
    }
}

TEST_F(DeathmatchFixture, SpawnPointsAreDistinctOverManySeeds) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        load(seed);
        frames(1);
        pickThreeSkills();
        frames(1);
        // The four spawn indices, the player's and the three competitors', must all differ; one
        // shared index would leave the set with 3 entries.
        const std::set<int> points{gm().spawnPP, gm().spawnP1, gm().spawnP2, gm().spawnP3};
        ASSERT_EQ(points.size(), 4u) << "seed " << seed;
        std::set<std::pair<int, int>> places;
        for (auto& t : gm().targetTank) {
            ASSERT_TRUE(t);
            // Coordinates are cut to whole units before comparing, so two tanks within the same
            // unit square count as one place and fail the check below.
            places.insert({static_cast<int>(t->position().x), static_cast<int>(t->position().z)});
        }
        EXPECT_EQ(places.size(), 4u);
    }
}

TEST_F(DeathmatchFixture, RoundMessagesAndTheirTiming) {
    frames(1);
    pickThreeSkills();
    frames(1);
    EXPECT_EQ(message(), "ROUND 1");
    EXPECT_FALSE(player()->activeSelf());  // round 1: tanks wait through the message
    // The count starts after the frame that showed the message, hence about 60 frames with a
    // tolerance of 1.
    EXPECT_NEAR(framesUntil([&] { return message().empty(); }), 60, 1);
    EXPECT_TRUE(player()->activeSelf());
    killCompetitors();
    // One frame for the destroys to take effect, the next one sees the empty container.
    EXPECT_EQ(framesUntil([&] { return message() == "YOU WIN"; }), 2);
    EXPECT_NEAR(framesUntil([&] { return message() == "ROUND 2"; }), 120, 1);
    // From round 2 on the tanks are fresh and active during the message.
    EXPECT_TRUE(player()->activeSelf());
    EXPECT_EQ(gm().targetTank[0].get(), &player()->transform());
    EXPECT_EQ(gm().winGamePlayer, 1);
}

TEST_F(DeathmatchFixture, PlayerDyingWithTheLastCompetitorLosesTheRound) {
    frames(1);
    pickThreeSkills();
    // Waits until the first round's message has cleared, so that the deaths below fall within play
    // and not during the message, when the player's tank is inactive anyway.
    framesUntil([&] { return message().empty() && GeneralScript::chooseSkill1 != -1 && gm().m_RoundNumber == 1; });
    killCompetitors();
    // An inactive player's tank counts as dead. Both sides are gone before the next frame, so the
    // controller meets the two conditions together and the loss must take precedence.
    player()->setActive(false);
    frames(2);
    EXPECT_EQ(message(), "YOU LOSE");
    EXPECT_EQ(gm().winGamePlayer, 0);
}

TEST_F(DeathmatchFixture, FiveRoundsThenTheResultPaysCoins) {
    prefs.setFloat("money", 100);
    frames(1);
    pickThreeSkills();
    std::set<std::string> arenas;
    for (int round = 1; round <= 5; ++round) {
        // Waiting for the number and the empty message together skips the previous round's result
        // and the new round's announcement. A negative return from framesUntil fails the test
        // here.
        ASSERT_GE(framesUntil([&] { return gm().m_RoundNumber == round && message().empty(); }), 0) << round;
        arenas.insert(gm().mapGame->name());
        // Rounds 1, 3 and 5 are won and rounds 2 and 4 lost, which gives the 3 wins expected
        // below.
        if (round % 2) killCompetitors();
        else player()->setActive(false);
        frames(1);
    }
    // Set after the last round is decided but before the result is shown, so these counts are the
    // ones paid: 120 + 30 + 180 = 330 coins on top of the 100 saved, making 430.
    GeneralScript::pointKills = 4;
    GeneralScript::pointAssits = 2;
    ASSERT_GE(framesUntil([&] { return gm().resultShown; }), 0);
    EXPECT_TRUE(gm().showResultGame->activeSelf());
    EXPECT_EQ(gm().winGamePlayer, 3);
    // A result row keeps its texts as children, and the index picks one; the Win row starts with
    // its label at child 0.
    auto row = [&](const Ref<GameObject>& r, int child) {
        return r->transform().child(child)->gameObject().getComponent<Text>()->text();
    };
    EXPECT_EQ(row(gm().showKills, 1), "4");
    EXPECT_EQ(row(gm().showAssits, 1), "2");
    EXPECT_EQ(row(gm().showWinGame, 0), "Win 3/5 Game :");
    EXPECT_EQ(row(gm().showWinGame, 1), "180");
    EXPECT_EQ(row(gm().showTotalCoin, 1), "330");
    // Beside each count its coins: 4 kills x 30, 2 assists x 15 (the Win row's value is its coins).
    EXPECT_EQ(row(gm().showKills, 2), "+120");
    EXPECT_EQ(row(gm().showAssits, 2), "+30");
    EXPECT_FLOAT_EQ(prefs.getFloat("money"), 430);
    EXPECT_FALSE(GeneralScript::onOffSound);  // switched off for the result screen
    const int rounds = gm().m_RoundNumber;
    frames(300);
    EXPECT_EQ(gm().m_RoundNumber, rounds);  // no sixth round
}

TEST_F(DeathmatchFixture, BackEmptiesTheSlotsRestoresSoundAndLoadsTheStartScene) {
    frames(1);
    pickThreeSkills();
    frames(1);
    GeneralScript::onOffSound = false;
    // Marks the sound as one to be restored: with this flag set, leaving turns onOffSound back on.
    gm().checkSoundOnOff = true;
    gm().ClickBackStartGame();
    EXPECT_EQ(GeneralScript::chooseSkill1, -1);
    EXPECT_EQ(GeneralScript::chooseSkill2, -1);
    EXPECT_EQ(GeneralScript::chooseSkill3, -1);
    EXPECT_TRUE(GeneralScript::onOffSound);
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene");
    EXPECT_EQ(GameManager::Instance(), nullptr);
    ASSERT_NE(GameManagerBackground::Instance(), nullptr);
    EXPECT_EQ(BattleSeam::current(), static_cast<BattleSeam*>(GameManagerBackground::Instance()))
        << "the deathmatch ends with its scene; the start menu's demo is the running battle";
}

// A tap as a finger makes it, on the centre of a control of the scene.
void tap(Engine& engine, const std::string& path) {
    GameObject* control = engine.find(path);
    ASSERT_NE(control, nullptr) << path;
    const glm::vec2 at = rectTransformOf(*control).screenRect().center();
    // Press and release are given to separate frames, so the control sees a full tap and the click
    // is handled by the time this function returns.
    engine.input().pushPointer({1, PointerPhase::Down, at});
    engine.frame(testing::BattleSceneFixture::kFrame);
    engine.input().pushPointer({1, PointerPhase::Up, at});
    engine.frame(testing::BattleSceneFixture::kFrame);
}

// One modal at a time: the back control leaves from a round, and every panel over it (the skill
// choice, the pause, the result) takes a tap on its place; the result's own CONTINUE leaves.
TEST_F(DeathmatchFixture, TheBackControlLeavesFromARoundAndEveryPanelTakesItsTaps) {
    enum class State { SkillChoice, Round, Paused, Result };
    struct Case {
        State state;
        const char* name;
        bool leaves;
    };
    for (const Case& c : {Case{State::SkillChoice, "skill choice", false}, Case{State::Round, "round", true},
                          Case{State::Paused, "paused", false}, Case{State::Result, "result", false}}) {
        load(1);
        frames(1);
        if (c.state != State::SkillChoice) {
            pickThreeSkills();
            // Ninety frames outlast the first round's message of about 60, so the tap comes during
            // play.
            frames(90);
        }
        if (c.state == State::Paused) engine->onPauseRequested();
        if (c.state == State::Result) {
            // Opens the result directly instead of playing five rounds to reach it.
            gm().ShowResultGame();
            frames(1);
        }
        ASSERT_EQ(gm().chooseSkills->activeSelf(), c.state == State::SkillChoice);
        // The tap goes to the back control's place on the screen, not to the control itself, so a
        // panel lying over it receives the tap instead.
        tap(*engine, "MainGame/BackControl/BtnBack");
        frames(1);
        EXPECT_EQ(engine->scenes().activeSceneName() == "StartScene", c.leaves) << c.name;
        if (c.state != State::Result) continue;
        tap(*engine, "MainGame/ShowResultGame/Panel/BtnBack");
        frames(1);
        EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene") << "the result's CONTINUE";
    }
}

TEST_F(DeathmatchFixture, FirstRoundTanksArriveWithTheirEffect) {
    frames(1);
    ASSERT_TRUE(gm().prefabsTankAppear) << "the scene gives the arrival effect";
    pickThreeSkills();
    frames(1);
    int arrivals = 0;
    // The effects are recognised by their clone name among the children of the assets container,
    // since other objects may be put there too.
    for (Transform* t : gm().assetsNT->transform().children())
        if (t->gameObject().name() == "TankAppear(Clone)") ++arrivals;
    EXPECT_EQ(arrivals, 4) << "the player and three competitors";
}

TEST_F(DeathmatchFixture, ResultCoversTheBattleHudAndTheLastMessage) {
    frames(1);
    gm().ShowResultGame();
    frames(1);
    GameObject* backdrop = engine->find("MainGame/ShowResultGame/Backdrop");
    ASSERT_NE(backdrop, nullptr);
    RectTransform& cover = rectTransformOf(*backdrop);
    const Rect screen = cover.screenRect();
    for (const char* path : {"MainGame/HUD/Message", "MainGame/HUD/BtnShoot"}) {
        GameObject* under = engine->find(path);
        ASSERT_NE(under, nullptr) << path;
        const Rect r = rectTransformOf(*under).screenRect();
        // Both rectangles are axis-aligned, so holding the lowest and the highest corner means
        // that the whole control is covered.
        EXPECT_TRUE(screen.contains(r.min) && screen.contains(r.max())) << path << " shows beside the result";
    }
}

TEST_F(DeathmatchFixture, DebugKeyPLeavesTheBattle) {
    frames(1);
    engine->input().pressKey("p");
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene");
}

// Each debug key leaves a line in the log, the skill keys too (the skill slots press the buttons).
TEST_F(DeathmatchFixture, EveryDebugKeyWritesALogLine) {
    std::ostringstream logged;
    // Ties the sink to the scope, so it is removed even when an assertion returns early. It is
    // declared after the stream it writes to and therefore destroyed first, which keeps the log
    // from writing to a dead stream.
    struct Capture {
        std::shared_ptr<spdlog::sinks::sink> sink;
        explicit Capture(std::ostream& to) : sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(to)) { Log::addSink(sink); }
        ~Capture() { Log::removeSink(sink); }
    } capture(logged);
    frames(1);
    pickThreeSkills();
    frames(90);
    // The p key must stay last because it leaves the battle, and the other keys need it running.
    for (const char* key : {"h", "j", "k", "l", "p"}) {
        // Emptied for each key, so that an earlier key's line cannot satisfy the search.
        logged.str("");
        engine->input().pressKey(key);
        frames(1);
        EXPECT_NE(logged.str().find(std::string("debug key ") + key), std::string::npos) << key;
    }
    EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene");
}

} // namespace
} // namespace ta
