// The player's health: hits with the enlarge halving, damage numbers, the death that happens
// once, the bar's colour rule and the popup texts.
#include "PlayerArena.h"

#include "combat/HealthDisplay.h"
#include "platform/TempFolder.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/FloatingText.h"
#include "player/FloatingTextController.h"
#include "player/FloatingTextScript.h"
#include "player/TankHealth.h"
#include "state/ProgressFile.h"
#include "state/SoundRuleCases.h"

namespace ta::testing {
namespace {

// Checks the player's TankHealth on a real tank of type 0: a hit enters through TakeDamage, which
// lowers the health, moves the slider, recolours its fill and adds a number as a child of the
// tank. At zero or below the tank dies and switches itself off, and switching it on again refills
// it. The tests look at the tank's children, the bar and the audio log, and run frames where
// something depends on time, at 60 to the second. The activation test and the colour rule need no
// arena and stand outside the fixture.
constexpr glm::vec4 kGreen{0, 1, 0, 1};
// Both colours are compared exactly, so they have to equal the ones the tank's bar is built with.
constexpr glm::vec4 kRed{1, 0, 0, 1};

struct Health : PlayerArena {
    GameObject* tank = nullptr;
    TankHealth* health = nullptr;
    // The base class has to run first, because player() needs its engine and arena.
    void SetUp() override {
        PlayerArena::SetUp();
        tank = player(0);
        health = tank->getComponent<TankHealth>();
    }
    // Returns the texts in child order. Numbers already marked for destruction still hang on the
    // tank, so they are left out.
    std::vector<std::string> damageNumbers() const {
        std::vector<std::string> out;
        for (Transform* t : tank->transform().children())
            if (t->gameObject().getComponent<FloatingTextScript>() && !t->gameObject().destroyPending())
                out.push_back(t->gameObject().getComponent<TextMesh>()->text());
        return out;
    }
};

TEST_F(Health, StartsFromTheTankRecordWithAFullGreenBar) {
    EXPECT_EQ(health->m_StartingHealth, health->game.tankInfor.at(0).blood);
    EXPECT_EQ(health->m_CurrentHealth, health->m_StartingHealth);
    EXPECT_FLOAT_EQ(health->m_Slider->maxValue(), static_cast<float>(health->m_StartingHealth));
    EXPECT_EQ(health->m_FillImage->color(), kGreen);
}

TEST_F(Health, HitsNumbersAndTheEnlargeHalving) {
    struct Case {
        int mode;
        bool enlarged;
        int hit;
        // The loss after halving, which rounds down: a hit of 15 on an enlarged tank costs 7, and
        // a hit of 1 costs nothing.
        int lost;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {1, false, 20, 20, {"-20"}},
        {2, false, 3, 3, {"-3"}},
        {1, true, 15, 7, {"-7"}},
        {1, true, 1, 0, {}},   // halved to nothing: no number either
        {1, false, 0, 0, {}},  // a shielded hit
        {0, false, 20, 20, {}},  // the menu battle shows no numbers
    };
    for (const Case& c : cases) {
        // A fresh tank for each case, or the numbers of the case before would still be among its
        // children.
        restart();
        GeneralScript::modePlayer = c.mode;
        GeneralScript::zoomTank = c.enlarged;
        const int before = health->m_CurrentHealth;
        health->TakeDamage(c.hit);
        EXPECT_EQ(before - health->m_CurrentHealth, c.lost) << "hit " << c.hit;
        EXPECT_EQ(damageNumbers(), c.numbers) << "hit " << c.hit << " mode " << c.mode;
        // The slider holds health points, not a fraction, so a hit of 20 moves it by 20.
        EXPECT_FLOAT_EQ(health->m_Slider->value(), static_cast<float>(health->m_CurrentHealth));
    }
}

TEST_F(Health, DamageNumberRisesTurnsWithTheCameraAndGoesAfterThreeSeconds) {
    health->TakeDamage(10);
    frames(1);
    Transform* number = nullptr;
    for (Transform* t : tank->transform().children())
        if (t->gameObject().getComponent<FloatingTextScript>()) number = t;
    ASSERT_NE(number, nullptr);
    const glm::vec3 local = number->localPosition();
    EXPECT_NEAR(local.y, 0.7f, 1e-4f);
    // Only a range is checked, since the number may land anywhere up to half a unit to either
    // side.
    EXPECT_LE(std::abs(local.x), 0.5f);
    EXPECT_FLOAT_EQ(local.z, 0.0f);
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle. With
    // the frame above, 183 frames pass, just over three seconds.
    const Ref<Transform> kept = number;
    frames(3 * 60 + 2);
    EXPECT_FALSE(kept);
}

// A burst of hits makes a column: three in one frame, then two more while those still show. Every
// number keeps at least its own height from every other, and they fade out before they go.
TEST_F(Health, DamageNumbersStackUpwardAndFadeInsteadOfClumping) {
    // The numbers need a battle mode, as the menu's mode 0 shows none.
    GeneralScript::setMode(BattleMode::Deathmatch);
    for (int hit : {20, 20, 13}) health->TakeDamage(hit);
    frames(1);
    frames(20);
    // These land 21 frames, about a third of a second, after the first burst, so all five numbers
    // share the column.
    for (int hit : {7, 9}) health->TakeDamage(hit);
    frames(2);
    std::vector<Transform*> numbers;
    for (Transform* t : tank->transform().children())
        if (t->gameObject().getComponent<FloatingTextScript>()) numbers.push_back(t);
    ASSERT_EQ(numbers.size(), 5u);
    ASSERT_LE(numbers.size(), static_cast<size_t>(FloatingTextScript::kMostInColumn)) << "none crowded out";
    const TextMesh* text = numbers[0]->gameObject().getComponent<TextMesh>();
    // The line height is in the tank's local units; the tank's scale turns it into the world units
    // of the positions compared below.
    const float height = text->lineHeight() * tank->transform().lossyScale().y;
    // Also once the tank has turned under them: they follow it, they do not swing round with it.
    for (float yaw : {0.0f, 90.0f}) {
        tank->transform().setRotation(eulerToQuat({0, yaw, 0}));
        frames(1);
        for (size_t a = 0; a < numbers.size(); ++a)
            for (size_t b = a + 1; b < numbers.size(); ++b)
                EXPECT_GE(std::abs(numbers[a]->position().y - numbers[b]->position().y), height * 0.999f)
                    << "numbers " << a << " and " << b << " overlap, tank turned " << yaw;
    }
    // The newest lands lowest; the first ones were pushed highest.
    EXPECT_LT(numbers[4]->position().y, numbers[0]->position().y);

    FloatingTextScript* first = numbers[0]->gameObject().getComponent<FloatingTextScript>();
    const float startAlpha = text->color().a;
    EXPECT_GT(startAlpha, 0.9f) << "fully shown at first";
    // 25 frames have run since the first hits (1 + 20 + 2, and one for each yaw), so this makes
    // 173. It must stay below 180, where the numbers are destroyed and the pointers held here
    // would dangle.
    frames(148);  // 2.9 s after the first hits: nearly gone
    EXPECT_LT(first->opacity(), 0.25f);
    EXPECT_LT(text->color().a, startAlpha * 0.25f);
}

// Under heavy fire the column stays short: numbers pushed past its top fade out at once.
TEST_F(Health, AColumnOfDamageNumbersStaysShort) {
    GeneralScript::setMode(BattleMode::Deathmatch);
    // Far more than the twelve points about to be lost, so the tank survives whatever its record
    // gives it.
    health->m_CurrentHealth = 1'000'000;
    for (int hit = 0; hit < 12; ++hit) health->TakeDamage(1);
    frames(1);
    // Long enough for the crowded-out numbers to fade, yet about half a second in all, so none can
    // be gone through age.
    frames(30);
    int shown = 0;
    for (Transform* t : tank->transform().children())
        if (const FloatingTextScript* n = t->gameObject().getComponent<FloatingTextScript>()) shown += n->opacity() > 0.0f;
    EXPECT_EQ(shown, FloatingTextScript::kMostInColumn);
}

TEST_F(Health, DeathHappensOnceInAFrame) {
    health->TakeDamage(health->m_CurrentHealth);  // exactly 0 kills
    EXPECT_EQ(health->m_CurrentHealth, 0);
    EXPECT_TRUE(health->m_Dead);
    EXPECT_FALSE(tank->activeSelf());
    // The dead tank still loses health, down to -5, but the death does not run again: the sound
    // count below stays at 1.
    health->TakeDamage(5);  // a second shell of the same blast
    EXPECT_EQ(health->m_CurrentHealth, -5);
    EXPECT_EQ(audioLog().playCount("TankExplosion"), 1);
    ASSERT_TRUE(health->m_ExplosionParticles);
    EXPECT_TRUE(health->m_ExplosionParticles->gameObject().activeSelf());

    // Between rounds the controller switches the tank on again: full health, alive.
    tank->setActive(true);
    // No frame runs in between, so the activation itself must do the refill.
    EXPECT_FALSE(health->m_Dead);
    EXPECT_EQ(health->m_CurrentHealth, health->m_StartingHealth);
}

TEST_F(Health, ExplosionSoundFollowsTheBattleKindAndTheSoundSwitch) {
    for (const soundtest::SoundRuleCase& c : soundtest::kSoundRuleCases) {
        // The audio counts are compared as totals, so each case needs a log that starts empty.
        restart();
        GeneralScript::modePlayer = c.mode;
        GeneralScript::onOffSound = c.sound;
        // One point more than needed, so this death is reached at -1 rather than exactly at 0.
        health->TakeDamage(health->m_CurrentHealth + 1);
        ASSERT_TRUE(health->m_Dead);
        EXPECT_EQ(audioLog().playCount("TankExplosion"), c.plays) << "mode " << c.mode << " sound " << c.sound;
        EXPECT_EQ(audioLog().stopCount("TankExplosion"), c.stops) << "mode " << c.mode << " sound " << c.sound;
        ASSERT_TRUE(health->m_ExplosionParticles);
        EXPECT_TRUE(health->m_ExplosionParticles->gameObject().activeSelf()) << "the blast shows in every battle";
    }
}

// Upgrades bought between rounds show at the next activation; a file gone by then leaves the
// record read before.
TEST(TankHealthStart, EachActivationRereadsTheProgressFile) {
    GeneralScript::restoreInitialValues();
    TempFolder folder;
    const ProgressFile file(folder.path());
    // Writes a whole record in which only tank 3 is changed. completed() fills the empty record,
    // so that entry 3 exists.
    auto writeBlood = [&](int blood) {
        gameInfor record = ProgressFile::completed({});
        record.tankInfor.at(3).blood = blood;
        ASSERT_TRUE(file.write(record));
    };
    writeBlood(321);
    EngineConfig cfg;
    cfg.dataFolder = folder.path();
    Engine engine(cfg);
    TankHealth* health = nullptr;
    engine.build([&] {
        health = engine.createObject("Tank")->addComponent<TankHealth>();
        // Set inside the build, so that the first read already takes tank 3: 321 is expected right
        // after it.
        health->idTank = 3;
    });
    GameObject& tank = health->gameObject();
    EXPECT_EQ(health->m_StartingHealth, 321);

    struct Step {
        int written;  // 0: the file is removed
        int expected;
    };
    // 400 is read, kept while the file is gone, and then replaced by 90. The drop to 90 shows that
    // a lower value is taken as well.
    for (const Step& step : {Step{400, 400}, Step{0, 400}, Step{90, 90}}) {
        tank.setActive(false);
        if (step.written > 0) {
            writeBlood(step.written);
        } else {
            std::filesystem::remove_all(folder.path());
            // The folder comes back empty, so only the file is missing and the next step has
            // somewhere to write.
            std::filesystem::create_directories(folder.path());
        }
        tank.setActive(true);
        EXPECT_EQ(health->m_StartingHealth, step.expected) << "written " << step.written;
        EXPECT_EQ(health->m_CurrentHealth, step.expected) << "written " << step.written;
        EXPECT_FALSE(health->m_Dead);
    }
    // There is no fixture here to restore the statics, so the test does it itself.
    GeneralScript::restoreInitialValues();
}

TEST(HealthBarColour, FullColourOnlyAtFullHealth) {
    struct Case {
        int current, starting;
        glm::vec4 expected;
    };
    // One point short of full, 149 of 150, is already red, and 300 of 150 still counts as full. A
    // starting health of 0 or less gives red even though 10 is above it.
    for (const Case& c : {Case{150, 150, kGreen}, Case{149, 150, kRed}, Case{1, 150, kRed}, Case{0, 150, kRed},
                          Case{-20, 150, kRed}, Case{300, 150, kGreen}, Case{10, 0, kRed}, Case{10, -4, kRed}})
        EXPECT_EQ(HealthDisplay::fillColor(c.current, c.starting, kRed, kGreen), c.expected) << c.current << "/" << c.starting;
}

TEST_F(Health, BarTurnsRedOnTheFirstLoss) {
    health->TakeDamage(1);
    EXPECT_EQ(health->m_FillImage->color(), kRed);
}

TEST_F(Health, PopupTextsAreGreenPlusAndRedMinus) {
    // The canvas must exist before Initialize(), as the popups are expected to become its
    // children.
    GameObject* messages = UiFactory::canvas(*engine, FloatingTextController::kCanvasName, nullptr, 5);
    FloatingTextController::Initialize();
    struct Case {
        bool check;
        std::string shown;
        glm::vec4 color;
    };
    for (const Case& c : {Case{true, "+20", FloatingTextController::kHealColor},
                          Case{false, "-20", FloatingTextController::kDamageColor}}) {
        // The last argument picks both sign and colour: true turns "20" into a green "+20", false
        // into a red "-20".
        FloatingText* popup = FloatingTextController::CreateFloatingText("20", tank->transform(), c.check);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->transform().parent(), &messages->transform());
        Text* text = popup->transform().child(0)->gameObject().getComponent<Text>();
        EXPECT_EQ(text->text(), c.shown);
        EXPECT_EQ(text->color(), c.color);
    }
    // The canvas reference is static and would outlive this test's engine, so it is cleared here.
    FloatingTextController::canvas.reset();
}

TEST_F(Health, InvisibleHullReturnsToTheChosenTankAfterFiveSeconds) {
    health->invisibleTank = true;
    frames(1);
    MeshRenderer* hull = tank->transform().child(0)->child(0)->gameObject().getComponent<MeshRenderer>();
    EXPECT_EQ(hull->material(), health->materialInvisible);
    // With the frame above this makes 301, just past the five seconds.
    frames(5 * 60);
    EXPECT_FALSE(health->invisibleTank);
    EXPECT_EQ(hull->material(), health->materialTank.at(0));
}

} // namespace
} // namespace ta::testing
