/*
 * Runs a chest opening from the button press until the slots have come to rest. Bought and free
 * presses meet in open, which checks, draws and stores, then hands the rewards to showOpening; no
 * reward is shown before the store has succeeded. showOpening leaves timed steps behind it, and
 * update moves the slots once checkOpen is set. opening_ stays true until ResetInterface, so a
 * further chest is refused as Busy until then. The state of the buy buttons is a hint taken from
 * the same balances that refusalOf tests again.
 */
#include "menu/Shop.h"

#include <cmath>

#include "menu/FreeChestClock.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/Animation.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/KIVBridge.h"
#include "state/Balances.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/ResultCommit.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "shop";
// The panel rests 1120 units below its shown place, so an opening slides it up and a reset slides
// it back down.
constexpr glm::vec2 kPanelAway{0, -1120};
constexpr glm::vec2 kPanelShown{0, 0};
constexpr glm::vec2 kBackOffScreen{9999, 9999};
constexpr glm::vec2 kBackShown{183, 115};
// Local position the slots return to in hideSlots, so the next opening flies them in from the same
// point.
constexpr glm::vec3 kSlotStart{0, -400, 0};
constexpr float kSkillPictureScale = 1.5f;
constexpr const char* kStartSound = "AStartOpen";
constexpr const char* kEndSound = "AEndOpen";
constexpr const char* kNoVideo = "No video is available right now.";
constexpr const char* kNotOpened = "The chest could not be opened: nothing was charged.";

// Null for a missing parent or an index outside 0..childCount-1, so lookups can be chained without
// a test at each step.
Transform* childAt(Transform* t, int index) {
    if (!t || index < 0 || index >= t->childCount()) return nullptr;
    return t->child(index);
}
Transform* childAt(const Ref<GameObject>& o, int index) { return o ? childAt(&o->transform(), index) : nullptr; }

// Passes a null transform on as a null component, which lets it wrap childAt directly.
template <class T>
T* componentAt(Transform* t) {
    return t ? t->gameObject().getComponent<T>() : nullptr;
}

void setText(Transform* t, const std::string& text) {
    if (Text* label = componentAt<Text>(t)) label->setText(text);
}

void setInteractable(const Ref<GameObject>& o, bool on) {
    if (Button* b = o ? o->getComponent<Button>() : nullptr) b->setInteractable(on);
}

// Prints without decimals: 3000.0f becomes "3000". snprintf keeps the text within the buffer.
std::string plainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

} // namespace

const char* Shop::refusalName(Refusal r) {
    switch (r) {
    case Refusal::None: return "none";
    case Refusal::Index: return "index";
    case Refusal::Balance: return "balance";
    case Refusal::Timer: return "timer";
    case Refusal::Busy: return "busy";
    case Refusal::Storage: return "storage";
    }
    return "none";
}

void Shop::awake() {
    // Set before publishShop, so Instance() already answers when the shop is published.
    instance = this;
    publishShop();
    // The file as it is when the shop is made; an opening reads it again before it changes it.
    (void)ProgressFile::current().read(game);
}

void Shop::start() {
    // The table holds pointers to the button members, not copies. A button without a child 1, or
    // without a Text there, is skipped by the helpers.
    const std::array<std::pair<const Ref<GameObject>*, float>, kChests> prices{
        {{&btnBuyChest1, priceChest1}, {&btnBuyChest2, priceChest2}, {&btnBuyChest3, priceChest3}}};
    for (const auto& [button, value] : prices) setText(childAt(*button, 1), plainNumber(value));
    // The attention child sits at index 2 on the buttons that also have a price or video layout,
    // but at index 1 on the timed one. Buttons lacking the animation are left out of attention_,
    // so stepAttention needs no lookups per frame.
    for (const auto& [button, child] : {std::pair{&btnBuyChest1, 2}, {&btnBuyChest2, 2}, {&btnBuyChest3, 2},
                                        {&btnBuyVideoChest1, 2}, {&btnBuyTimeChest2, 1}})
        if (Animation* a = componentAt<Animation>(childAt(*button, child))) attention_.emplace_back(a);
}

void Shop::onDestroy() {
    withdrawShop();
    // Cleared only while it still points here; a newer shop that took over the instance in its
    // awake keeps it.
    if (instance.get() == this) instance.reset();
}

