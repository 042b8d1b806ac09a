/*
 * Draws the tank and skill upgrade lists from the saved progress record and turns button presses
 * into delayed writes to it. The record in game is read again before a list is built or a panel
 * opened from a click, and the lookups return pointers into it. A press goes from press() into
 * pending_, then through finish() and write(), after which the list and any open panel are
 * redrawn. Both the entry buttons and the panel button call press(), and their state comes from
 * pressable(), so a pending item is disabled in both places.
 */
#include "menu/Inventory.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ResultCommit.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "inventory";
constexpr const char* kInfo = "showInfo";
// The pieces the bronze chest pays carry no highlight.
constexpr std::array<int, 8> kPlainSkills{0, 1, 2, 6, 9, 14, 15, 17};
// Tanks 0 to 3 are plain; tank 4 and above carry the highlight.
constexpr int kFirstHighlightedTank = 4;

// Null and out-of-range input give null, so lookups can be chained without a check at each step: a
// missing node makes the final setter do nothing.
Transform* childAt(Transform* t, int index) {
    if (!t || index < 0 || index >= t->childCount()) return nullptr;
    return t->child(index);
}
Transform* named(GameObject* o, const char* name) { return o ? o->transform().find(name) : nullptr; }

template <class T>
T* componentAt(Transform* t) {
    return t ? t->gameObject().getComponent<T>() : nullptr;
}

void setText(Transform* t, const std::string& text) {
    if (Text* label = componentAt<Text>(t)) label->setText(text);
}
void setActive(Transform* t, bool on) {
    if (t) t->gameObject().setActive(on);
}
void setSlider(const Ref<Slider>& s, float value) {
    if (Slider* slider = s.get()) slider->setValue(value);
}
// The value goes back to 0 along with the new maximum, so a slider reads empty until showInfo
// fills it.
void setMax(const Ref<Slider>& s, float max) {
    if (Slider* slider = s.get()) {
        slider->setMaxValue(max);
        slider->setValue(0);
    }
}
// Exactly one of the two looks is on: child 0 when the tab is not selected, child 1 when it is.
void showLook(const Ref<GameObject>& button, bool selected) {
    Transform* t = button ? &button->transform() : nullptr;
    setActive(childAt(t, 0), !selected);
    setActive(childAt(t, 1), selected);
}

// Tanks are split by a threshold, skills by a list of exceptions: skill 9 is in kPlainSkills and
// stays plain, skill 10 is not and is highlighted.
bool highlighted(Inventory::Kind kind, int id) {
    if (kind == Inventory::Kind::Tank) return id >= kFirstHighlightedTank;
    return std::find(kPlainSkills.begin(), kPlainSkills.end(), id) == kPlainSkills.end();
}

std::string pieces(int n) { return std::to_string(n) + "/5"; }
std::string levelText(int n) { return "Level " + std::to_string(n); }

} // namespace

void Inventory::awake() {
    instance = this;
    // The file handle has to be set before the first read. The result of that read is dropped,
    // since a failure just leaves game as it was.
    file_ = ProgressFile::current();
    (void)file_.read(game);
}

void Inventory::start() {
    setMax(bloodSlider, kBloodMax);
    setMax(damageSlider, kDamageMax);
    setMax(launchForceSlider, kLaunchForceMax);
    setMax(damageSkillSlider, kSkillDamageMax);
    setMax(coolDownSlider, kCoolDownMax);
}

// A press still pending when the screen goes is written now: the 3 s are only its look.
void Inventory::onDisable() { finishAll(); }

void Inventory::onDestroy() {
    finishAll();
    // Cleared only while it still points here, so that a newer screen which has taken the slot
    // keeps it.
    if (instance.get() == this) instance.reset();
}

// A missing file keeps the record in use.
bool Inventory::readFresh() { return file_.read(game); }

