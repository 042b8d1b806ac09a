#include "platform/physics/ContactTracker.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

bool ContactTracker::raisesHooks(const Collider& a, const Collider& b) {
    const Rigidbody* ba = a.attachedRigidbody();
    const Rigidbody* bb = b.attachedRigidbody();
    if (ba && ba == bb) return false;
    if (a.isTrigger() || b.isTrigger()) return ba || bb;
    return (ba && !ba->isKinematic()) || (bb && !bb->isKinematic());
}

void ContactTracker::addTouch(Collider& a, Collider& b, const glm::vec3& point, const glm::vec3& normalTowardsA,
                              float separation) {
    const bool aLow = a.serial() < b.serial();
    const Key key{aLow ? a.serial() : b.serial(), aLow ? b.serial() : a.serial()};
    auto [it, added] = current_.try_emplace(key);
    Pair& pair = it->second;
    if (added) {
        pair.lo = aLow ? &a : &b;
        pair.hi = aLow ? &b : &a;
        pair.trigger = a.isTrigger() || b.isTrigger();
    }
    if (pair.pointCount < kMaxPointsPerPair)
        pair.points[pair.pointCount++] = {point, aLow ? normalTowardsA : -normalTowardsA, separation};
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const {
    const bool aLow = a.serial() < b.serial();
    return current_.count(Key{aLow ? a.serial() : b.serial(), aLow ? b.serial() : a.serial()}) != 0;
}

bool ContactTracker::wasTouching(const Collider& a, const Collider& b) const {
    const bool aLow = a.serial() < b.serial();
    return previous_.count(Key{aLow ? a.serial() : b.serial(), aLow ? b.serial() : a.serial()}) != 0;
}

// Both maps are ordered by key, so one merge walk yields every event in a stable order.
void ContactTracker::deliver() {
    std::map<Key, Pair> ending = std::move(previous_);
    previous_ = std::move(current_);
    current_.clear();
    events_.clear();
    auto old = ending.begin();
    auto now = previous_.begin();
    while (old != ending.end() || now != previous_.end()) {
        const bool takeOld = now == previous_.end() || (old != ending.end() && old->first < now->first);
        const bool takeNow = old == ending.end() || (now != previous_.end() && now->first < old->first);
        if (takeOld) {
            if (old->second.entered) events_.push_back({old->first, Phase::Exit, true});
            ++old;
        } else if (takeNow) {
            events_.push_back({now->first, Phase::Enter, false});
            ++now;
        } else {
            if (old->second.trigger == now->second.trigger) {
                now->second.entered = old->second.entered;
                events_.push_back({now->first, old->second.entered ? Phase::Stay : Phase::Enter, false});
            } else {
                if (old->second.entered) events_.push_back({old->first, Phase::Exit, true});
                events_.push_back({now->first, Phase::Enter, false});
            }
            ++old;
            ++now;
        }
    }

    // Index loop and lookups by key: a hook may take colliders out of the world, erasing pairs.
    const size_t count = events_.size();
    for (size_t i = 0; i < count; ++i) {
        const Event e = events_[i];
        std::map<Key, Pair>& map = e.ending ? ending : previous_;
        auto it = map.find(e.key);
        if (it == map.end()) continue;
        Pair& pair = it->second;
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
}

void ContactTracker::colliderLeft(Collider& collider) {
    std::vector<Pair> owed;
    for (auto it = previous_.begin(); it != previous_.end();) {
        if (it->first.lo == collider.serial() || it->first.hi == collider.serial()) {
            if (it->second.entered) owed.push_back(it->second);
            it = previous_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pair& pair : owed) {
        Collider* lo = pair.lo.get();
        Collider* hi = pair.hi.get();
        if (!lo || !hi) continue;
        const bool leftIsLo = lo == &collider;
        Collider& stays = leftIsLo ? *hi : *lo;
        if (stays.inWorld()) deliverSide(Phase::Exit, stays, collider, pair, leftIsLo);
    }
}

void ContactTracker::dispatch(Phase phase, const Pair& original) {
    // A copy: the hooks of the first side may erase the pair from its map.
    const Pair pair = original;
    Collider* lo = pair.lo.get();
    Collider* hi = pair.hi.get();
    if (lo && hi && (phase == Phase::Exit || lo->inWorld())) deliverSide(phase, *lo, *hi, pair, false);
    lo = pair.lo.get();
    hi = pair.hi.get();
    if (lo && hi && (phase == Phase::Exit || (hi->inWorld() && lo->inWorld()))) deliverSide(phase, *hi, *lo, pair, true);
}

void ContactTracker::deliverSide(Phase phase, Collider& self, Collider& other, const Pair& pair, bool flipNormals) {
    if (pair.trigger) {
        Ref<Collider> otherRef(&other);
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
    Collision record;
    record.collider = &other;
    Rigidbody* otherBody = other.attachedRigidbody();
    record.rigidbody = otherBody;
    record.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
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

// The collider's own object, then its body's object when that is another one.
void ContactTracker::forEachReceiver(Collider& self, const std::function<void(Component&)>& call) {
    GameObject& own = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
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

} // namespace ta
