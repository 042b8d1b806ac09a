// The window's own promises: under a driver that never makes a swap wait (offscreen), frames
// handed over still do not pile up.
#include <gtest/gtest.h>

#include <GL/glcorearb.h>

#include "GlTestWindow.h"

namespace ta {
namespace {

using WindowFrames = testing::GlTestWindow;

TEST_F(WindowFrames, SwapsNeverLeaveMoreThanTwoFramesBeingDrawn) {
    for (int frame = 0; frame < 60; ++frame) {
        // Enough work per frame that the rasteriser is still busy when the next swap comes.
        for (int i = 0; i < 40; ++i) {
            glClearColor(static_cast<float>(i % 7) / 7.0f, 0.2f, 0.3f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        draw();
        window->swapBuffers();
        ASSERT_LE(window->framesInFlight(), Window::kFramesInFlight) << "frame " << frame;
    }
    glFinish();
    EXPECT_EQ(window->framesInFlight(), 0);
}

} // namespace
} // namespace ta
