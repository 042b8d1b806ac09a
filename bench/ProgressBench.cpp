// Reading and writing the progress file holding the full default progress. Every bullet and tank
// reads the file when it starts, so the read is on the battle's path.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"
#include "state/ProgressJson.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tankarena-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The work a reader does when the file's text is new to it: read the whole file, parse it and
// match every record's keys.
void BM_ProgressReadParse(benchmark::State& state) {
    BenchFolder folder;
    const ta::ProgressFile file(folder.path);
    if (!file.write(ta::DefaultProgress::record())) state.SkipWithError("cannot write the progress file");
    for (auto _ : state) {
        auto text = ta::AtomicFile::read(file.path());
        auto json = ta::JsonText::parse(*text);
        std::vector<std::string> repairs;
        auto game = ta::ProgressJson::fromJson(*json, ta::DefaultProgress::record(), repairs);
        benchmark::DoNotOptimize(game);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(ta::ProgressFile::serialise(ta::DefaultProgress::record()).size()));
}
BENCHMARK(BM_ProgressReadParse)->Unit(benchmark::kMicrosecond);

// What ProgressFile::read costs a reader when the file has not changed since the last parse.
void BM_ProgressReadUnchanged(benchmark::State& state) {
    BenchFolder folder;
    const ta::ProgressFile file(folder.path);
    if (!file.write(ta::DefaultProgress::record())) state.SkipWithError("cannot write the progress file");
    ta::gameInfor game;
    file.read(game);
    for (auto _ : state) {
        file.read(game);
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(BM_ProgressReadUnchanged)->Unit(benchmark::kMicrosecond);

// Serialise and replace the file atomically (temporary file, flush to disk, rename).
void BM_ProgressWrite(benchmark::State& state) {
    BenchFolder folder;
    const ta::ProgressFile file(folder.path);
    const ta::gameInfor& game = ta::DefaultProgress::record();
    for (auto _ : state) benchmark::DoNotOptimize(file.write(game));
}
BENCHMARK(BM_ProgressWrite)->Unit(benchmark::kMicrosecond);

void BM_ProgressSerialise(benchmark::State& state) {
    const ta::gameInfor& game = ta::DefaultProgress::record();
    for (auto _ : state) benchmark::DoNotOptimize(ta::ProgressFile::serialise(game));
}
BENCHMARK(BM_ProgressSerialise)->Unit(benchmark::kMicrosecond);

// A whole headless deathmatch with the autopilot on a data folder, as `tankarena sim --data-dir`
// plays it: every tank and shell reads the progress file when it starts.
void BM_DeathmatchSimOnDataFolder(benchmark::State& state) {
    ta::Log::setConsoleLevel(ta::Log::Level::Error);
    BenchFolder folder;
    ta::LaunchOptions options;
    options.command = ta::LaunchOptions::Command::Sim;
    options.mode = "deathmatch";
    options.autopilot = true;
    options.dataDir = folder.path;
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(ta::GameApp::run(options, out, err));
    }
}
BENCHMARK(BM_DeathmatchSimOnDataFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