// ---------------------------------------------------------------------------------------------
// Tabs, pages, info panels
// ---------------------------------------------------------------------------------------------
void Inventory::ChooseUpgrade(int index) {
    // Index 0 picks the tanks; any other value picks the skills.
    tankOrSkill = index != 0;
    showLook(btnUpgradeTank, !tankOrSkill);
    showLook(btnUpgradeSkill, tankOrSkill);
    if (upgradeTank) upgradeTank->setActive(!tankOrSkill);
    if (upgradeSkill) upgradeSkill->setActive(tankOrSkill);
    // The panel of the page being opened is closed and its shown id dropped before the rebuild
    // below, so that refreshInfoButtons finds no item to redraw there. The other page's panel is
    // left alone.
    if (GameObject* info = infoPanel(tankOrSkill ? Kind::Skill : Kind::Tank)) info->setActive(false);
    (tankOrSkill ? shownSkill_ : shownTank_) = -1;
    if (tankOrSkill) UpdateUpgradeSkill();
    else UpdateUpgradeTank();
}

GameObject* Inventory::infoPanel(Kind kind) const {
    const Ref<GameObject>& page = kind == Kind::Tank ? upgradeTank : upgradeSkill;
    Transform* info = page ? page->transform().find(kInfo) : nullptr;
    return info ? &info->gameObject() : nullptr;
}

// Closes both panels and forgets both items, otherwise a later refreshAfterWrite would open a
// panel again through showInfo.
void Inventory::BackInvetory() {
    for (Kind kind : {Kind::Tank, Kind::Skill})
        if (GameObject* info = infoPanel(kind)) info->setActive(false);
    shownTank_ = shownSkill_ = -1;
}

void Inventory::clickNext() {
    // With two pages, next leads to page 2 from page 1 and stays there from page 2.
    if (numPage >= 1) numPage = 2;
    updatePosition();
}

void Inventory::clickPre() {
    numPage = std::max(numPage - 1, 1);
    updatePosition();
}

// Turning a page slides the whole skill content sideways; both pages exist all the time. A number
// other than 1 or 2 leaves the content where it is.
void Inventory::updatePosition() {
    if (!contentUpgradeSkill) return;
    Transform& t = contentUpgradeSkill->transform();
    if (numPage == 1) t.setLocalPosition({kPage1X, 0, 0});
    if (numPage == 2) t.setLocalPosition({kPage2X, 0, 0});
}

void Inventory::ShowInfoTank(int index) {
    readFresh();
    showInfo(Kind::Tank, index);
}

void Inventory::ShowInfoSkill(int index) {
    readFresh();
    showInfo(Kind::Skill, index);
}

// Fills the panel from the record in game without reading the file, so callers that need current
// values read first. It also serves as the redraw after a write.
void Inventory::showInfo(Kind kind, int id) {
    GameObject* info = infoPanel(kind);
    const bool tank = kind == Kind::Tank;
    const tankInfor* t = tank ? tankRecord(id) : nullptr;
    const skillInfor* s = tank ? nullptr : skillRecord(id);
    // Checked before anything is changed: an unknown id leaves the panel and the shown id as they
    // were.
    if (!info || (!t && !s)) return;
    info->setActive(true);
    (tank ? shownTank_ : shownSkill_) = id;
    const std::vector<SpritePtr>& pictures = tank ? imgPieceTank : imgPieceSkill;
    // A negative id cannot get here, because the record lookup has already refused it; only the
    // upper end needs a check against the picture list.
    if (Image* picture = componentAt<Image>(named(info, "imgPiece")); picture && id < static_cast<int>(pictures.size()))
        picture->setSprite(pictures[static_cast<size_t>(id)]);
    setText(named(info, "txtNum"), pieces(tank ? t->numPiece : s->numPiece));
    setText(named(info, "txtLevel"), levelText(tank ? t->level : s->level));
    if (tank) {
        setSlider(bloodSlider, static_cast<float>(t->blood));
        // Launch force is not taken from the record but from the scene's own table, indexed by
        // tank id. The index fits because tankRecord accepts only 0 to kTanks - 1, the size of
        // that table.
        setSlider(launchForceSlider, static_cast<float>(launchForce[static_cast<size_t>(id)]));
        setSlider(damageSlider, static_cast<float>(t->damage));
    } else {
        setSlider(damageSkillSlider, static_cast<float>(s->damage));
        setSlider(coolDownSlider, static_cast<float>(s->coolDown));
    }
    // Bound afresh, so that one press acts on the item shown and on no earlier one.
    Transform* button = named(info, "btnUpgade");
    if (Button* b = componentAt<Button>(button)) {
        b->onClick().removeAllListeners();
        b->onClick().addListener([self = Ref<Inventory>(this), kind, id] {
            if (self) self->press(kind, id);
        });
    }
    showButton(button, kind, id);
}

