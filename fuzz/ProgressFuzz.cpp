// libFuzzer target for the progress file's reader. Build and run: see the README ("Fuzzing").
#include "ReadsBackClean.h"
#include "state/ProgressFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ta::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ta::fuzz::readsBackClean(data, size, ta::ProgressFile::kMaxFileBytes, ta::ProgressFile::fromText,
                                    ta::ProgressFile::serialise);
}
