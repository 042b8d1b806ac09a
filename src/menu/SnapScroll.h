// The campaign's map carousel: released, its scroll bar glides 10 % a frame toward the pane whose
// window holds the release point; that pane grows to full size while the others shrink to 0.8,
// and the pane it settles on is published as the map the start menu opens.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Button;
class MenuFocus;
class Scrollbar;

class SnapScroll : public Component {
public:
    static constexpr float kSnapFactor = 0.1f;
    static constexpr float kCentredScale = 1.0f;
    static constexpr float kSideScale = 0.8f;

    // --- scene data ---
    Ref<Scrollbar> scrollBar;
    float scroll_pos = 0;       // the bar's value while dragging; the release point after
    std::vector<float> pos;     // one snap value a pane (child of this object)
    bool isScrolling = false;   // the player is dragging
    int selectedPanID = 0;      // the pane settled on
    // Our own: the menu's key focus; a pane it moves onto comes to the centre, so the keys reach
    // every map.
    Ref<MenuFocus> focus;

    // Pointer down (true) and up (false) on the carousel.
    void Scrolling(bool scroll);

    // --- our own steps ---
    // Pane `pane` comes to the centre as after a release there, and is published at once.
    void snapTo(int pane);
    // The pane whose window holds `value`: the nearest, a tie going to the lower pane.
    static int paneAt(float value, int panes);
    int paneCount() const { return static_cast<int>(pos.size()); }

    void onEnable() override;
    void update() override;

private:
    void rebuildPositions();
    void settle();
    void scalePanes(int centred, float factor);
    void followFocus();
    void logChanges();
    void publish();

    Ref<Button> followed_;       // the focused button last seen
    float loggedValue_ = -1.0f;  // the diagnostics last written
    int loggedId_ = -1;
};

} // namespace ta
