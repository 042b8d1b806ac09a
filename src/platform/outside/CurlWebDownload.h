// Web downloads through libcurl, each on a worker thread of its own. Only http and https are
// spoken (redirects included); a transfer gives up after kTimeoutSeconds or past kMaxBytes.
// The destructor waits for the transfers still running.
#pragma once
#include <mutex>
#include <thread>
#include <vector>

#include "platform/outside/WebDownload.h"

namespace ta {

class CurlWebDownload : public WebDownload {
public:
    static constexpr long kTimeoutSeconds = 15;
    static constexpr long kConnectTimeoutSeconds = 5;
    static constexpr size_t kMaxBytes = 8 * 1024 * 1024;
    static constexpr long kMaxRedirects = 5;

    CurlWebDownload() = default;
    ~CurlWebDownload() override;
    CurlWebDownload(const CurlWebDownload&) = delete;
    CurlWebDownload& operator=(const CurlWebDownload&) = delete;

    void get(const std::string& url, std::function<void(DownloadResult)> done) override;
    // The transfer itself, on the calling thread.
    static DownloadResult fetchNow(const std::string& url);

private:
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace ta
