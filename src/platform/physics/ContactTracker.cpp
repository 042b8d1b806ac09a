#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

namespace {
constexpr size_t kFirstIndexSlots = 64;

// The multiplication spreads neighbouring serials over the table. The mask stands in for a modulo,
// which works only while `slots` is a power of two.
size_t slotOf(std::uint64_t key, size_t slots) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}
} // namespace

bool ContactTracker::raisesHooks(const Collider& a, const Collider& b) {
    const Rigidbody* ba = a.attachedRigidbody();
    const Rigidbody* bb = b.attachedRigidbody();
    if (ba && ba == bb) return false;
    if (ba && bb && Rigidbody::ignoring(*ba, *bb)) return false;
    if (a.isTrigger() || b.isTrigger()) return ba || bb;
    return (ba && !ba->isKinematic()) || (bb && !bb->isKinematic());
}

// The order of the arguments does not matter: serials 7 and 3 give 3 in the high half and 7 in the
// low half either way.
ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t lo = std::min(a.serial(), b.serial()), hi = std::max(a.serial(), b.serial());
    return lo << 32 | hi;  // serials start at 1, so no key is 0
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Recording a step
// ---------------------------------------------------------------------------------------------
std::uint32_t* ContactTracker::currentSlot(Key key) {
    if (slotKeys_.empty()) return nullptr;
    // Linear probing with wrap-around. An empty slot proves the key absent, because keys are never
    // removed singly, only cleared together in deliver().
    for (size_t i = slotOf(key, slotKeys_.size());; i = (i + 1) & (slotKeys_.size() - 1)) {
        if (slotKeys_[i] == key) return &slotPairs_[i];
        if (slotKeys_[i] == 0) return nullptr;
    }
}

const std::uint32_t* ContactTracker::currentSlot(Key key) const {
    return const_cast<ContactTracker*>(this)->currentSlot(key);
}

// Keeps the index at most half full, so that probes stay short and always end.
void ContactTracker::growIndex() {
    // Starting at 64 and doubling keeps the size a power of two, as slotOf() needs. A key's slot
    // depends on the size, so every pair is placed again.
    const size_t slots = std::max(kFirstIndexSlots, slotKeys_.size() * 2);
    slotKeys_.assign(slots, 0);
    slotPairs_.assign(slots, 0);
    for (size_t p = 0; p < current_.size(); ++p) {
        size_t i = slotOf(current_[p].key, slots);
        while (slotKeys_[i] != 0) i = (i + 1) & (slots - 1);
        slotKeys_[i] = current_[p].key;
        slotPairs_[i] = static_cast<std::uint32_t>(p);
    }
}

void ContactTracker::addTouch(Collider& a, Collider& b, const glm::vec3& point, const glm::vec3& normalTowardsA,
                              float separation) {
    // Points are stored as seen from the collider with the lower serial, whichever order the
    // caller used.
    const bool aLow = a.serial() < b.serial();
    const Key key = keyOf(a, b);
    Pair* pair = nullptr;
    if (const std::uint32_t* found = currentSlot(key)) {
        pair = &current_[*found];
    } else {
        // Counts the pair about to be added: 64 slots take 32 pairs, and the 33rd gives 66 > 64
        // and grows the table. This comes before the probe, since growing moves the slots.
        if ((current_.size() + 1) * 2 > slotKeys_.size()) growIndex();
        size_t i = slotOf(key, slotKeys_.size());
        while (slotKeys_[i] != 0) i = (i + 1) & (slotKeys_.size() - 1);
        slotKeys_[i] = key;
        slotPairs_[i] = static_cast<std::uint32_t>(current_.size());
        pair = &current_.emplace_back();
        pair->key = key;
        pair->loNow = aLow ? &a : &b;
        pair->hiNow = aLow ? &b : &a;
        pair->trigger = a.isTrigger() || b.isTrigger();
    }
    // Further points of a full pair are dropped; the pair still counts as touching.
    if (pair->pointCount < kMaxPointsPerPair)
        pair->points[pair->pointCount++] = {point, aLow ? normalTowardsA : -normalTowardsA, separation};
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const { return currentSlot(keyOf(a, b)) != nullptr; }

const ContactTracker::Pair* ContactTracker::findPrevious(Key key) const {
    // Gone pairs keep their place and their key, so the list stays sorted for the search and they
    // are ruled out afterwards.
    auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                               [](const Pair& p, Key k) { return p.key < k; });
    return it != previous_.end() && it->key == key && !it->gone ? &*it : nullptr;
}

