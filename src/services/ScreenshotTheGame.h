// The B key saves the screen as "image<N>.jpg" in the data folder's "screenshots" folder. The
// numbers go on after the highest one already there, so no earlier picture is overwritten.
#pragma once
#include <filesystem>

#include "platform/Component.h"

namespace ta {

class ScreenshotTheGame : public Component {
public:
    static constexpr const char* kFolderName = "screenshots";
    static constexpr const char* kKey = "b";

    int count = 0;  // the number of the next picture

    void Screenshot();
    std::filesystem::path folder() const;
    // One past the highest "image<N>.jpg" in the folder (0 when there is none).
    static int nextNumberIn(const std::filesystem::path& folder);
    static std::filesystem::path fileFor(const std::filesystem::path& folder, int number);

    void start() override;
    void update() override;
};

} // namespace ta
