// The campaign scene's result: the won and the lost page, each with its mission rows, its star
// list, the coins credited, the video, next-level or play-again and back buttons, and the note
// that no video is available; wired to the level controller.
#pragma once
#include "platform/Prefab.h"

namespace ta {

class Engine;
class GameManagerLevels;
class Transform;

class CampaignResultPages {
public:
    static void build(Engine& engine, Transform& root, GameManagerLevels& gm);
    // A result row: "activeUnit" and "inactiveUnit" backgrounds, "txtMission", "txtResult" and
    // "txtMoney" texts.
    static Prefab resultRow();
};

} // namespace ta
