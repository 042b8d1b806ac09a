// The object tags the game's rules test, and the names of effect copies found again by name.
#pragma once
#include <array>

namespace ta {

class Tags {
public:
    Tags() = delete;

    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kCompetitorMode0 = "CompetitorMode0";
    static constexpr const char* kCompetitorMode1 = "CompetitorMode1";
    static constexpr const char* kCompetitorMode2 = "CompetitorMode2";
    // Competitors tagged so by template data; no battle controller gives these.
    static constexpr std::array<const char*, 3> kTemplateCompetitors{"Competitor1", "Competitor2", "Competitor3"};
    // A projectile or hazard whose damage counts as the player's.
    static constexpr const char* kShellPlayer = "ShellPlayer";
    static constexpr const char* kBrokenHealthTerrain = "BrokenHealthTerrain";
    static constexpr const char* kBrokenTerrain = "BrokenTerrain";
    // Its contact makes a falling stone burst.
    static constexpr const char* kPlatform = "Platform_001";
    static constexpr const char* kMainCamera = "MainCamera";

    // Copies named after their template, found again by name.
    static constexpr const char* kZoomInCopy = "skZoomIn(Clone)";
    static constexpr const char* kZoomOutCopy = "skZoomOut(Clone)";
    static constexpr const char* kLightBulletCopy = "FX_SkLightBullet(Clone)";
};

} // namespace ta