// Redraws the button of each panel that shows an item, so that it follows a change made from the
// list, such as a press that has just become pending.
void Inventory::refreshInfoButtons() {
    if (GameObject* info = infoPanel(Kind::Tank); info && shownTank_ >= 0)
        showButton(named(info, "btnUpgade"), Kind::Tank, shownTank_);
    if (GameObject* info = infoPanel(Kind::Skill); info && shownSkill_ >= 0)
        showButton(named(info, "btnUpgade"), Kind::Skill, shownSkill_);
}

// ---------------------------------------------------------------------------------------------
// The lists
// ---------------------------------------------------------------------------------------------
const tankInfor* Inventory::tankRecord(int id) const {
    // The id is matched against the record's own field, not its place in the list, so the records
    // may come in any order. With duplicates the first one wins. The pointer leads into game and
    // must not be kept across a read or an assignment of it.
    if (id < 0 || id >= gameInfor::kTanks) return nullptr;
    for (const tankInfor& t : game.tankInfor)
        if (t.id == id) return &t;
    return nullptr;
}

const skillInfor* Inventory::skillRecord(int id) const {
    if (id < 0 || id >= gameInfor::kSkills) return nullptr;
    for (const skillInfor& s : game.skillInfor)
        if (s.id == id) return &s;
    return nullptr;
}

// Through the weak handle: an entry of a grid rebuilt since is gone, not dangling.
GameObject* Inventory::entryOf(Kind kind, int id) const {
    const std::vector<Ref<GameObject>>& entries = kind == Kind::Tank ? tankEntries_ : skillEntries_;
    if (id < 0 || id >= static_cast<int>(entries.size())) return nullptr;
    return entries[static_cast<size_t>(id)].get();
}

void Inventory::UpdateUpgradeTank() {
    if (!contentUpgradeTank || !prefabUpgradeTank) return;
    // The old entries are hidden at once, so they do not show beside the new ones.
    engine().destroyChildren(contentUpgradeTank->transform(), /*hideNow=*/true);
    readFresh();
    // One slot per id, empty at first: a tank without a record keeps an empty handle, and entryOf
    // then returns null for it.
    tankEntries_.assign(gameInfor::kTanks, Ref<GameObject>());
    for (const tankInfor& t : game.tankInfor) {
        // Comparing addresses catches duplicates: tankRecord returns the first record with this
        // id, so a second one has another address and gets no entry.
        if (!tankRecord(t.id) || tankRecord(t.id) != &t) continue;  // out of range, or a second record of it
        GameObject* entry = engine().instantiate(prefabUpgradeTank, &contentUpgradeTank->transform());
        entry->transform().setLocalScale(glm::vec3(1));
        tankEntries_[static_cast<size_t>(t.id)] = entry;
        showEntry(*entry, Kind::Tank, t.id);
    }
    refreshInfoButtons();
}

