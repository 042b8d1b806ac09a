// Whole-file writes that never leave a half-written file: a temporary file of its own for each
// write, flush, rename. A file that exists but cannot be read is never replaced. Reads report what
// they found together with the file's stamp, so a reader can tell later, from one stat, whether
// the file may have changed since. Every open here refuses a symbolic link in the file's place
// and anything but a regular file, without ever waiting on a pipe.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ta {

class AtomicFile {
public:
    // What the file system says about a file's content: a file replaced by a rename gets a new
    // inode, one rewritten in place a new size or modification time.
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    enum class Found { Text, Missing, Unreadable, TooLarge };
    struct Contents {
        Found found = Found::Missing;
        std::string text;
        Stamp stamp;
        // The modification time is old enough that a later change of the file must show in its
        // stamp; until then two versions written within one tick of the file system's clock may
        // share a stamp, and only the text tells them apart.
        bool settled = false;
        // Why the file could not be read (Unreadable, TooLarge).
        std::string problem;
    };

    // For tests: make the next write fail after writing the temporary file, before the rename.
    static void failNextWriteBeforeRename();

    // Opens `path` with `flags` (O_CREAT and a `mode` allowed) only when it is a regular file
    // itself: a symbolic link in its place is not followed, a pipe is never waited on. The
    // descriptor, or -1 with why in `problem` ("it is a symbolic link", "it is a named pipe", ...).
    static int openRegular(const std::filesystem::path& path, int flags, std::string& problem, unsigned mode = 0644);
    // Why what is at `path` is not a file the game may open; empty when nothing is there or it is
    // a regular file. Never follows a link, never opens anything.
    static std::string kindProblem(const std::filesystem::path& path);

    // True when the whole text is in place; on failure the old file is untouched and the
    // reason is logged. `written`, when given, receives the stamp of the new file. Refused when
    // something is at `path` that cannot be read (no permission, a folder): it might be all the
    // player has.
    static bool write(const std::filesystem::path& path, const std::string& text, Stamp* written = nullptr);
    // The whole file, or nothing when it is missing or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // The whole file when it is a readable regular file of at most `maxBytes`.
    static Contents readAtMost(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // Why what is at `path` cannot be read as a file; empty when it can, or when nothing is there.
    static std::string readProblem(const std::filesystem::path& path);
    // The stamp of whatever is at `path`; nothing when there is nothing.
    static std::optional<Stamp> stampOf(const std::filesystem::path& path);
    // Moves an unreadable file aside as "<name>.bad-<timestamp>" and returns the new path.
    static std::filesystem::path moveAside(const std::filesystem::path& path);
    // Keeps `text` (the file as it was read) as "<name>.bad-<timestamp>" before a repaired
    // version replaces it; returns the copy's path.
    static std::filesystem::path keepCopy(const std::filesystem::path& path, const std::string& text);
    // Removes the temporary files of writes that never finished (the game was killed) from
    // `folder`; only call it while no other writer can be at work there. Returns how many.
    static int removeLeftovers(const std::filesystem::path& folder);
};

} // namespace ta