// Chest 0 is paid in coins, any other index in cards. It does no range check; refusalOf rejects
// bad indexes before asking for a key.
const char* Shop::priceKey(int index) { return index == 0 ? GeneralScript::kMoneyKey : GeneralScript::kCardKey; }

std::int64_t Shop::price(int index) const {
    // An index other than 0 or 1 gets the third price, so callers check the range first. A
    // negative price counts as 0 and a fraction is rounded: 99.5 costs 100. The same whole number
    // is used for the button, the check and the charge.
    const float p = index == 0 ? priceChest1 : index == 1 ? priceChest2 : priceChest3;
    return std::llround(std::max(0.0f, p));
}

// ---------------------------------------------------------------------------------------------
// The chest choice
// ---------------------------------------------------------------------------------------------
// Also cancels whatever of an opening is still to come: the slots, the back control, the picture.
void Shop::ResetInterface() {
    // Stopped before the slots are hidden. A delayed step left running could switch the slots on
    // again and set checkOpen after the screen has gone back to the choice.
    changeImgChest.stop();
    cancelInvokes();
    stopAllSequences();
    // From here refusalOf accepts a chest again.
    opening_ = false;
    if (showChest) showChest->setActive(true);
    if (yourReward) {
        yourReward->setActive(false);
        engine().service<TweenService>().anchorPos(rectTransformOf(*yourReward), kPanelAway, kSlideSeconds);
    }
    hideSlots();
    if (Animation* a = imgChest ? imgChest->gameObject().getComponent<Animation>() : nullptr) {
        a->rewind();
        a->stop();
    }
    // Stops flySlots from moving the slots that were just put back at their start.
    checkOpen = false;
    refreshBuyButtons();
}

void Shop::refreshBuyButtons() {
    // Uses the same key, price and coverage test as refusalOf, so an enabled button and an
    // accepted purchase agree as long as the balance has not changed in between. The free chest
    // buttons are not touched here.
    const Preferences& prefs = Preferences::current();
    setInteractable(btnBuyChest1, Balances::covers(prefs, priceKey(0), price(0)));
    setInteractable(btnBuyChest2, Balances::covers(prefs, priceKey(1), price(1)));
    setInteractable(btnBuyChest3, Balances::covers(prefs, priceKey(2), price(2)));
}

void Shop::hideSlots() {
    if (!listItem) return;
    // Slots are both hidden and moved back; without the move, the next opening would show them
    // already at their targets.
    for (Transform* slot : listItem->transform().children()) {
        slot->gameObject().setActive(false);
        slot->setLocalPosition(kSlotStart);
    }
}

