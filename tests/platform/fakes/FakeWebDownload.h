// A scriptable web download for tests: answers each request with the result the test set for
// its address (a failure for any other), when the test calls answer().
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/outside/WebDownload.h"

namespace ta::testing {

class FakeWebDownload : public WebDownload {
public:
    std::map<std::string, DownloadResult> results;
    std::vector<std::string> asked;

    void get(const std::string& url, std::function<void(DownloadResult)> done) override {
        asked.push_back(url);
        waiting_.emplace_back(url, std::move(done));
    }
    // Delivers every waiting answer, on the calling thread.
    void answer() {
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& [url, done] : waiting) {
            const auto it = results.find(url);
            DownloadResult result;
            if (it != results.end()) result = it->second;
            else result.error = "no such page";
            done(result);
        }
    }

private:
    std::vector<std::pair<std::string, std::function<void(DownloadResult)>>> waiting_;
};

} // namespace ta::testing