bool ContactTracker::wasTouching(const Collider& a, const Collider& b) const { return findPrevious(keyOf(a, b)); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Delivery
// ---------------------------------------------------------------------------------------------
void ContactTracker::dropGonePairs() {
    byHigherStale_ = true;
    if (goneCount_ == 0) return;
    std::erase_if(previous_, [](const Pair& p) { return p.gone; });
    goneCount_ = 0;
}

// Both lists are ordered by key, so one merge walk yields every event in a stable order.
void ContactTracker::deliver() {
    dropGonePairs();
    std::swap(ending_, previous_);
    // This step's pairs in key order: sort their indices, then move each record once.
    order_.resize(current_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return current_[a].key < current_[b].key; });
    previous_.clear();
    for (const std::uint32_t i : order_) previous_.push_back(std::move(current_[i]));
    byHigherStale_ = true;
    current_.clear();
    std::fill(slotKeys_.begin(), slotKeys_.end(), 0);
    events_.clear();
    auto event = [&](size_t index, Phase phase, bool ending) {
        events_.push_back({static_cast<std::uint32_t>(index), phase, ending});
    };
    size_t old = 0, now = 0;
    while (old < ending_.size() || now < previous_.size()) {
        const bool takeOld = now == previous_.size() || (old < ending_.size() && ending_[old].key < previous_[now].key);
        const bool takeNow = old == ending_.size() || (now < previous_.size() && previous_[now].key < ending_[old].key);
        if (takeOld) {
            if (ending_[old].entered) event(old, Phase::Exit, true);
            ++old;
            continue;
        }
        Pair& p = previous_[now];
        if (takeNow) {
            p.lo = p.loNow;
            p.hi = p.hiNow;
            event(now, Phase::Enter, false);
        } else if (ending_[old].trigger == p.trigger) {
            // The same pair goes on: its handles move over, its old record is done with.
            p.lo = std::move(ending_[old].lo);
            p.hi = std::move(ending_[old].hi);
            p.entered = ending_[old].entered;
            event(now, p.entered ? Phase::Stay : Phase::Enter, false);
        } else {
            p.lo = p.loNow;
            p.hi = p.hiNow;
            if (ending_[old].entered) event(old, Phase::Exit, true);
            event(now, Phase::Enter, false);
        }
        if (!takeNow) ++old;
        ++now;
    }

    // A hook may take colliders out of the world: their pairs are marked gone, never moved, so
    // the records stay where the events point.
    for (const Event& e : events_) {
        Pair& pair = e.ending ? ending_[e.index] : previous_[e.index];
        if (pair.gone) continue;
        Collider* lo = pair.lo.get();
        Collider* hi = pair.hi.get();
        if (!lo || !hi) continue;
        if (e.phase != Phase::Exit) {
            if (!lo->inWorld() || !hi->inWorld()) continue;
            if (e.phase == Phase::Enter) {
                if (pair.entered) continue;
                pair.entered = true;
            }
        }
        dispatch(e.phase, pair);
    }
    ending_.clear();
}

// previous_ is ordered by key, so the pairs where the collider is the lower side are one run of
// it; those where it is the higher side are one run of byHigher_, sorted once a step on first need.
void ContactTracker::pairsOf(std::uint32_t serial, std::vector<std::uint32_t>& out) {
    out.clear();
    const Key first = static_cast<Key>(serial) << 32;
    auto lo = std::lower_bound(previous_.begin(), previous_.end(), first, [](const Pair& p, Key k) { return p.key < k; });
    for (; lo != previous_.end() && lo->key >> 32 == serial; ++lo) out.push_back(static_cast<std::uint32_t>(lo - previous_.begin()));
    if (byHigherStale_) {
        byHigher_.resize(previous_.size());
        for (size_t i = 0; i < byHigher_.size(); ++i) byHigher_[i] = static_cast<std::uint32_t>(i);
        std::sort(byHigher_.begin(), byHigher_.end(), [&](std::uint32_t a, std::uint32_t b) {
            return (previous_[a].key & 0xFFFFFFFFu) < (previous_[b].key & 0xFFFFFFFFu);
        });
        byHigherStale_ = false;
    }
    auto hi = std::lower_bound(byHigher_.begin(), byHigher_.end(), serial,
                               [&](std::uint32_t i, std::uint32_t s) { return (previous_[i].key & 0xFFFFFFFFu) < s; });
    for (; hi != byHigher_.end() && (previous_[*hi].key & 0xFFFFFFFFu) == serial; ++hi) out.push_back(*hi);
    std::sort(out.begin(), out.end());  // exits in the order of the pairs, as a walk over them gives
}

