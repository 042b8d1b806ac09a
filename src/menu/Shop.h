// The chest shop screen's controller: three chests bought with coins or cards (the silver one also
// free once a day, the bronze one as a video's reward), the opening sequence with its slots flying
// in, and the way back home or to the campaign result after a video's chest. An opening draws
// every slot first and then stores price, pieces, credits and the free chest's wait as one
// (ResultCommit): it is paid once or not at all.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "menu/ChestRewards.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "platform/ui/Sprite.h"
#include "state/ChestShopSeam.h"
#include "state/gameInfor.h"

namespace ta {

class Animation;
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
class Transform;

class Shop : public ChestShopSeam {
public:
    static constexpr int kChests = 3;
    static constexpr float kBackToResultSeconds = 5.0f;
    static constexpr float kBackHomeSeconds = 5.0f;
    // The opening sequence.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlotsShownAt = 1.0f;
    static constexpr float kBackShownAt = 2.0f;
    static constexpr float kOpenPictureAt = 2.2f;
    static constexpr float kBackHideSeconds = 0.001f;
    // The attention animation runs from 2.0 s to 2.9 s of each cycle.
    static constexpr float kAttentionStart = 2.0f;
    static constexpr float kAttentionCycle = 2.9f;

    inline static Ref<Shop> instance;
    static Shop* Instance() { return instance.get(); }

    // Why an opening did not happen.
    enum class Refusal { None, Index, Balance, Timer, Busy, Storage };
    static const char* refusalName(Refusal r);

    // What the last opening (or attempt) did.
    struct Opening {
        int chest = -1;
        bool free = false;
        Refusal refused = Refusal::None;
        std::int64_t paidMoney = 0, paidCard = 0;
        std::vector<DrawnReward> rewards;
    };

    // --- scene data ---
    Ref<GameObject> showChest;   // the three chests and their buttons
    Ref<GameObject> yourReward;  // the opening panel; its child "btnBack" returns to the choice
    std::vector<SpritePtr> arrImgChest, arrImgChestOpen;
    std::vector<SpritePtr> imgPieceTank, imgPieceSkill, imgPieceMoney, imgPieceCard;
    Ref<GameObject> listTarget;  // child i: where slot i comes to rest
    Ref<GameObject> listItem;    // the slots: child 1 picture, 2 amount text, 3 piece-count text
    Ref<Image> imgChest;         // carries the opening animation
    Ref<GameObject> btnBuyChest1, btnBuyChest2, btnBuyChest3;  // child 1 price, child 2 attention
    Ref<GameObject> btnBuyVideoChest1;                        // child 2 attention
    Ref<GameObject> btnBuyTimeChest2;                         // child 0 time text, child 1 attention
    Ref<GameObject> btnBackInOpenChest;
    Ref<GameObject> listAudio;  // audio sources "AStartOpen" and "AEndOpen"
    // Our own: a line on the choice panel for what the player must be told (no video, a chest
    // that could not be opened).
    Ref<Text> note;

    // --- values ---
    float speed = 500;  // fly-in speed of the slots, units per second
    bool checkOpen = false;
    RewardTable listBroze = ChestRewards::bronze();
    RewardTable listSilver = ChestRewards::silver();
    RewardTable listGold = ChestRewards::gold();
    float priceChest1 = 3000;  // coins
    float priceChest2 = 100;   // cards
    float priceChest3 = 300;   // cards
    float timeCountDownChest2 = 0;
    bool checkViewVideo = false;  // set by the start menu's video reward
    SequenceHandle changeImgChest;
    RewardTable listCheck;
    float timeCheckViewVideo = 0;
    float timeCheckViewVideoCase2 = 0;
    gameInfor game;
    float timeAnimButton = 0;

    // --- operations ---
    void ResetInterface() override;
    void OpenChest(int index);
    void OpenChestFree(int index) override;
    void FunctionViewVideo();
    void OpenVideoFreeChest();

    // The shop's own: the opening of chest `index` (bought, or free), whatever its outcome.
    const Opening& open(int index, bool free);
    const Opening& lastOpening() const { return last_; }
    bool opening() const { return opening_; }
    // The price of chest `index` and the balance it is paid from.
    static const char* priceKey(int index);
    std::int64_t price(int index) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Refusal refusalOf(int index, bool free) const;
    const RewardTable& tableOf(int index) const;
    std::vector<DrawnReward> drawRewards(int index) const;
    bool store(const Opening& opening);
    void applyPieces(gameInfor& progress, const std::vector<DrawnReward>& rewards) const;
    void showOpening(int index, const std::vector<DrawnReward>& rewards);
    void showSlot(Transform& slot, int index, const DrawnReward& reward);
    void hideSlots();
    void showBack(const glm::vec2& at, float seconds);
    void playSound(const char* name);
    void refreshBuyButtons();
    void stepAttention(float dt);
    void flySlots(float dt);
    void stepAutomaticReturns(float dt);
    void tell(const std::string& text);

    const SpritePtr* spriteAt(const std::vector<SpritePtr>& list, int index) const;

    Opening last_;
    bool opening_ = false;
    std::vector<Ref<Animation>> attention_;
};

} // namespace ta
