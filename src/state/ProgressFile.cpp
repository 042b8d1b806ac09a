#include "state/ProgressFile.h"

#include <optional>
#include <system_error>
#include <vector>

#include "content/DefaultProgress.h"
#include "platform/AtomicFile.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "state/ProgressJson.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "progress";
constexpr size_t kRepairsLogged = 5;

// Many components read the file when they start (every bullet does). Parsing is most of the cost,
// so the last text parsed is kept with its record and reused only when the file's text is
// byte-for-byte the same: a reader can never be served a copy older than the file.
struct ParsedCopy {
    std::filesystem::path path;
    std::string text;
    gameInfor record;
};

ParsedCopy& lastParsed() {
    static ParsedCopy copy;
    return copy;
}

void remember(const std::filesystem::path& path, std::string text, const gameInfor& record) {
    ParsedCopy& copy = lastParsed();
    copy.path = path;
    copy.text = std::move(text);
    copy.record = record;
}

const gameInfor* rememberedFor(const std::filesystem::path& path, const std::string& text) {
    const ParsedCopy& copy = lastParsed();
    if (copy.path == path && copy.text == text && !text.empty()) return &copy.record;
    return nullptr;
}

std::string summary(const std::vector<std::string>& repairs) {
    std::string s;
    for (size_t i = 0; i < repairs.size() && i < kRepairsLogged; ++i) s += (i ? "; " : "") + repairs[i];
    if (repairs.size() > kRepairsLogged) s += "; and " + std::to_string(repairs.size() - kRepairsLogged) + " more";
    return s;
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
    if (!exists()) return false;
    std::optional<std::string> text = AtomicFile::read(path_);
    if (!text) {
        Log::warn(kLogTag, "cannot open {}; keeping the progress already loaded", path_.string());
        return false;
    }
    if (const gameInfor* known = rememberedFor(path_, *text)) {
        game = *known;
        return true;
    }
    const std::optional<Json> json = JsonText::parse(*text);
    if (!json) return replaceDamaged("it is not JSON", game);
    std::vector<std::string> repairs;
    std::optional<gameInfor> parsed = ProgressJson::fromJson(*json, DefaultProgress::record(), repairs);
    if (!parsed) return replaceDamaged("it does not hold a progress record", game);
    game = std::move(*parsed);
    if (repairs.empty()) {
        remember(path_, std::move(*text), game);
        return true;
    }
    Log::warn(kLogTag, "{} was incomplete, completed from the default progress: {}", path_.string(),
              summary(repairs));
    if (!write(game)) remember(path_, std::move(*text), game);
    return true;
}

bool ProgressFile::replaceDamaged(const std::string& problem, gameInfor& game) const {
    Log::warn(kLogTag, "{} cannot be read ({}); starting from the default progress", path_.string(), problem);
    AtomicFile::moveAside(path_);
    game = DefaultProgress::record();
    // A file that could not be moved is left in place rather than overwritten.
    if (!exists()) write(game);
    return true;
}

bool ProgressFile::write(const gameInfor& game) const {
    if (path_.empty()) {
        Log::debug(kLogTag, "no data folder; the progress is not stored");
        return false;
    }
    // Not remembered here: the record written may lack what a read would complete, and the
    // remembered record must always be the one a fresh parse of the text gives.
    return AtomicFile::write(path_, serialise(game));
}

bool ProgressFile::update(gameInfor& game, const std::function<void(gameInfor&)>& change) const {
    read(game);
    change(game);
    return write(game);
}

bool ProgressFile::remove() const {
    if (path_.empty()) return true;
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
