#include "content/SkillHud.h"

#include <array>
#include <string>

#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"

namespace ta {

namespace {

constexpr glm::vec2 kButtonSize{170, 170};
constexpr glm::vec2 kFrameSize{164, 164};
constexpr glm::vec2 kIconSize{128, 128};
// From the bottom right corner, curving round the fire button: beside it, diagonally, above it,
// so that they fit a portrait screen beside the movement stick.
constexpr std::array<glm::vec2, 3> kButtonCentres{{{-520, 150}, {-450, 420}, {-230, 540}}};
// See-through over the battle, the icon a little less so that it still reads.
constexpr glm::vec4 kSlotBack{0.22f, 0.28f, 0.40f, 0.45f};
constexpr glm::vec4 kReadyGold{1.0f, 0.80f, 0.20f, 0.55f};
constexpr glm::vec4 kDimmed{0.32f, 0.32f, 0.36f, 0.70f};
constexpr glm::vec4 kReloadLook{1.0f, 1.0f, 1.0f, 0.75f};
constexpr std::array<const char*, PlayerSkills::kSlots> kKeys{"J", "K", "L"};

Image* image(Engine& engine, const char* name, Transform& parent, const glm::vec2& size, const glm::vec4& color) {
    GameObject* o = UiFactory::panel(engine, name, parent, {0.5f, 0.5f}, {0, 0}, size, color);
    Image* img = o->getComponent<Image>();
    img->setRaycastTarget(false);  // presses go to the button
    return img;
}

} // namespace

void SkillHud::build(Engine& engine, Transform& hud, PlayerSkills& skills) {
    Ref<PlayerSkills> slots(&skills);
    for (int i = 0; i < PlayerSkills::kSlots; ++i) {
        const glm::vec2 at = kButtonCentres[static_cast<size_t>(i)];
        Button* button = UiFactory::button(engine, "Skill" + std::to_string(i + 1), hud, {1, 0}, at, kButtonSize, "",
                                           kSlotBack);
        Transform& b = button->transform();
        Image* frame = image(engine, "ReadyMark", b, kFrameSize, kReadyGold);
        Image* icon = image(engine, "Icon", b, kIconSize, kDimmed);
        Image* reload = image(engine, "Reload", b, kIconSize, kReloadLook);
        reload->setType(Image::Type::Filled);
        reload->setFillMethod(Image::FillMethod::Vertical);
        // Under the button, where neither the gold frame nor the icon hides it.
        UiFactory::label(engine, "Key", b, {0.5f, 0}, {0, -20}, {60, 36}, kKeys[static_cast<size_t>(i)], 26);
        Skill& slot = skills.skills[static_cast<size_t>(i)];
        slot.button = button;
        slot.imgSkill = icon;
        slot.skillIcon = reload;
        slot.readyMark = &frame->gameObject();
        // Empty until the skill choice ends and the slots open.
        for (Image* img : {icon, reload}) img->gameObject().setActive(false);
        frame->gameObject().setActive(false);
        button->setInteractable(false);
        button->onClick().addListener([slots, i] {
            if (!slots) return;
            if (i == 0) slots->Skill1Click();
            else if (i == 1) slots->Skill2Click();
            else slots->Skill3Click();
        });
    }
}

} // namespace ta
