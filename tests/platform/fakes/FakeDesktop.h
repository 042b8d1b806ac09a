// Scriptable stand-ins for the desktop's link opener and share sheet: they record what they
// were asked to open and share.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/outside/LinkOpener.h"
#include "platform/outside/ShareSheet.h"

namespace ta::testing {

class FakeLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class FakeShareSheet : public ShareSheet {
public:
    struct Shared {
        std::filesystem::path file;
        std::string subject, text;
        bool fileExisted = false;
    };
    std::vector<Shared> shared;
    bool sheetOpens = true;
    bool share(const std::filesystem::path& file, const std::string& subject, const std::string& text) override {
        shared.push_back({file, subject, text, std::filesystem::exists(file)});
        return sheetOpens;
    }
};

} // namespace ta::testing
