#include "state/ProgressFile.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "state/DefaultProgress.h"
#include "state/ProgressJson.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "progress";

// Many components read the file when they start (every shell does), so the last record parsed is
// kept. It is trusted only while the game has not written the file since (the write counter) and
// the file's stamp is the one it was parsed from; while the file's time is too recent for its stamp
// to tell two versions apart, the text is compared instead. A write of the game's own refreshes it
// with what a fresh read of the new text gives.
struct ParsedCopy {
    std::filesystem::path path;
    std::uint64_t writes = 0;
    AtomicFile::Stamp stamp;
    bool settled = false;
    std::string text;
    gameInfor record;
};

ParsedCopy& lastParsed() {
    static ParsedCopy copy;
    return copy;
}

// Every write, removal or setting aside of a progress file by this process.
std::uint64_t gWrites = 0;

bool isCurrentCopyOf(const std::filesystem::path& path) {
    const ParsedCopy& copy = lastParsed();
    return copy.writes == gWrites && copy.path == path && !copy.text.empty();
}

void remember(const std::filesystem::path& path, const AtomicFile::Contents& read, const gameInfor& record) {
    ParsedCopy& copy = lastParsed();
    copy.path = path;
    copy.writes = gWrites;
    copy.stamp = read.stamp;
    copy.settled = read.settled;
    copy.text = read.text;
    copy.record = record;
}

void forget() { lastParsed() = ParsedCopy{}; }

// The copy, when the file's stamp alone proves that it has not changed.
const gameInfor* unchangedCopy(const std::filesystem::path& path) {
    const ParsedCopy& copy = lastParsed();
    if (!copy.settled || !isCurrentCopyOf(path)) return nullptr;
    const std::optional<AtomicFile::Stamp> now = AtomicFile::stampOf(path);
    return now && *now == copy.stamp ? &copy.record : nullptr;
}

// The copy, when the text just read is the one it was parsed from.
const gameInfor* sameTextCopy(const std::filesystem::path& path, const AtomicFile::Contents& read) {
    ParsedCopy& copy = lastParsed();
    if (!isCurrentCopyOf(path) || copy.text != read.text) return nullptr;
    copy.stamp = read.stamp;
    copy.settled = read.settled;
    return &copy.record;
}

} // namespace

ProgressFile ProgressFile::current() {
    if (!Engine::hasCurrent()) return ProgressFile({});
    return ProgressFile(Engine::current().config().dataFolder);
}

ProgressFile::ProgressFile(std::filesystem::path folder) {
    if (!folder.empty()) path_ = folder / kFileName;
}

bool ProgressFile::exists() const {
    std::error_code ec;
    return !path_.empty() && std::filesystem::is_regular_file(path_, ec);
}

bool ProgressFile::read(gameInfor& game) const {
    if (path_.empty()) return false;
    if (const gameInfor* known = unchangedCopy(path_)) {
        game = *known;
        return true;
    }
    AtomicFile::Contents contents = AtomicFile::readAtMost(path_, kMaxFileBytes);
    switch (contents.found) {
    case AtomicFile::Found::Missing: return false;
    case AtomicFile::Found::Unreadable:
        // Left as it is, and the writes refuse to replace it: it may hold all the player's progress.
        Log::warn(kLogTag, "cannot read {} ({}); playing on without saving progress", path_.string(),
                  contents.problem);
        return false;
    case AtomicFile::Found::TooLarge: return replaceDamaged(contents.problem, game);
    case AtomicFile::Found::Text: break;
    }
    if (const gameInfor* known = sameTextCopy(path_, contents)) {
        game = *known;
        return true;
    }
    std::string problem;
    std::vector<std::string> repairs, dropped;
    std::optional<gameInfor> parsed = parse(contents.text, problem, repairs, &dropped);
    if (!parsed) return replaceDamaged(problem, game);
    game = std::move(*parsed);
    if (repairs.empty()) {
        remember(path_, contents, game);
        return true;
    }
    Log::warn(kLogTag, "{} needed repairs; completed from the default progress and clamped: {}", path_.string(),
              Log::summary(repairs));
    // A value the game could not use is the player's, or a tool's: the original is kept first.
    if (!dropped.empty()) {
        Log::warn(kLogTag, "{} held values that cannot be used: {}", path_.string(), Log::summary(dropped));
        AtomicFile::keepCopy(path_, contents.text);
    }
    if (!write(game)) remember(path_, contents, game);
    return true;
}

std::optional<gameInfor> ProgressFile::fromText(const std::string& text, std::string& problem,
                                                std::vector<std::string>& repairs) {
    return parse(text, problem, repairs, nullptr);
}

std::optional<gameInfor> ProgressFile::parse(const std::string& text, std::string& problem,
                                             std::vector<std::string>& repairs, std::vector<std::string>* dropped) {
    const std::optional<Json> json = JsonText::parse(text, &problem);
    if (!json) return std::nullopt;
    std::optional<gameInfor> game = ProgressJson::fromJson(*json, DefaultProgress::record(), repairs, dropped);
    if (!game) problem = "it does not hold a progress record";
    return game;
}

bool ProgressFile::replaceDamaged(const std::string& problem, gameInfor& game) const {
    Log::warn(kLogTag, "{} cannot be read ({}); starting from the default progress", path_.string(), problem);
    ++gWrites;
    AtomicFile::moveAside(path_);
    game = DefaultProgress::record();
    // A file that could not be moved is left in place rather than overwritten.
    if (!exists()) (void)write(game);  // a failed write is logged; the game plays on from memory
    return true;
}

bool ProgressFile::write(const gameInfor& game) const {
    if (path_.empty()) {
        Log::debug(kLogTag, "no data folder; the progress is not stored");
        return false;
    }
    ++gWrites;
    AtomicFile::Contents written;
    written.text = serialise(game);
    if (!AtomicFile::write(path_, written.text, &written.stamp)) return false;
    // The copy must be what a fresh read of the text gives: a record that such a read would
    // complete or repair is left to that read.
    std::vector<std::string> repairs;
    std::optional<gameInfor> reread = ProgressJson::fromJson(ProgressJson::toJson(game), DefaultProgress::record(), repairs);
    if (reread && repairs.empty()) remember(path_, written, *reread);
    else forget();
    return true;
}

bool ProgressFile::update(gameInfor& game, const std::function<void(gameInfor&)>& change) const {
    // Without a file to reread, the writer's own record is changed: one that never saw a file is
    // empty, and the change (a level's stars, say) would find no record to go into.
    if (!read(game)) game = completed(game);
    change(game);
    return write(game);
}

bool ProgressFile::remove() const {
    if (path_.empty()) return true;
    ++gWrites;
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    if (ec) Log::warn(kLogTag, "cannot delete {}: {}", path_.string(), ec.message());
    return !exists();
}

std::string ProgressFile::serialise(const gameInfor& game) { return JsonText::dump(ProgressJson::toJson(game)); }

gameInfor ProgressFile::completed(const gameInfor& game) {
    std::vector<std::string> repairs;
    return *ProgressJson::fromJson(ProgressJson::toJson(game), DefaultProgress::record(), repairs);
}

} // namespace ta
