// Tweens of a UI element's anchored position and of an object's scale over a duration with an
// ease (OutQuad unless told). Requesting a tween of a property that is already tweening replaces
// the running one, starting from where the property is now. Tweens advance in the frame's step 4
// (after sequences and delayed calls) and end silently when their target is destroyed.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineService.h"
#include "platform/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace ta {

class Object;
class RectTransform;
class Transform;

enum class TweenProperty { AnchoredPosition, Scale, Custom };

struct TweenState {
    std::weak_ptr<LifeToken> targetLife;  // the target's life token
    const void* targetKey = nullptr;      // identity of the target, with `property`, for replacement
    TweenProperty property = TweenProperty::Custom;
    int customKey = 0;
    glm::vec3 from{0.0f}, to{0.0f};
    double duration = 0, elapsed = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    bool started = false;
    bool finished = false;
    std::function<glm::vec3()> read;
    std::function<void(const glm::vec3&)> write;
    std::function<void()> onComplete;
};

class TweenService : public EngineService {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    explicit TweenService(Engine&) {}

    void advance(Engine& engine, double scaledDt) override;

    TweenHandle anchorPos(RectTransform& target, const glm::vec2& to, double duration, Ease ease = kDefaultEase);
    TweenHandle scale(Transform& target, const glm::vec3& to, double duration, Ease ease = kDefaultEase);
    // Any value carried by `owner` (ends with it); `key` tells the properties of one owner apart.
    TweenHandle value(Object& owner, int key, std::function<glm::vec3()> read,
                      std::function<void(const glm::vec3&)> write, const glm::vec3& to, double duration,
                      Ease ease = kDefaultEase);

    // Kills every tween of this target (both properties, and custom ones of this owner).
    void killTweensOf(const void* target);
    size_t activeCount() const;
    bool isTweening(const void* target) const;

    static TweenService& current();

private:
    TweenHandle start(std::shared_ptr<TweenState> state);
    void finish(TweenState& state);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Shorthands on the running engine.
namespace Tween {
TweenHandle anchorPos(RectTransform& target, const glm::vec2& to, double duration, Ease ease = TweenService::kDefaultEase);
TweenHandle scale(Transform& target, const glm::vec3& to, double duration, Ease ease = TweenService::kDefaultEase);
} // namespace Tween

} // namespace ta
