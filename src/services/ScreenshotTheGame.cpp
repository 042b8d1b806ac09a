/*
 * Saves numbered pictures of the screen when the key goes down. At start the folder is scanned
 * once for the highest number in use, and from then on the count runs in memory, with a check on
 * disk before each picture. The capture hands the frame to a callback, which writes the file and
 * logs it.
 */
#include "services/ScreenshotTheGame.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/outside/ScreenCapture.h"
#include "platform/window/Screenshot.h"

namespace ta {

namespace {
constexpr const char* kPrefix = "image";
constexpr const char* kExtension = ".jpg";

bool taken(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing still counts as a
    // taken name.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}
} // namespace

std::filesystem::path ScreenshotTheGame::fileFor(const std::filesystem::path& folder, int number) {
    return folder / (kPrefix + std::to_string(number) + kExtension);
}

int ScreenshotTheGame::nextNumberIn(const std::filesystem::path& folder) {
    int next = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string prefix = kPrefix, extension = kExtension;
        // The size test comes first so that the extension compare cannot start before the name
        // does; it also drops "image.jpg", which has no digits.
        if (name.size() <= prefix.size() + extension.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size() - extension.size();
        int number = 0;
        const auto [stop, problem] = std::from_chars(first, last, number);
        // The digits must fill the whole gap: "image12.jpg" makes next 13, while "image1a.jpg"
        // stops at the "a" and is skipped. INT32_MAX is left out because number + 1 would
        // overflow.
        if (problem == std::errc{} && stop == last && number >= 0 && number < INT32_MAX) next = std::max(next, number + 1);
    }
    return next;
}

std::filesystem::path ScreenshotTheGame::folder() const {
    const std::filesystem::path& data = engine().config().dataFolder;
    return data.empty() ? std::filesystem::path{} : data / kFolderName;
}

void ScreenshotTheGame::start() {
    if (const std::filesystem::path f = folder(); !f.empty()) count = nextNumberIn(f);
}

void ScreenshotTheGame::update() {
    if (engine().input().getKeyDown(kKey)) Screenshot();
}

void ScreenshotTheGame::Screenshot() {
    const std::filesystem::path dir = folder();
    if (dir.empty()) {
        Log::info("screenshot", "no data folder in this run: no screenshot");
        return;
    }
    std::error_code ec;
    if (std::filesystem::is_symlink(dir, ec)) {
        Log::warn("screenshot", "{} is a link; screenshots are not written through links", dir.string());
        return;
    }
    while (taken(fileFor(dir, count))) ++count;
    const std::filesystem::path file = fileFor(dir, count);
    // The path is copied into the callback, which therefore depends neither on this component nor
    // on count, already moved on by then or not.
    const bool asked = engine().service<ScreenCapture>().request([file](const PixelImage& frame) {
        if (ta::Screenshot::write(file, frame)) Log::info("screenshot", "saved {}", file.string());
    });
    if (!asked) {
        Log::info("screenshot", "nothing is drawn in this run: {} not taken", file.filename().string());
        return;
    }
    // Moves on as soon as the request is accepted, whether or not the file is written yet, so the
    // next press gets a name of its own.
    ++count;
}

} // namespace ta
