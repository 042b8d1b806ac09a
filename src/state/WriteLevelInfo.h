// Start scene component that holds the default progress and writes the progress file from it
// when there is none yet.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/gameInfor.h"

namespace ta {

class WriteLevelInfo : public Component {
public:
    WriteLevelInfo();

    // The last one constructed; null once it is destroyed.
    static WriteLevelInfo* Instance() { return instance.get(); }
    inline static Ref<WriteLevelInfo> instance;

    // Default progress; empty until the scene's data fills it.
    gameInfor game;

    // Writes `game` to the progress file only when the file does not exist, so existing progress
    // is never overwritten by it.
    void CreateFile();

    void awake() override;
};

} // namespace ta