void Inventory::UpdateUpgradeSkill() {
    if (!contentUpgradeSkill || !prefabGridUpgradeSkill || !prefabUpgradeSkill) return;
    engine().destroyChildren(contentUpgradeSkill->transform(), /*hideNow=*/true);
    readFresh();
    skillEntries_.assign(gameInfor::kSkills, Ref<GameObject>());
    // Entries are numbered through the pages: entry 3 of page 1 is skill 1 * 10 + 3 = 13. Each
    // page is filled whole, so kSkills must be a multiple of kSkillsPerPage or n would run past
    // the end of skillEntries_.
    for (int p = 0; p * kSkillsPerPage < gameInfor::kSkills; ++p) {
        GameObject* page = engine().instantiate(prefabGridUpgradeSkill, &contentUpgradeSkill->transform());
        page->transform().setLocalScale(glm::vec3(1));
        for (int entryIndex = 0; entryIndex < kSkillsPerPage; ++entryIndex) {
            const int n = p * kSkillsPerPage + entryIndex;
            GameObject* entry = engine().instantiate(prefabUpgradeSkill, &page->transform());
            entry->transform().setLocalScale(glm::vec3(1));
            skillEntries_[static_cast<size_t>(n)] = entry;
            // A skill without a record still gets its entry, but hidden, so that the slot at index
            // n always belongs to skill n.
            if (skillRecord(n)) showEntry(*entry, Kind::Skill, n);
            else entry->setActive(false);
        }
    }
    // A rebuild resets the page number without moving the content; refreshAfterWrite saves the
    // number beforehand and restores both.
    numPage = 1;
    refreshInfoButtons();
}

// The record of this id must exist, as it is read without a check; both list builders make sure of
// it first. The listeners are added without removing earlier ones, so this is meant to run once
// per new entry.
void Inventory::showEntry(GameObject& entry, Kind kind, int id) {
    const bool tank = kind == Kind::Tank;
    const int numPiece = tank ? tankRecord(id)->numPiece : skillRecord(id)->numPiece;
    const int level = tank ? tankRecord(id)->level : skillRecord(id)->level;
    setActive(named(&entry, "anim"), false);
    Transform* piece = named(&entry, "imgPiece");
    const std::vector<SpritePtr>& pictures = tank ? imgPieceTank : imgPieceSkill;
    if (Image* picture = componentAt<Image>(piece); picture && id < static_cast<int>(pictures.size()))
        picture->setSprite(pictures[static_cast<size_t>(id)]);
    if (Button* b = componentAt<Button>(piece))
        b->onClick().addListener([self = Ref<Inventory>(this), tank, id] {
            if (!self) return;
            if (tank) self->ShowInfoTank(id);
            else self->ShowInfoSkill(id);
        });
    setActive(childAt(piece, 0), highlighted(kind, id));
    setText(named(&entry, "txtNumPiece"), pieces(numPiece));
    setText(named(&entry, "txtLevel"), levelText(level));
    Transform* button = named(&entry, "btnUpgade");
    if (Button* b = componentAt<Button>(button))
        b->onClick().addListener([self = Ref<Inventory>(this), kind, id] {
            if (self) self->press(kind, id);
        });
    showButton(button, kind, id);
    // A rebuild can happen while another item still waits for its write, for example when two
    // tanks are pressed a second apart. The new entry then has to take up the running effect,
    // which was switched off above.
    if (pending(kind, id)) showPendingLook(kind, id, true);
}

// Whether a press would be accepted now. It applies the same tests as press(), so the two must be
// changed together or a button would look enabled and then be refused.
bool Inventory::pressable(Kind kind, int id) const {
    if (pending(kind, id)) return false;
    if (kind == Kind::Tank) {
        const tankInfor* t = tankRecord(id);
        return t && UpgradeRule::refusalOf(*t, UpgradeRule::actionFor(t->isLock)) == UpgradeRule::Refusal::None;
    }
    const skillInfor* s = skillRecord(id);
    return s && UpgradeRule::refusalOf(*s, UpgradeRule::actionFor(s->isLock)) == UpgradeRule::Refusal::None;
}

// An item not owned with the pieces to open it offers OPEN; every other button says UPGRADE.
std::string Inventory::caption(Kind kind, int id) const {
    const tankInfor* t = kind == Kind::Tank ? tankRecord(id) : nullptr;
    const skillInfor* s = kind == Kind::Skill ? skillRecord(id) : nullptr;
    // Despite its name, isLock is true for an item that is owned. An id without a record counts as
    // owned with 0 pieces, which gives UPGRADE.
    const bool owned = t ? t->isLock : s ? s->isLock : true;
    const int numPiece = t ? t->numPiece : s ? s->numPiece : 0;
    return !owned && numPiece >= UpgradeRule::kPieces ? "OPEN" : "UPGRADE";
}

