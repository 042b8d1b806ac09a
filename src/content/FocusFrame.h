// The focus frame's look: four bright bars around the focused button, on a canvas of their own
// over the screens whose buttons the keys move between.
#pragma once

namespace ta {

class Engine;
class MenuFocus;
class Transform;

class FocusFrame {
public:
    // Built hidden; it becomes the focus's `frame`.
    static void build(Engine& engine, Transform& parent, MenuFocus& focus, int sortOrder);
};

} // namespace ta
