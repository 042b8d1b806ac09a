// A result the game stores as one: a set of progress changes and balance credits, committed all
// or nothing, so that a kill at any moment leaves either all of it in the files or none of it,
// and finishing it twice pays nothing twice. A level's result commits this way; so will the
// chest shop's openings.
//
// The steps of a commit, each an atomic write:
//   1. the preferences: every credit, and a record of the progress changes (kPendingKey);
//   2. the progress file, with the changes applied to what it holds;
//   3. the preferences again, without the record.
// A kill before 1 leaves nothing; after 1 the record is there, and the next start (or commit)
// applies it again. A change sets a field to the value it had after the change (a star or a
// marker going from 0 to 1, a level opening), so applying it once more changes nothing; the
// credits are never in the record, so they are paid once, in step 1.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "state/ProgressFile.h"
#include "state/gameInfor.h"

namespace ta {

class Preferences;

class ResultCommit {
public:
    // The preference (a string) holding the record of a commit that has not finished.
    static constexpr const char* kPendingKey = "pendingResult";

    // The points between the writes, where a test stops a commit as a kill would.
    enum class Step { CreditsAndRecordWritten, ProgressWritten };

    // Rereads the progress file into `game` (the write rule: completed from the default progress
    // when there is no file), lets `change` change it, and keeps each field it changed, with its
    // new value, as a progress change of this commit.
    void changeProgress(const ProgressFile& file, gameInfor& game, const std::function<void(gameInfor&)>& change);
    // Adds `amount` to the balance stored under `key` (a float preference); a debit is negative.
    void credit(const std::string& key, float amount);
    // Other preferences that belong to this result (a chest's wait): set in step 1 with the credits.
    void alsoStore(std::function<void(Preferences&)> change) { alsoStored_.push_back(std::move(change)); }
    // For tests: `stop` is asked after each step; true ends the commit there, as a kill would.
    void stopAfter(std::function<bool(Step)> stop) { stop_ = std::move(stop); }

    // Runs the three steps. False when step 1 fails: then nothing of it is stored, in memory
    // neither. True once step 1 is done: the result is the player's, and a progress file that
    // cannot be written now gets it at the next start. A record left by an earlier commit is
    // finished with this one.
    [[nodiscard]] bool commit(const ProgressFile& file, Preferences& prefs) const;
    // At start: applies the progress changes of a record that a commit left, then clears it. True
    // when there was none, or it is finished; false leaves it for the next start.
    [[nodiscard]] static bool finishPending(const ProgressFile& file, Preferences& prefs);

    // The progress changes: {JSON pointer into the progress record: its new value}.
    const Json& changes() const { return changes_; }

private:
    [[nodiscard]] static bool applyAndClear(const ProgressFile& file, Preferences& prefs, const Json& changes,
                                            const std::function<bool(Step)>& stop);

    Json changes_ = Json::object();
    std::vector<std::pair<std::string, float>> credits_;
    std::vector<std::function<void(Preferences&)>> alsoStored_;
    std::function<bool(Step)> stop_;
};

} // namespace ta
