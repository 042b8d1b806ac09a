// The progress file "StoryInfo.txt" in the data folder: whole-file reads and atomic whole-file
// writes of the progress record, with damaged files set aside and incomplete ones completed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/gameInfor.h"

namespace ta {

class ProgressFile {
public:
    static constexpr const char* kFileName = "StoryInfo.txt";
    // The default progress is about 13 KB: anything far larger is not a progress file.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // The file in the running engine's data folder; without an engine or a data folder there is
    // no file: reads find nothing and writes store nothing.
    static ProgressFile current();
    explicit ProgressFile(std::filesystem::path folder);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // When the file exists, replaces `game` with its content and returns true; when it does not,
    // leaves `game` as it is and returns false. Missing fields and records are taken from the
    // default progress and numbers past the rules' range clamped (and the repaired record written
    // back); a file that cannot be parsed, holds none of the record's lists or is far too large is
    // moved aside as "StoryInfo.txt.bad-<timestamp>" and replaced by the default progress. A file
    // that is there but cannot be read (no permission, a folder) is left alone: `game` is kept,
    // false returned, and no write replaces it.
    bool read(gameInfor& game) const;
    // Replaces the whole text at once; false (and the old file untouched) when that fails.
    [[nodiscard]] bool write(const gameInfor& game) const;
    // The write rule: reread the file into `game` (kept, completed from the default progress,
    // when there is no file), apply the change, rewrite the file, so that no other screen's change
    // is lost.
    [[nodiscard]] bool update(gameInfor& game, const std::function<void(gameInfor&)>& change) const;
    // Deletes the file (a progress reset); true when there is no file afterwards.
    [[nodiscard]] bool remove() const;

    // What a read makes of a text: nothing, and why in `problem`, when it holds no progress at
    // all; otherwise the record, each value completed or clamped being described in `repairs`.
    static std::optional<gameInfor> fromText(const std::string& text, std::string& problem,
                                             std::vector<std::string>& repairs);
    // The file's text: keys in declared order, no indentation, no line breaks.
    static std::string serialise(const gameInfor& game);
    // `game` with every record and field it lacks taken from the default progress.
    static gameInfor completed(const gameInfor& game);

private:
    // fromText, naming also each value that could not be used at all in `dropped`.
    static std::optional<gameInfor> parse(const std::string& text, std::string& problem,
                                          std::vector<std::string>& repairs, std::vector<std::string>* dropped);
    bool replaceDamaged(const std::string& problem, gameInfor& game) const;

    std::filesystem::path path_;
};

} // namespace ta
