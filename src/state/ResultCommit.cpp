#include "state/ResultCommit.h"

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/Balances.h"
#include "state/DefaultProgress.h"
#include "state/ProgressJson.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "progress";
// The record's one part today; the balances are never in it (they are paid with it).
constexpr const char* kProgressPart = "progress";

// Every leaf of `after` that differs from `before`, by JSON pointer. Lists of one length are
// compared entry by entry, so a star is one change; anything else that differs is set whole.
// The progress record's keys hold no '/' or '~', so a key is its own pointer token.
void collectChanges(const Json& before, const Json& after, const std::string& at, Json& out) {
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : after.items()) {
            const auto it = before.find(key);
            if (it == before.end()) out[at + "/" + key] = value;
            else collectChanges(*it, value, at + "/" + key, out);
        }
        return;
    }
    if (before.is_array() && after.is_array() && before.size() == after.size()) {
        for (size_t i = 0; i < after.size(); ++i) collectChanges(before[i], after[i], at + "/" + std::to_string(i), out);
        return;
    }
    if (before != after) out[at] = after;
}

// Sets each changed field of `game` to its recorded value; a pointer the record has but the
// progress does not is skipped with a warning. The result is read back as any file is, so a
// forged record cannot put a value in that a file could not.
void applyChanges(const Json& changes, gameInfor& game) {
    Json json = ProgressJson::toJson(game);
    for (const auto& [pointer, value] : changes.items()) {
        bool applied = false;
        try {
            const Json::json_pointer at(pointer);
            if (!at.empty() && json.contains(at)) {
                json[at] = value;
                applied = true;
            }
        } catch (const Json::exception&) {
        }
        if (!applied) Log::warn(kLogTag, "the result record names {}, which the progress does not hold; skipped", pointer);
    }
    std::vector<std::string> repairs;
    if (std::optional<gameInfor> read = ProgressJson::fromJson(json, DefaultProgress::record(), repairs))
        game = std::move(*read);
    if (!repairs.empty()) Log::warn(kLogTag, "the result record needed repairs: {}", Log::summary(repairs));
}

// The progress changes of the record a commit left; none when there is no record. A record that
// cannot be read is reported (the preferences keep a copy of the file) and removed.
Json pendingChanges(Preferences& prefs) {
    if (!prefs.hasKey(ResultCommit::kPendingKey)) return Json::object();
    const std::optional<Json> record = JsonText::parse(prefs.getString(ResultCommit::kPendingKey));
    if (record && record->is_object()) {
        const auto part = record->find(kProgressPart);
        if (part != record->end() && part->is_object()) return *part;
    }
    prefs.reportUnusable(ResultCommit::kPendingKey, "a result record");
    if (!prefs.changeTogether([](Preferences& p) { p.deleteKey(ResultCommit::kPendingKey); }))
        Log::warn(kLogTag, "cannot remove the unreadable result record; it is reported again at the next start");
    return Json::object();
}

} // namespace

void ResultCommit::changeProgress(const ProgressFile& file, gameInfor& game,
                                  const std::function<void(gameInfor&)>& change) {
    if (!file.read(game)) game = ProgressFile::completed(game);
    const Json before = ProgressJson::toJson(game);
    change(game);
    collectChanges(before, ProgressJson::toJson(game), "", changes_);
}

void ResultCommit::credit(const std::string& key, float amount) { credits_.emplace_back(key, amount); }

bool ResultCommit::commit(const ProgressFile& file, Preferences& prefs) const {
    Json changes = pendingChanges(prefs);
    for (const auto& [pointer, value] : changes_.items()) changes[pointer] = value;
    // Without a data folder there is no progress file to finish later.
    const bool recorded = !changes.empty() && !file.path().empty();
    if (credits_.empty() && alsoStored_.empty() && !recorded) return true;
    const bool written = prefs.changeTogether([&](Preferences& p) {
        for (const auto& [key, amount] : credits_) Balances::add(p, key, Balances::unitsOf(amount));  // exact whole units
        for (const auto& change : alsoStored_) change(p);
        if (recorded) p.setString(kPendingKey, JsonText::dump(Json{{kProgressPart, changes}}));
    });
    if (!written) {
        Log::error(kLogTag, "the result could not be stored; none of it is kept");
        return false;
    }
    if (stop_ && stop_(Step::CreditsAndRecordWritten)) return true;
    if (recorded && !applyAndClear(file, prefs, changes, stop_))
        Log::warn(kLogTag, "the progress of the result is stored at the next start");
    return true;
}

bool ResultCommit::finishPending(const ProgressFile& file, Preferences& prefs) {
    const Json changes = pendingChanges(prefs);
    if (changes.empty()) return true;
    Log::info(kLogTag, "finishing the result of a run that stopped while storing it ({} progress changes)",
              changes.size());
    return applyAndClear(file, prefs, changes, {});
}

bool ResultCommit::applyAndClear(const ProgressFile& file, Preferences& prefs, const Json& changes,
                                 const std::function<bool(Step)>& stop) {
    gameInfor game;
    if (!file.update(game, [&changes](gameInfor& g) { applyChanges(changes, g); })) return false;
    if (stop && stop(Step::ProgressWritten)) return true;
    // Left in place, the record is applied once more at the next start, which changes nothing.
    if (!prefs.changeTogether([](Preferences& p) { p.deleteKey(kPendingKey); }))
        Log::warn(kLogTag, "cannot clear the finished result record; the next start applies it again");
    return true;
}

} // namespace ta
