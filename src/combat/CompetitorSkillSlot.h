// The one skill a competitor owns, as the battle's skill draw hands it out: the draw lives with
// the player's skills, the slot with the competitor's cannon, and neither names the other.
#pragma once

namespace ta {

class CompetitorSkillSlot {
public:
    // Skill `id` (0..19), used again every `period` seconds; the first use one period from now.
    virtual void takeSkill(int id, float period) = 0;

protected:
    ~CompetitorSkillSlot() = default;
};

} // namespace ta
