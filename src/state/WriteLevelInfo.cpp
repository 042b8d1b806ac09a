#include "state/WriteLevelInfo.h"

#include "platform/Log.h"
#include "state/ProgressFile.h"

namespace ta {

WriteLevelInfo::WriteLevelInfo() { instance = this; }

void WriteLevelInfo::awake() { CreateFile(); }

void WriteLevelInfo::CreateFile() {
    const ProgressFile file = ProgressFile::current();
    if (file.exists()) return;
    // Scene data short of the 70, 10 and 20 records would leave readers indexing past the end.
    gameInfor complete = ProgressFile::completed(game);
    if (complete != game) Log::warn("progress", "the default progress in the scene is incomplete; completed it");
    (void)file.write(complete);  // a failed write is logged; the next start tries again
}

} // namespace ta