// Child 0 is the disabled look and child 1 the enabled one; the look, the caption and the button's
// response are set together so they cannot disagree.
void Inventory::showButton(Transform* button, Kind kind, int id) {
    if (!button) return;
    const bool on = pressable(kind, id);
    setActive(childAt(button, 0), !on);
    setActive(childAt(button, 1), on);
    setText(button->find("Caption"), caption(kind, id));
    if (Button* b = componentAt<Button>(button)) b->setInteractable(on);
}

void Inventory::showPendingLook(Kind kind, int id, bool on) {
    GameObject* entry = entryOf(kind, id);
    if (!entry) return;
    setActive(named(entry, "anim"), on);
    if (Animation* a = componentAt<Animation>(named(entry, "txtLevel"))) {
        if (on) a->play();
        else a->stop();
    }
    // The item has to be in pending_ by now: that is what makes pressable() return false and the
    // button go dead.
    if (on) showButton(named(entry, "btnUpgade"), kind, id);
}

// ---------------------------------------------------------------------------------------------
// Pressing, and the delayed write
// ---------------------------------------------------------------------------------------------
void Inventory::ActionUpgradeTank(int id) { press(Kind::Tank, id); }

void Inventory::ActionUpgradeSkill(int n) { press(Kind::Skill, n); }

bool Inventory::pending(Kind kind, int id) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.kind == kind && p.id == id; });
}

UpgradeRule::Refusal Inventory::press(Kind kind, int id) {
    using R = UpgradeRule::Refusal;
    const tankInfor* t = kind == Kind::Tank ? tankRecord(id) : nullptr;
    const skillInfor* s = kind == Kind::Skill ? skillRecord(id) : nullptr;
    if (!t && !s) return R::Index;
    // One pending press per item at most. This lets finish() identify a press by kind and id
    // alone, and keeps a double click from spending pieces twice.
    if (pending(kind, id)) return R::Busy;
    // The record decides between opening and upgrading. The choice is stored with the press, so
    // the later write carries out what was pressed even if the record has changed since.
    const UpgradeRule::Action action = UpgradeRule::actionFor(t ? t->isLock : s->isLock);
    const R refused = t ? UpgradeRule::refusalOf(*t, action) : UpgradeRule::refusalOf(*s, action);
    if (refused != R::None) {
        Log::info(kLogTag, "{} {} not pressed: {}", kindName(kind), id, UpgradeRule::refusalName(refused));
        return refused;
    }
    (kind == Kind::Tank ? indexTank : indexSkill) = id;
    // Queued before the two redraws below, because both ask pending() to decide how the button
    // looks. Nothing is spent yet: the pieces in the record change in write().
    pending_.push_back({kind, id, action});
    showPendingLook(kind, id, true);
    refreshInfoButtons();
    invoke(kUpgradeSeconds, [this, kind, id] { finish(kind, id); });
    return R::None;
}

UpgradeRule::Refusal Inventory::finish(Kind kind, int id) {
    const auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.kind == kind && p.id == id; });
    // Nothing waits for this item, as when finishAll() wrote it before the delay ran out;
    // lastResult_ keeps its value.
    if (it == pending_.end()) return UpgradeRule::Refusal::Index;
    // Copied because erasing invalidates the iterator. The press leaves the list before the write,
    // so the redraw that follows shows the item's real state instead of a pending one.
    const Pending p = *it;
    pending_.erase(it);
    lastResult_ = write(p);
    if (lastResult_ != UpgradeRule::Refusal::None)
        Log::info(kLogTag, "{} {} not written: {}", kindName(kind), id, UpgradeRule::refusalName(lastResult_));
    // The redraw follows a refused or failed write too, which ends the pending look. It is skipped
    // during finishAll() and on an inactive screen, where new entries would be built for nothing.
    if (!finishing_ && gameObject().activeInHierarchy()) refreshAfterWrite(kind);
    return lastResult_;
}

void Inventory::finishAll() {
    // Holds back the redraw in finish() while the list is emptied. Each finish() removes one press
    // whatever its result, so the loop ends even when the writes fail.
    finishing_ = true;
    while (!pending_.empty()) finish(pending_.front().kind, pending_.front().id);
    finishing_ = false;
}

