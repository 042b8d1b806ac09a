// Weak handles to engine objects: a Ref reads null once its object is destroyed.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/Assert.h"

namespace ta {

// Shared by an engine object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything the engine owns and game code may hold on to across frames.
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

protected:
    void markDead() { token_->alive = false; }

    // Read by the engine's per-frame passes: kept next to the vtable pointer, in the cache line
    // the call touches anyway (set and cleared by Component).
    bool frameReady_ = false;

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), token_(object ? object->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return live(); }
    T& operator*() const { return *live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { ptr_ = nullptr; token_.reset(); }

private:
    T* live() const {
        T* object = get();
        TA_ASSERT(object, "a null or stale Ref dereferenced");
        return object;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

} // namespace ta
