/*
 * Downloads over HTTP with libcurl, one worker thread for each get. The worker runs the blocking
 * fetchNow and then calls done on that same thread, not on the caller's. Threads are collected in
 * workers_ under the mutex, and the destructor waits for them.
 */
#include "platform/outside/CurlWebDownload.h"

#include <curl/curl.h>

namespace ta {

namespace {
std::once_flag gCurlReady;

struct Sink {
    std::string body;
    bool tooLarge = false;
};

size_t collect(char* data, size_t size, size_t count, void* context) {
    auto* sink = static_cast<Sink*>(context);
    const size_t bytes = size * count;
    // Tested before appending, so the body never exceeds kMaxBytes; exactly that size is still
    // accepted.
    if (sink->body.size() + bytes > CurlWebDownload::kMaxBytes) {
        sink->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}
} // namespace

CurlWebDownload::~CurlWebDownload() {
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock but joined outside it, so the mutex is not held during a long
        // wait.
        running.swap(workers_);
    }
    for (std::thread& t : running)
        if (t.joinable()) t.join();
}

DownloadResult CurlWebDownload::fetchNow(const std::string& url) {
    // Global setup must happen once, before workers create handles in parallel.
    std::call_once(gCurlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    DownloadResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Sink sink;
    char problem[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets get the same limit, so a web address cannot lead on to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, problem);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // The size limit is named first, since curl itself would report only a write error.
        result.error = sink.tooLarge ? "larger than the limit" : (problem[0] ? problem : curl_easy_strerror(code));
        return result;
    }
    // A 404 is not ok, yet its body is still handed over; a failed transfer returned earlier
    // without one.
    result.ok = result.status >= 200 && result.status < 300;
    if (!result.ok) result.error = "the server answered " + std::to_string(result.status);
    result.body = std::move(sink.body);
    return result;
}

void CurlWebDownload::get(const std::string& url, std::function<void(DownloadResult)> done) {
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.emplace_back([url, done = std::move(done)] {
        DownloadResult result = fetchNow(url);
        if (done) done(std::move(result));
    });
}

} // namespace ta