// Checked again on what the file holds now; a file that cannot be read changes nothing, so no
// default record is ever written over the player's.
UpgradeRule::Refusal Inventory::write(const Pending& p) {
    using R = UpgradeRule::Refusal;
    // Read into a copy, so that game takes over the new state only after a successful read.
    gameInfor fresh = game;
    if (!file_.read(fresh)) return R::Read;
    game = fresh;
    // Looked up after the assignment above, since pointers taken earlier would lead into the old
    // contents of game.
    const tankInfor* t = p.kind == Kind::Tank ? tankRecord(p.id) : nullptr;
    const skillInfor* s = p.kind == Kind::Skill ? skillRecord(p.id) : nullptr;
    if (!t && !s) return R::Index;
    // The file may have changed during the delay: if the pieces were spent elsewhere in the
    // meantime, the press is refused here and nothing is written.
    const R refused = t ? UpgradeRule::refusalOf(*t, p.action) : UpgradeRule::refusalOf(*s, p.action);
    if (refused != R::None) return refused;
    ResultCommit commit;
    commit.changeProgress(file_, game, [&](gameInfor& g) {
        if (p.kind == Kind::Tank) {
            // Matched by id over the whole list, so duplicate records of the same item are all
            // offered the change.
            for (tankInfor& r : g.tankInfor)
                if (r.id == p.id) (void)UpgradeRule::apply(r, p.action);
        } else {
            for (skillInfor& r : g.skillInfor)
                if (r.id == p.id) (void)UpgradeRule::apply(r, p.action);
        }
    });
    if (!commit.commit(file_, Preferences::current())) {
        // The commit failed, so game goes back to the state just read and the screen does not show
        // an upgrade that was not stored.
        game = fresh;
        return R::Storage;
    }
    return R::None;
}

// The page is rebuilt from the file; the skill page stays on the page the player looks at.
void Inventory::refreshAfterWrite(Kind kind) {
    if (kind == Kind::Tank) {
        UpdateUpgradeTank();
        // The open panel is filled again too, as its level, pieces and sliders may have changed
        // with the write.
        if (shownTank_ >= 0) showInfo(Kind::Tank, shownTank_);
        return;
    }
    // UpdateUpgradeSkill() sets numPage to 1, so the number is kept here and put back after it.
    const int page = numPage;
    UpdateUpgradeSkill();
    numPage = page;
    updatePosition();
    if (shownSkill_ >= 0) showInfo(Kind::Skill, shownSkill_);
}

// ---------------------------------------------------------------------------------------------
// Every frame: the highlights of the visible page pulse from 2.0 s of each 2.6 s cycle
// ---------------------------------------------------------------------------------------------
void Inventory::update() {
    const float dt = Time::deltaTime();
    // Only the timer of the selected page runs; the other stands still and goes on from there when
    // its tab is chosen.
    if (tankOrSkill) stepAttention(timeAnimSkill, skillEntries_, dt);
    else stepAttention(timeAnimTank, tankEntries_, dt);
}

void Inventory::stepAttention(float& timer, const std::vector<Ref<GameObject>>& entries, float dt) {
    timer += dt;
    // Decided before the timer is reset, so the frame that ends the cycle still counts as on. At
    // 2.59 s a step of 0.02 gives 2.61: the pulse stays on and the timer returns to 0; the next
    // frame has 0.02, and the animation stops.
    const bool on = timer >= kAttentionStart;
    if (timer >= kAttentionCycle) timer = 0;
    for (const Ref<GameObject>& entry : entries) {
        // The animation sits on the highlight, child 0 of the picture, which showEntry switches on
        // or off. Empty slots and entries without it are skipped.
        Animation* a = entry ? componentAt<Animation>(childAt(named(entry.get(), "imgPiece"), 0)) : nullptr;
        if (!a) continue;
        // Started and stopped only on a change of state; calling play() each frame could disturb
        // an animation already running.
        if (on && !a->isPlaying()) a->play();
        if (!on && a->isPlaying()) a->stop();
    }
}

} // namespace ta
