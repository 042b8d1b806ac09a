// Assertions on the engine's own invariants (a current engine, a live handle dereferenced, the
// engine's timers and queues), active in Debug and sanitizer builds. A broken one reports file,
// line and message on stderr and stops the program. Bad data and misuse are not asserted: they
// are logged and answered with a safe value, and the game goes on.
#pragma once

#if !defined(NDEBUG) || defined(TANKARENA_SANITIZED)
#define TA_ASSERTS_ON 1
#else
#define TA_ASSERTS_ON 0
#endif

#if TA_ASSERTS_ON
#define TA_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::ta::assertionFailed(#condition, (message), __FILE__, __LINE__))
#else
#define TA_ASSERT(condition, message) static_cast<void>(0)
#endif

namespace ta {

[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file, int line);

} // namespace ta
