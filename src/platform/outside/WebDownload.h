// Downloads the body of a web address. The completion may arrive on any thread.
#pragma once
#include <functional>
#include <string>

namespace ta {

struct DownloadResult {
    bool ok = false;        // the transfer finished and the server answered 2xx
    long status = 0;        // the HTTP status, 0 when no answer came
    std::string body;
    std::string error;      // why it failed
};

class WebDownload {
public:
    virtual ~WebDownload() = default;
    virtual void get(const std::string& url, std::function<void(DownloadResult)> done) = 0;
};

} // namespace ta
