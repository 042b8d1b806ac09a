// The generated pictures of the skill screens: an icon per skill id, a top view per tank type,
// and the picked and locked marks of the choice panel. Made once per engine, on first use, and
// painted when first drawn.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace ta {

class Engine;
class IconCanvas;

class SkillIcons {
public:
    static constexpr int kIconSize = 128;
    static constexpr int kTankPictureSize = 192;
    static constexpr int kMarkSize = 64;

    // By skill id 0..19.
    static std::vector<SpritePtr> skillIcons(Engine& engine);
    // By tank type 0..9.
    static std::vector<SpritePtr> tankPictures(Engine& engine);
    static SpritePtr tick(Engine& engine);
    static SpritePtr lock(Engine& engine);

    // A square picture of `size` pixels under `name`: registered once per engine, painted once per
    // run when first drawn, so `paint` must keep no reference to anything that may die first (the
    // start menu's pictures are made this way too).
    static SpritePtr picture(Engine& engine, const std::string& name, int size, std::function<void(IconCanvas&)> paint);

    static std::string iconName(int id) { return "SkillIcon" + std::to_string(id); }
    static std::string tankPictureName(int type) { return "TankPicture" + std::to_string(type); }
};

} // namespace ta
