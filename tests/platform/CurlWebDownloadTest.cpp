// The libcurl web download against a small HTTP server of the test's own on 127.0.0.1: bodies,
// server errors, refused connections, and no way out to anything but http and https.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/outside/CurlWebDownload.h"

namespace ta::testing {
namespace {

// Answers each request by its path from a table, until it is destroyed.
class LocalHttpServer {
public:
    struct Reply {
        int status;
        // The headers go into the answer as they stand, so each header line given here must bring
        // its own CRLF; an empty string adds none.
        std::string headers, body;
    };

    // Binds and listens before the thread starts, so a client can connect as soon as the
    // constructor returns: its connection waits in the backlog until serve() accepts it.
    explicit LocalHttpServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port. getsockname() then writes the chosen one back
        // into the address, still in network byte order.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // On Linux, shutting the listener down wakes an accept() that is blocked on it and makes it
    // fail, which lets serve() return; close() alone would leave it waiting. The join has to come
    // before the members go, because the thread uses them and because destroying a joinable
    // std::thread ends the program.
    ~LocalHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    // Takes one connection at a time, so a second client waits until the first is answered and
    // closed. The loop ends on the flag or on a failed accept(), whichever comes first.
    void serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            answer(client);
            ::close(client);
        }
    }
    void answer(int client) {
        std::string request;
        char buffer[1024];
        // TCP may deliver the request in pieces, so bytes are gathered until the blank line that
        // ends the headers. A client that hangs up or fails earlier gets no answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the two
        // characters "/a".
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const auto it = replies_.find(path);
        const Reply reply = it != replies_.end() ? it->second : Reply{404, "", "not here"};
        // Content-Length tells the client where the body ends, and Connection: close that it must
        // connect anew for another request, since answer() handles one per connection. A redirect
        // is therefore followed over a second accept().
        const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                                 std::to_string(reply.body.size()) + "\r\nConnection: close\r\n" + reply.headers +
                                 "\r\n" + reply.body;
        ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

TEST(CurlWebDownload, AnswersOfALocalServer) {
    // The picture's length is given as 16, 8 bytes before "-picture" and 8 in it, so the body
    // comparison covers the control bytes too.
    LocalHttpServer server({
        {"/banner.png", {200, "", std::string("\x89PNG\r\n\x1a\n-picture", 16)}},
        {"/broken", {500, "", "oops"}},
        {"/moved", {302, "Location: /banner.png\r\n", ""}},
        {"/to-a-file", {302, "Location: file:///etc/hostname\r\n", ""}},
    });
    struct Case {
        std::string url;
        bool ok;
        long status;
        std::string body;
    };
    // A redirect to a file stops at the redirect itself, so its status stays 302. The file address
    // asked for directly gets no HTTP answer at all, hence 0.
    const Case cases[] = {
        {server.url("/banner.png"), true, 200, std::string("\x89PNG\r\n\x1a\n-picture", 16)},
        {server.url("/missing"), false, 404, ""},
        {server.url("/broken"), false, 500, ""},
        {server.url("/moved"), true, 200, std::string("\x89PNG\r\n\x1a\n-picture", 16)},
        {server.url("/to-a-file"), false, 302, ""},
        {"file:///etc/hostname", false, 0, ""},
    };
    for (const Case& c : cases) {
        const DownloadResult r = CurlWebDownload::fetchNow(c.url);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.url;
        if (c.ok) {
            EXPECT_EQ(r.body, c.body) << c.url;
        } else {
            EXPECT_FALSE(r.error.empty()) << c.url;
        }
    }
}

TEST(CurlWebDownload, ARefusedConnectionFails) {
    int port = 0;
    { port = LocalHttpServer({}).port(); }  // a port nobody listens on any more
    const DownloadResult r = CurlWebDownload::fetchNow("http://127.0.0.1:" + std::to_string(port) + "/x");
    EXPECT_FALSE(r.ok);
    // Status 0 tells a failure without any HTTP answer from one such as 404, where the server did
    // reply.
    EXPECT_EQ(r.status, 0);
}

TEST(CurlWebDownload, GetAnswersFromItsOwnThread) {
    LocalHttpServer server({{"/a", {200, "", "hello"}}});
    CurlWebDownload download;
    std::promise<std::pair<DownloadResult, std::thread::id>> answered;
    // The callback runs on another thread and holds the promise by reference, so the promise has
    // to outlive it. It also hands over the id of the thread it ran on for the last check.
    download.get(server.url("/a"), [&](DownloadResult r) { answered.set_value({std::move(r), std::this_thread::get_id()}); });
    auto future = answered.get_future();
    // Waiting 5 seconds beyond the download's own timeout gives a stalled transfer time to report
    // its failure. The ASSERT leaves the test before get(), which would otherwise block until an
    // answer came.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(CurlWebDownload::kTimeoutSeconds + 5)), std::future_status::ready);
    const auto [result, thread] = future.get();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.body, "hello");
    EXPECT_NE(thread, std::this_thread::get_id());
}

} // namespace
} // namespace ta::testing