void ContactTracker::colliderLeft(Collider& collider) {
    std::vector<std::uint32_t> mine;
    pairsOf(collider.serial(), mine);
    std::vector<size_t> owed;
    for (const std::uint32_t i : mine) {
        Pair& p = previous_[i];
        if (p.gone) continue;
        p.gone = true;
        ++goneCount_;
        if (p.entered) owed.push_back(i);
    }
    for (const size_t i : owed) {
        const Pair& pair = previous_[i];
        Collider* lo = pair.lo.get();
        Collider* hi = pair.hi.get();
        if (!lo || !hi) continue;
        const bool leftIsLo = lo == &collider;
        Collider& stays = leftIsLo ? *hi : *lo;
        if (stays.inWorld()) deliverSide(Phase::Exit, stays, collider, pair, leftIsLo);
    }
}

void ContactTracker::dispatch(Phase phase, const Pair& pair) {
    // The record stays in place (gone pairs are only marked), so it can be read after the first
    // side's hooks; the handles tell whether either side was destroyed meanwhile.
    Collider* lo = pair.lo.get();
    // The lower serial's side hears first. An Exit is delivered even to a side out of the world;
    // Enter and Stay need both sides in it.
    Collider* hi = pair.hi.get();
    if (lo && hi && (phase == Phase::Exit || lo->inWorld())) deliverSide(phase, *lo, *hi, pair, false);
    lo = pair.lo.get();
    hi = pair.hi.get();
    if (lo && hi && (phase == Phase::Exit || (hi->inWorld() && lo->inWorld()))) deliverSide(phase, *hi, *lo, pair, true);
}

// The collider's own object, then its body's object when that is another one.
template <class Call>
void ContactTracker::forEachReceiver(Collider& self, const Call& call) {
    GameObject& own = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    // Held as a handle because a hook on the collider's own object may destroy the body's object
    // before its turn comes.
    Ref<GameObject> bodyObject(body && &body->gameObject() != &own ? &body->gameObject() : nullptr);
    auto callAll = [&](GameObject& object) {
        // Index loop: a hook may add components to the object.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* c = object.components()[i].get();
            if (c->isActiveAndEnabled()) call(*c);
        }
    };
    callAll(own);
    if (GameObject* o = bodyObject.get()) callAll(*o);
}

void ContactTracker::deliverSide(Phase phase, Collider& self, Collider& other, const Pair& pair, bool flipNormals) {
    assert((flipNormals ? pair.lo : pair.hi).get() == &other);
    if (pair.trigger) {
        // The pair's own handle on the other side: it turns null if a hook destroys that side.
        const Ref<Collider>& otherRef = flipNormals ? pair.lo : pair.hi;
        forEachReceiver(self, [&](Component& c) {
            Collider* o = otherRef.get();
            if (!o) return;
            switch (phase) {
            case Phase::Enter: c.onTriggerEnter(*o); break;
            case Phase::Stay: c.onTriggerStay(*o); break;
            case Phase::Exit: c.onTriggerExit(*o); break;
            }
        });
        return;
    }
    if (recordsInUse_ == records_.size()) records_.push_back(std::make_unique<Collision>());
    Collision& record = *records_[recordsInUse_];
    struct InUse {
        size_t& count;
        explicit InUse(size_t& c) : count(c) { ++count; }
        ~InUse() { --count; }
    } inUse(recordsInUse_);
    Rigidbody* otherBody = other.attachedRigidbody();
    // A handle is only remade for another object: most records name the same sides step after step.
    auto point = [](auto& ref, auto* object) {
        if (ref.get() != object) ref = object;
    };
    point(record.collider, &other);
    point(record.rigidbody, otherBody);
    point(record.gameObject, otherBody ? &otherBody->gameObject() : &other.gameObject());
    record.contacts.assign(pair.points.begin(), pair.points.begin() + pair.pointCount);
    if (flipNormals)
        for (ContactPoint& p : record.contacts) p.normal = -p.normal;
    const Rigidbody* selfBody = self.attachedRigidbody();
    record.relativeVelocity = (otherBody ? otherBody->velocity() : glm::vec3(0.0f)) -
                              (selfBody ? selfBody->velocity() : glm::vec3(0.0f));
    forEachReceiver(self, [&](Component& c) {
        switch (phase) {
        case Phase::Enter: c.onCollisionEnter(record); break;
        case Phase::Stay: c.onCollisionStay(record); break;
        case Phase::Exit: c.onCollisionExit(record); break;
        }
    });
}

} // namespace ta
