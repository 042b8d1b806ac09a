// Publishing the running battle: the last one published wins, and a battle that is gone is never
// reached, whether it withdrew or not.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace ta::testing {
namespace {

// A controller that forgets to withdraw: the seam must still never hand it out once destroyed.
class ForgetfulBattle : public TestBattle {
public:
    void onDestroy() override {}
};

struct Publishing : ::testing::Test {
    Engine engine;
    template <class Battle = TestBattle>
    Battle* battle(const char* name) {
        return engine.createObject(name)->addComponent<Battle>();
    }
};

TEST_F(Publishing, NoBattleBeforeOneIsCreated) { EXPECT_EQ(BattleSeam::current(), nullptr); }

TEST_F(Publishing, TheLastPublishedIsTheRunningOneUntilItIsDestroyed) {
    TestBattle* first = battle("First");
    EXPECT_EQ(BattleSeam::current(), first);
    TestBattle* second = battle("Second");
    EXPECT_EQ(BattleSeam::current(), second);

    // The older one leaving does not unpublish the newer.
    engine.destroy(&first->gameObject());
    engine.frame(1.0 / 60);
    EXPECT_EQ(BattleSeam::current(), second);

    engine.destroy(&second->gameObject());
    EXPECT_EQ(BattleSeam::current(), second) << "destruction waits for the end of the frame";
    engine.frame(1.0 / 60);
    EXPECT_EQ(BattleSeam::current(), nullptr);
}

TEST_F(Publishing, ADestroyedBattleThatNeverWithdrewIsNotReached) {
    ForgetfulBattle* b = battle<ForgetfulBattle>("Forgetful");
    EXPECT_EQ(BattleSeam::current(), b);
    engine.destroy(&b->gameObject());
    engine.frame(1.0 / 60);
    EXPECT_EQ(BattleSeam::current(), nullptr);
}

TEST_F(Publishing, DerivedLookupsFollowTheContainerAndTheFireButton) {
    TestBattle* b = battle("Battle");
    EXPECT_EQ(b->playerTank(), nullptr);
    EXPECT_EQ(b->reloadImage(), nullptr);

    b->tankPlayerNT = engine.createObject("TankPlayerNT");
    EXPECT_EQ(b->playerTank(), nullptr) << "an empty container has no tank";
    GameObject* tank = engine.createObject("Tank", &b->tankPlayerNT->transform());
    EXPECT_EQ(b->playerTank(), &tank->transform());

    b->btnShoot = engine.createObject("BtnShoot");
    GameObject* fill = engine.createObject("Reload", &b->btnShoot->transform());
    EXPECT_EQ(b->reloadImage(), nullptr) << "a first child without an image";
    Image* image = fill->addComponent<Image>();
    EXPECT_EQ(b->reloadImage(), image);
}

} // namespace
} // namespace ta::testing
