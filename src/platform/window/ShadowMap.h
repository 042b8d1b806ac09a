// The depth picture of the scene seen from the directional light, and the matrix that takes
// world points into it. Sampled with hardware comparison and a few taps for soft edges.
#pragma once
#include <glm/glm.hpp>

namespace ta {

class ShadowMap {
public:
    static constexpr int kDefaultSize = 2048;

    // Needs a current GL context.
    explicit ShadowMap(int size = kDefaultSize);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // A light looking along `direction` that sees the whole box from `lo` to `hi`.
    static glm::mat4 fitLight(const glm::vec3& direction, const glm::vec3& lo, const glm::vec3& hi);
    // World width the map spans for that box (its texels are this over the map's size).
    static float coveredWidth(const glm::vec3& lo, const glm::vec3& hi);

    // Binds the depth target and clears it; end() restores the window's framebuffer.
    void begin();
    void end(const glm::ivec2& viewport);
    void bindTexture(int unit) const;
    int size() const { return size_; }
    bool valid() const { return framebuffer_ != 0; }

private:
    int size_;
    unsigned framebuffer_ = 0, depth_ = 0;
};

} // namespace ta
