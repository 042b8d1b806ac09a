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
    if (pair.points.size() < kMaxPointsPerPair)
        pair.points.push_back({point, aLow ? normalTowardsA : -normalTowardsA, separation});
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
    std::vector<Event> events;
    auto old = previous_.begin();
    auto now = current_.begin();
    while (old != previous_.end() || now != current_.end()) {
        const bool takeOld = now == current_.end() || (old != previous_.end() && old->first < now->first);
        const bool takeNow = old == previous_.end() || (now != current_.end() && now->first < old->first);
        if (takeOld) {
            if (old->second.entered) events.push_back({old->first, Phase::Exit, old->second});
            ++old;
        } else if (takeNow) {
            events.push_back({now->first, Phase::Enter, now->second});
            ++now;
        } else {
            if (old->second.trigger == now->second.trigger) {
                now->second.entered = old->second.entered;
                events.push_back({now->first, old->second.entered ? Phase::Stay : Phase::Enter, now->second});
            } else {
                if (old->second.entered) events.push_back({old->first, Phase::Exit, old->second});
                events.push_back({now->first, Phase::Enter, now->second});
            }
            ++old;
            ++now;
        }
    }
    previous_.swap(current_);
    current_.clear();

    for (Event& e : events) {
        Collider* lo = e.pair.lo.get();
        Collider* hi = e.pair.hi.get();
        if (!lo || !hi) continue;
        if (e.phase != Phase::Exit) {
            // A hook earlier in this pass may have taken one side out of the world.
            auto it = previous_.find(e.key);
            if (it == previous_.end() || !lo->inWorld() || !hi->inWorld()) continue;
            if (e.phase == Phase::Enter) {
                if (it->second.entered) continue;
                it->second.entered = true;
            }
        }
        dispatch(e.phase, e.pair);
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
        if (stays.inWorld()) deliverSide(Phase::Exit, stays, collider, pair.trigger, pair.points, leftIsLo);
    }
}

void ContactTracker::dispatch(Phase phase, Pair& pair) {
    Collider* lo = pair.lo.get();
    Collider* hi = pair.hi.get();
    if (lo && hi && (phase == Phase::Exit || lo->inWorld())) deliverSide(phase, *lo, *hi, pair.trigger, pair.points, false);
    lo = pair.lo.get();
    hi = pair.hi.get();
    if (lo && hi && (phase == Phase::Exit || (hi->inWorld() && lo->inWorld())))
        deliverSide(phase, *hi, *lo, pair.trigger, pair.points, true);
}

void ContactTracker::deliverSide(Phase phase, Collider& self, Collider& other, bool trigger,
                                 const std::vector<ContactPoint>& points, bool flipNormals) {
    if (trigger) {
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
    record.contacts = points;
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
