// libFuzzer target for the stored preferences' reader. Build and run: see the README ("Fuzzing").
#include "ReadsBackClean.h"
#include "platform/Preferences.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ta::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ta::fuzz::readsBackClean(data, size, ta::Preferences::kMaxFileBytes, ta::Preferences::fromText,
                                    [](const ta::Preferences& p) { return p.text(); });
}