// An empty text also hides the line, which is how showOpening clears an earlier message.
void Shop::tell(const std::string& text) {
    if (Text* t = note.get()) {
        t->setText(text);
        t->gameObject().setActive(!text.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Opening a chest
// ---------------------------------------------------------------------------------------------
void Shop::OpenChest(int index) { open(index, false); }

void Shop::OpenChestFree(int index) { open(index, true); }

// The buttons promise what is checked here again: a press that arrives after the balance or the
// timer changed, a second press of the same frame, or an index no chest has opens nothing.
Shop::Refusal Shop::refusalOf(int index, bool free) const {
    // The range comes first because price, priceKey and tableOf would treat an index such as 7 as
    // the gold chest.
    if (index < 0 || index >= kChests) return Refusal::Index;
    // Covers the whole time the opening panel is up, not just the animation, since opening_ is
    // cleared only by ResetInterface.
    if (opening_) return Refusal::Busy;
    if (!free && !Balances::covers(Preferences::current(), priceKey(index), price(index))) return Refusal::Balance;
    // Chest 1 is the one with a wait between free openings; a free opening of another index skips
    // both the balance and the timer.
    if (free && index == 1 &&
        !FreeChestClock::available(FreeChestClock::remaining(Preferences::current(), WallClock::current())))
        return Refusal::Timer;
    return Refusal::None;
}

// The result lives in last_ and is returned by reference, so the next call overwrites it. Callers
// tell success from failure by refused being None.
const Shop::Opening& Shop::open(int index, bool free) {
    last_ = Opening{};
    last_.chest = index;
    last_.free = free;
    last_.refused = refusalOf(index, free);
    // A refusal leaves the prices at 0 and the rewards empty, and changes neither the stored data
    // nor the screen.
    if (last_.refused != Refusal::None) {
        Log::info(kLogTag, "chest {} not opened: {}", index, refusalName(last_.refused));
        return last_;
    }
    // Everything is drawn before anything is stored, so the store is one.
    last_.rewards = drawRewards(index);
    // The conditional picks which field receives the price; the other stays 0, and store skips a
    // zero. A free chest leaves both at 0.
    if (!free) (index == 0 ? last_.paidMoney : last_.paidCard) = price(index);
    // On failure the record is cleared again, so lastOpening does not report a payment or rewards
    // that were not stored. The buttons are refreshed from the balances as they stand.
    if (!store(last_)) {
        last_.refused = Refusal::Storage;
        last_.paidMoney = last_.paidCard = 0;
        last_.rewards.clear();
        tell(kNotOpened);
        refreshBuyButtons();
        return last_;
    }
    // Set only after the store succeeded, so a failed opening does not start the wait on screen.
    if (free && index == 1) timeCountDownChest2 = static_cast<float>(FreeChestClock::kWaitSeconds);
    showOpening(index, last_.rewards);
    return last_;
}

const RewardTable& Shop::tableOf(int index) const { return index == 0 ? listBroze : index == 1 ? listSilver : listGold; }

// One reward per slot; the scene's slots say how many.
std::vector<DrawnReward> Shop::drawRewards(int index) const {
    const int slots = listItem ? listItem->transform().childCount() : 0;
    std::vector<DrawnReward> rewards;
    for (int i = 0; i < slots; ++i) {
        DrawnReward r = ChestRewards::draw(tableOf(index));
        // A draw with an empty kind adds nothing and the later ones move up: with four slots and
        // an empty third draw, three rewards fill slots 0 to 2 and slot 3 stays hidden.
        if (!r.kind.empty()) rewards.push_back(std::move(r));
    }
    return rewards;
}

// Pieces go to every record of the tank or skill, owned or not: the inventory opens an item
// with them.
void Shop::applyPieces(gameInfor& progress, const std::vector<DrawnReward>& rewards) const {
    // For tanks and skills, value is the item's id and pieces the amount to add. Coin and card
    // rewards match neither kind and pass through; store credits them instead.
    for (const DrawnReward& r : rewards) {
        if (r.kind == ChestRewards::kTank)
            for (tankInfor& t : progress.tankInfor)
                if (t.id == r.value) t.numPiece += r.pieces;
        if (r.kind == ChestRewards::kSkill)
            for (skillInfor& s : progress.skillInfor)
                if (s.id == r.value) s.numPiece += r.pieces;
    }
}

// Price, pieces, credits and the free chest's wait in one commit; false stores nothing.
bool Shop::store(const Opening& o) {
    const ProgressFile file = ProgressFile::current();
    ResultCommit commit;
    bool pieces = false;
    // Decides whether the progress file needs changing at all; an opening with only coins or cards
    // leaves it alone.
    for (const DrawnReward& r : o.rewards) pieces = pieces || r.pieces > 0;
    // Read afresh, so that what another screen wrote since (an upgrade) stays.
    if (pieces) commit.changeProgress(file, game, [&](gameInfor& g) { applyPieces(g, o.rewards); });
    // Prices go in as negative credits beside the winnings. A bronze chest at 3000 that also drew
    // 500 coins adds -3000 and +500 to the same commit, so neither can be stored without the
    // other.
    if (o.paidMoney) commit.credit(GeneralScript::kMoneyKey, -static_cast<float>(o.paidMoney));
    if (o.paidCard) commit.credit(GeneralScript::kCardKey, -static_cast<float>(o.paidCard));
    for (const DrawnReward& r : o.rewards)
        if (r.kind == ChestRewards::kMoney || r.kind == ChestRewards::kCard)
            commit.credit(r.kind == ChestRewards::kMoney ? GeneralScript::kMoneyKey : GeneralScript::kCardKey,
                          static_cast<float>(r.value));
    // The wait starts with the same commit as the rewards. Stored separately, a failure between
    // the two could give the rewards and leave the chest free again.
    if (o.free && o.chest == 1) {
        const WallClock& clock = WallClock::current();
        commit.alsoStore([&clock](Preferences& p) { FreeChestClock::openedNow(p, clock); });
    }
    if (commit.commit(file, Preferences::current())) return true;
    Log::error(kLogTag, "chest {} could not be stored; nothing was charged", o.chest);
    // The working copy holds the pieces that were not stored.
    (void)file.read(game);
    return false;
}

void Shop::showOpening(int index, const std::vector<DrawnReward>& rewards) {
    // Set before anything moves, so a second press in the same frame is refused as Busy.
    opening_ = true;
    tell("");
    TweenService& tweens = engine().service<TweenService>();
    if (yourReward) tweens.anchorPos(rectTransformOf(*yourReward), kPanelShown, kSlideSeconds);
    playSound(kStartSound);
    if (showChest) showChest->setActive(false);
    if (yourReward) yourReward->setActive(true);
    // Takes the back control out of view almost at once, as an earlier opening may have left it at
    // its shown place. It returns at kBackShownAt.
    showBack(kBackOffScreen, kBackHideSeconds);
    if (const SpritePtr* closed = spriteAt(arrImgChest, index); closed && imgChest) imgChest->setSprite(*closed);
    listCheck = tableOf(index);
    if (listItem) {
        Transform& slots = listItem->transform();
        // Pictures and texts are filled in now, while the slots wait to be switched on at
        // kSlotsShownAt. Both bounds are needed, as there can be fewer rewards than slots.
        for (int i = 0; i < static_cast<int>(rewards.size()) && i < slots.childCount(); ++i)
            showSlot(*slots.child(i), index, rewards[static_cast<size_t>(i)]);
    }
    if (Animation* a = imgChest ? imgChest->gameObject().getComponent<Animation>() : nullptr) a->play();
    // The count is copied because rewards refers to last_, which a later open replaces before this
    // runs. Setting checkOpen here starts the flight together with the slots' appearance.
    invoke(kSlotsShownAt, [this, count = static_cast<int>(rewards.size())] {
        if (!listItem) return;
        for (int i = 0; i < count && i < listItem->transform().childCount(); ++i)
            listItem->transform().child(i)->gameObject().setActive(true);
        checkOpen = true;
    });
    invoke(kBackShownAt, [this] { showBack(kBackShown, kSlideSeconds); });
    // The shop and the chest are passed as parameters, not captured. A coroutine keeps its
    // parameters in its own frame, while captures would live in the temporary lambda, which is
    // gone by the time the wait ends.
    changeImgChest = startSequence([](Shop* self, int chest) -> Sequence {
        co_await waitSeconds(kOpenPictureAt);
        if (const SpritePtr* open = self->spriteAt(self->arrImgChestOpen, chest); open && self->imgChest)
            self->imgChest->setSprite(*open);
        self->playSound(kEndSound);
    }(this, index));
}

void Shop::showSlot(Transform& slot, int index, const DrawnReward& reward) {
    Image* picture = componentAt<Image>(childAt(&slot, 1));
    Transform* amount = childAt(&slot, 2);
    Transform* count = childAt(&slot, 3);
    const bool piece = reward.kind == ChestRewards::kTank || reward.kind == ChestRewards::kSkill;
    // Tank and skill pictures are looked up by the item's id, coin and card pictures by the chest,
    // so each chest can show its own pile.
    const SpritePtr* sprite = reward.kind == ChestRewards::kTank    ? spriteAt(imgPieceTank, reward.value)
                              : reward.kind == ChestRewards::kSkill ? spriteAt(imgPieceSkill, reward.value)
                              : reward.kind == ChestRewards::kMoney ? spriteAt(imgPieceMoney, index)
                                                                    : spriteAt(imgPieceCard, index);
    if (picture) {
        if (sprite) picture->setSprite(*sprite);
        picture->setNativeSize();
        // The scale is written for all kinds, so a slot that last showed a skill at 1.5 goes back
        // to 1.
        const float scale = reward.kind == ChestRewards::kSkill ? kSkillPictureScale : 1.0f;
        picture->transform().setLocalScale(glm::vec3(scale, scale, 1));
    }
    // Coins and cards show "+500" style amounts. Pieces leave this text empty and use the count
    // instead, which appears from two pieces up: 3 gives "x3", a single piece shows no number.
    setText(amount, piece ? "" : "+" + std::to_string(reward.value));
    if (count) {
        count->gameObject().setActive(piece && reward.pieces > 1);
        setText(count, "x" + std::to_string(reward.pieces));
    }
}

// The button is found by name under the opening panel; without the panel or the child, nothing
// moves.
void Shop::showBack(const glm::vec2& at, float seconds) {
    Transform* back = yourReward ? yourReward->transform().find("btnBack") : nullptr;
    if (back) engine().service<TweenService>().anchorPos(rectTransformOf(back->gameObject()), at, seconds);
}

void Shop::playSound(const char* name) {
    // The sound setting is read at each call, so switching it off during an opening also silences
    // the end sound.
    if (!GeneralScript::onOffSound || !listAudio) return;
    if (Transform* t = listAudio->transform().find(name))
        if (AudioSource* a = t->gameObject().getComponent<AudioSource>()) a->play();
}

const SpritePtr* Shop::spriteAt(const std::vector<SpritePtr>& list, int index) const {
    // An index out of range and an empty entry both log a warning and give null, on which callers
    // keep the picture already shown. The returned pointer refers into the list, so it is good
    // only until that list changes.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) {
        Log::warn(kLogTag, "no picture {} in a list of {}", index, list.size());
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// The video chest
// ---------------------------------------------------------------------------------------------
// No advert service is wired: the bridge never completes a video, so the player is told.
void Shop::FunctionViewVideo() {
    Log::debug(kLogTag, "run video free ---------- ");
    // The reward callback holds its own Ref and tests it, since the shop may be gone when it is
    // called.
    if (KIVBridge* bridge = KIVBridge::Instance())
        bridge->ShowRewarded(
            [self = Ref<Shop>(this)] {
                if (self) self->OpenVideoFreeChest();
            },
            {});
    tell(kNoVideo);
}

void Shop::OpenVideoFreeChest() {
    Log::debug(kLogTag, "Open Video Bonus 1 Open Chest! ^^");
    // Goes through the normal free path, so an opening already in progress still refuses it as
    // Busy.
    OpenChestFree(0);
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void Shop::update() {
    const float dt = Time::deltaTime();
    stepAttention(dt);
    flySlots(dt);
    stepAutomaticReturns(dt);
}

void Shop::stepAttention(float dt) {
    timeAnimButton += dt;
    // Decided before the timer wraps, so the frame that reaches 2.9 s still counts as on and the
    // next one stops the animations. With the defaults they rest 2.0 s and play 0.9 s.
    const bool on = timeAnimButton >= kAttentionStart;
    if (timeAnimButton >= kAttentionCycle) timeAnimButton = 0;
    for (const Ref<Animation>& a : attention_) {
        if (!a) continue;
        if (on && !a->isPlaying()) a->play();
        if (!on && a->isPlaying()) a->stop();
    }
}

void Shop::flySlots(float dt) {
    if (!checkOpen || !listItem || !listTarget) return;
    Transform& slots = listItem->transform();
    Transform& targets = listTarget->transform();
    // The distance covered this frame: 500 units per second over 0.02 s gives 10.
    const float step = speed * dt;
    for (int i = 0; i < slots.childCount() && i < targets.childCount(); ++i) {
        Transform& slot = *slots.child(i);
        const glm::vec3 from = slot.position();
        const glm::vec3 to = targets.child(i)->position();
        const glm::vec3 gap = to - from;
        const float distance = glm::length(gap);
        // A slot within one step lands exactly on its target, which prevents overshoot and, at
        // distance 0, a division by zero. Otherwise it moves its share of the gap: step 10 at
        // distance 400 covers 10/400 of it.
        slot.setPosition(distance <= step ? to : from + gap * (step / distance));
    }
}

void Shop::stepAutomaticReturns(float dt) {
    if (checkViewVideo) {
        timeCheckViewVideo += dt;
        if (timeCheckViewVideo >= kBackHomeSeconds) {
            // The timer and flag are cleared even without a menu, so the return is tried once per
            // video chest. The second case below works the same way with the battle.
            if (StartSceneGame* menu = StartSceneGame::Instance()) menu->BackToHome();
            timeCheckViewVideo = 0;
            checkViewVideo = false;
        }
    }
    if (checkViewVideoCase2) {
        timeCheckViewVideoCase2 += dt;
        if (timeCheckViewVideoCase2 >= kBackToResultSeconds) {
            if (BattleSeam* battle = BattleSeam::current()) battle->backFromShop();
            timeCheckViewVideoCase2 = 0;
            checkViewVideoCase2 = false;
        }
    }
    // The video's chest goes back by itself and offers no back control.
    if (btnBackInOpenChest) btnBackInOpenChest->setActive(!checkViewVideo && !checkViewVideoCase2);
}

} // namespace ta
