/*
 * Runs the panel where the player picks up to three skills before a battle. start() reads the
 * saved progress, sorts the skills with the owned ones first, builds the pages of items and then
 * fills the chosen tank and slot icons. The picks live in three static GeneralScript slots, where
 * -1 means empty, so they outlast the panel. A click goes through PickSkills(), which keeps the
 * item's status, its tick, numSkills and the slot in step before the icons are redrawn.
 */
#include "player/ChooseSkills.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ItemSkill.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

constexpr int kPagesPerRow = 2;

// The order matters: UpdateImgSkill() shows slot i in frame i, and the first empty slot is filled
// first.
int* slots[] = {&GeneralScript::chooseSkill1, &GeneralScript::chooseSkill2, &GeneralScript::chooseSkill3};

// The first slot holding `value`, or null.
int* firstSlotHolding(int value) {
    for (int* slot : slots)
        if (*slot == value) return slot;
    return nullptr;
}

GameObject* childNamed(GameObject& parent, const char* name) {
    Transform* child = parent.transform().find(name);
    return child ? &child->gameObject() : nullptr;
}

// A missing child, a child without Text or an id outside the list leaves the item's text as the
// template has it.
void setChildText(GameObject& item, const char* name, const std::vector<std::string>& texts, int id) {
    GameObject* child = childNamed(item, name);
    Text* text = child ? child->getComponent<Text>() : nullptr;
    if (text && id >= 0 && id < static_cast<int>(texts.size())) text->setText(texts[static_cast<size_t>(id)]);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Building the panel
// ---------------------------------------------------------------------------------------------
void ChooseSkills::start() {
    // The order is needed: sorting reads the loaded game, and ShowSkills() lays out the sorted
    // list.
    ProgressFile::current().read(game);
    sortSkills();
    ShowSkills();
    showChosenTank();
    UpdateImgSkill();
}

// Restarts the countdown each time the panel is enabled.
void ChooseSkills::onEnable() { timeShown = 0; }

void ChooseSkills::update() {
    timeShown += Time::deltaTime();
    showCountdown();
}

void ChooseSkills::sortSkills() {
    listSkillActive.clear();
    listSkillLock.clear();
    // A true isLock marks a skill the player owns, the reverse of what the name suggests. If
    // skills 0 and 2 of 0 to 3 have it set, the full list becomes 0, 2, 1, 3.
    for (const skillInfor& s : game.skillInfor) (s.isLock ? listSkillActive : listSkillLock).push_back(s.id);
    listSkillAll = listSkillActive;
    listSkillAll.insert(listSkillAll.end(), listSkillLock.begin(), listSkillLock.end());
}

void ChooseSkills::ShowSkills() {
    if (!cntSkills || !prefabGridSkill || !prefabItemSkill) {
        Log::error("skills", "the skill choice panel has no content, page or item template");
        return;
    }
    Transform& content = cntSkills->transform();
    engine().destroyChildren(content);
    if (auto* grid = cntSkills->getComponent<GridLayoutGroup>()) grid->setConstraintCount(kPagesPerRow);
    // Counted anew by fillItem() from the slots, so rebuilding the panel does not add to an old
    // count.
    numSkills = 0;
    // Skills beyond what the pages can hold get no item; being last in the list, locked ones drop
    // out first.
    const int items = std::min(static_cast<int>(listSkillAll.size()), kPages * kItemsPerPage);
    for (int p = 0; p < kPages; ++p) {
        GameObject* page = engine().instantiate(prefabGridSkill, &content);
        page->transform().setLocalScale(glm::vec3(1.0f));
        // The last page may be part full or empty. If a page held 4 and there were 6 items, p = 1
        // would take k from 4 to 5.
        for (int k = p * kItemsPerPage; k < std::min(items, (p + 1) * kItemsPerPage); ++k) {
            GameObject* item = engine().instantiate(prefabItemSkill, &page->transform());
            item->transform().setLocalScale(glm::vec3(1.0f));
            fillItem(*item, listSkillAll[static_cast<size_t>(k)]);
        }
    }
    numPage = 1;
    updatePosition();
}

void ChooseSkills::fillItem(GameObject& item, int id) {
    if (GameObject* icon = childNamed(item, "untick"))
        if (Image* image = icon->getComponent<Image>())
            if (const SpritePtr* sprite = iconOf(id)) image->setSprite(*sprite);
    setChildText(item, "name", skillNames, id);
    setChildText(item, "info", skillTexts, id);
    const bool owned = available(id);
    // A skill already in a slot (a level played again with its skills) shows as picked.
    const bool picked = owned && firstSlotHolding(id);
    if (picked) ++numSkills;
    if (auto* itemSkill = item.getComponent<ItemSkill>()) {
        itemSkill->idSkill = id;
        itemSkill->status = picked;
    }
    if (GameObject* tick = childNamed(item, "tick")) tick->setActive(picked);
    if (GameObject* lock = childNamed(item, "lock")) lock->setActive(!owned);
    if (auto* button = item.getComponent<Button>()) {
        button->setInteractable(owned);
        // The listener holds a Ref and tests it on each click, rather than keeping a bare pointer
        // to this panel.
        Ref<ChooseSkills> self(this);
        button->onClick().addListener([self, id] {
            if (self) self->PickSkills(id);
        });
    }
}

void ChooseSkills::showChosenTank() {
    const int type = GeneralScript::chooseTanks;
    // The sprite and name lists are bounded separately, so a tank missing from one can still show
    // the other.
    const bool known = type >= 0 && type < static_cast<int>(imgTank.size());
    if (showTank && known) {
        showTank->setSprite(imgTank[static_cast<size_t>(type)]);
        showTank->setNativeSize();
    }
    if (tankName && type >= 0 && type < static_cast<int>(tankNames.size())) tankName->setText(tankNames[static_cast<size_t>(type)]);
}

void ChooseSkills::showCountdown() {
    if (!countdownText) return;
    // Rounded up, so the text reaches 0 only when the time is fully spent: 10 s with 3.2 s shown
    // leaves 6.8 and reads 7. The lower bound stops it going negative afterwards.
    const int left = std::max(0, static_cast<int>(std::ceil(autoChoiceSeconds - timeShown)));
    countdownText->setText("Auto pick in " + std::to_string(left) + " s");
}

// ---------------------------------------------------------------------------------------------
// Picking
// ---------------------------------------------------------------------------------------------
ItemSkill* ChooseSkills::findItem(int id) const {
    if (!cntSkills) return nullptr;
    for (Transform* page : cntSkills->transform().children()) {
        // After a rebuild, pages marked for destruction may still be among the children, and their
        // items carry the same ids as the new ones.
        if (page->gameObject().destroyPending()) continue;
        for (Transform* item : page->children())
            if (auto* itemSkill = item->gameObject().getComponent<ItemSkill>(); itemSkill && itemSkill->idSkill == id)
                return itemSkill;
    }
    return nullptr;
}

// Looks the id up as a position in the saved list, while sortSkills() takes each entry's own id;
// the two agree only while entries are stored in id order.
bool ChooseSkills::available(int id) const {
    return id >= 0 && id < static_cast<int>(game.skillInfor.size()) && game.skillInfor[static_cast<size_t>(id)].isLock;
}

// Toggles the skill: a second click takes it back out of its slot.
void ChooseSkills::PickSkills(int index) {
    ItemSkill* item = findItem(index);
    // Locked skills are shown but never picked.
    if (!item || !available(index)) return;
    GameObject* tick = childNamed(item->gameObject(), "tick");
    if (item->status) {
        --numSkills;
        if (tick) tick->setActive(false);
        item->status = false;
        // The other slots do not move up. From 4, 7, 2, dropping 7 leaves 4, -1, 2, and picking 5
        // next gives 4, 5, 2.
        if (int* slot = firstSlotHolding(index)) *slot = -1;
    } else {
        // The slot is looked for before anything changes, so a refused pick leaves the item, tick
        // and count as they were.
        int* slot = firstSlotHolding(-1);
        if (!slot) return;  // three are picked already: a fourth is ignored
        ++numSkills;
        if (tick) tick->setActive(true);
        item->status = true;
        *slot = index;
    }
    UpdateImgSkill();
}

void ChooseSkills::UpdateImgSkill() {
    if (!listImgSkill) return;
    for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
        Transform* frame = listImgSkill->transform().child(i);
        Transform* shown = frame ? frame->child(0) : nullptr;
        if (!shown) continue;
        const int id = *slots[i];
        const SpritePtr* sprite = id >= 0 ? iconOf(id) : nullptr;
        // An empty slot, or an id without an icon, hides the picture inside the frame but leaves
        // the frame itself.
        shown->gameObject().setActive(sprite != nullptr);
        if (!sprite) continue;
        if (Image* image = shown->gameObject().getComponent<Image>()) image->setSprite(*sprite);
    }
}

// The pointer leads into imgSkill, so it must not be kept across a change to that list. An id out
// of range, -1 included, gives null.
const SpritePtr* ChooseSkills::iconOf(int id) const {
    return id >= 0 && id < static_cast<int>(imgSkill.size()) ? &imgSkill[static_cast<size_t>(id)] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------
void ChooseSkills::clickNext() {
    // Jumps straight to the last page, as updatePosition() knows just two positions.
    numPage = kPages;
    updatePosition();
}

void ChooseSkills::clickPre() {
    numPage = 1;
    updatePosition();
}

void ChooseSkills::updatePosition() {
    // Both pages stay built side by side under the content; turning a page only moves the content.
    if (cntSkills) cntSkills->transform().setLocalPosition(numPage == kPages ? kPage2Position : kPage1Position);
    if (pageText) pageText->setText(std::to_string(numPage) + " / " + std::to_string(kPages));
}

} // namespace ta
