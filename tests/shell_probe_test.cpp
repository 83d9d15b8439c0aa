/*
 * Runs the network probe against real sockets on the loopback address, to check what it reports,
 * on which thread, and how fast it lets go of a request. A Rig pairs a WorkQueue with a
 * CurlTransport; a probe made on them leaves its answer in the queue, and the listener runs when
 * the test thread pumps. LoopbackServer answers with a status that the test can change, while
 * SilentServer accepts and says nothing. Reports collects what the listener is told. Without
 * pumping no report arrives, which one test uses to hold an answer back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/desktop/curl_transport.h"
#include "services/network_probe.h"
#include "services/work_queue.h"

using namespace bc;
using namespace std::chrono_literals;

namespace {

// Binds a listening socket to a free loopback port and returns the port.
int listenOnLoopback(int fd) {
    // The zeroed port asks the system for a free one, so the address is read back with getsockname
    // after the bind, and ntohs turns the port into host order.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::listen(fd, 16);
    return ntohs(a.sin_port);
}

// A tiny HTTP server on 127.0.0.1 that answers every request with `status`.
class LoopbackServer {
public:
    // Atomic because the test changes it while the server thread reads it.
    std::atomic<int> status{200};
    // Counted on receipt, before the reply goes out, so seeing n does not mean that the nth answer
    // has arrived.
    std::atomic<int> requests{0};
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        port_ = listenOnLoopback(fd_);
        // Started last, since serve() uses fd_ from its first pass.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The thread sees the flag after at most one 50 ms poll when idle. The socket is closed
        // only after the join, so serve() never polls a closed descriptor.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/probe";
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            char buf[4096];
            ::recv(c, buf, sizeof buf, 0);
            ++requests;
            // Read once, so that the status line and the body agree even if the test changes
            // status meanwhile.
            int s = status;
            std::string body = s == 200 ? "ok" : "no";
            std::string resp = "HTTP/1.1 " + std::to_string(s) + " X\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, resp.data(), resp.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The listener captures this object's address, so a Reports is declared before the probe that uses
// it and outlives it. The vectors have no lock: calls are expected on the pumping thread, and the
// recorded ids let a test check that.
struct Reports {
    std::vector<bool> seen;
    std::vector<std::thread::id> threads;
    std::function<void(bool)> listener() {
        return [this](bool up) {
            seen.push_back(up);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

// A game's work queue and the desktop's transport, which probes are made on.
struct Rig {
    std::shared_ptr<WorkQueue> queue = std::make_shared<WorkQueue>();
    std::unique_ptr<CurlTransport> curl = std::make_unique<CurlTransport>();
    std::unique_ptr<TransportProbe> probe(const std::string& url, int pollMs, int timeoutMs) {
        return std::make_unique<TransportProbe>(*curl, queue, url, pollMs, timeoutMs);
    }
    // Pumps the game-thread queue until `done` or the time is up.
    template <class F>
    bool pumpUntil(F done, std::chrono::milliseconds limit = 8000ms) {
        // The condition is tried after each pump, so it sees reports just delivered. False means
        // that the limit passed first.
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            queue->pump();
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
};

} // namespace

TEST(NetworkProbe, ReportsOnTheGameThreadThenOnlyChanges) {
    Rig rig;
    LoopbackServer server;
    Reports r;
    auto probe = rig.probe(server.url(), /*pollMs*/ 100, /*timeoutMs*/ 2000);
    probe->start(r.listener());
    EXPECT_TRUE(r.seen.empty());  // nothing arrives before the game thread pumps
    ASSERT_TRUE(rig.pumpUntil([&] { return !r.seen.empty(); }));
    EXPECT_EQ(r.seen, std::vector<bool>{true});
    EXPECT_EQ(r.threads[0], std::this_thread::get_id());

    // Polls that find the same answer stay quiet; a change is reported.
    int before = server.requests;
    // Two more requests, not one: the server finishes a reply before it accepts again, so the
    // second shows that the first was answered.
    ASSERT_TRUE(rig.pumpUntil([&] { return server.requests >= before + 2; }));
    EXPECT_EQ(r.seen.size(), 1u);
    // The server can still be reached, yet a 503 counts as down.
    server.status = 503;
    ASSERT_TRUE(rig.pumpUntil([&] { return r.seen.size() == 2; }));
    EXPECT_FALSE(r.seen[1]);
    server.status = 200;
    ASSERT_TRUE(rig.pumpUntil([&] { return r.seen.size() == 3; }));
    EXPECT_TRUE(r.seen[2]);
}

TEST(NetworkProbe, UnreachableAndTlsFailuresReportDown) {
    Rig rig;
    LoopbackServer server;
    int closedPort;
    {
        // Binding without listening and then closing yields a port number that was free a moment
        // ago, so a connection to it should be refused.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        closedPort = ntohs(a.sin_port);
        ::close(fd);  // nothing listens there now
    }
    for (std::string url : {"http://127.0.0.1:" + std::to_string(closedPort) + "/",
                            server.url("https"),  // a plain server cannot pass the TLS handshake
                            std::string("file:///etc/hostname")}) {
        SCOPED_TRACE(url);
        Reports r;
        // The 60 s interval leaves time for just one request per URL, and the 1500 ms timeout ends
        // well inside the 8000 ms that pumpUntil allows.
        auto probe = rig.probe(url, 60000, 1500);
        probe->start(r.listener());
        ASSERT_TRUE(rig.pumpUntil([&] { return !r.seen.empty(); }));
        EXPECT_EQ(r.seen, std::vector<bool>{false});
    }
}

TEST(NetworkProbe, AProbeDestroyedBeforeItsReportReportsToNoOne) {
    Rig rig;
    LoopbackServer server;
    Reports gone, kept;
    auto doomed = rig.probe(server.url(), 100, 2000);
    doomed->start(gone.listener());
    // Shows that the queue still delivers once doomed is gone; without it, an empty list could
    // also mean that nothing was being delivered at all.
    auto witness = rig.probe(server.url(), 60000, 2000);
    for (int i = 0; i < 800 && server.requests < 1; ++i) std::this_thread::sleep_for(10ms);  // no pumping
    ASSERT_GE(server.requests, 1);
    std::this_thread::sleep_for(300ms);  // its answer is queued by now, not yet delivered
    doomed.reset();
    witness->start(kept.listener());
    ASSERT_TRUE(rig.pumpUntil([&] { return !kept.seen.empty(); }));
    std::this_thread::sleep_for(300ms);
    rig.queue->pump();
    EXPECT_TRUE(gone.seen.empty());
}

namespace {
// Takes connections on 127.0.0.1 and never answers them.
class SilentServer {
public:
    std::atomic<int> connections{0};
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        port_ = listenOnLoopback(fd_);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                // Holding the connection open keeps the client waiting; closing it would end the
                // wait early. Only the thread touches held_ until the destructor has joined it, so
                // it needs no lock.
                held_.push_back(c);
                ++connections;
            }
        });
    }
    ~SilentServer() {
        stop_ = true;
        thread_.join();
        for (int c : held_) ::close(c);
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }
    bool waitFor(int n) const {
        // Gives up after about 5 s, 500 sleeps of 10 ms.
        for (int i = 0; i < 500 && connections < n; ++i) std::this_thread::sleep_for(10ms);
        return connections >= n;
    }

private:
    int fd_ = -1, port_ = 0;
    std::vector<int> held_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
} // namespace

TEST(NetworkProbe, ARequestWaitingOnSilenceIsCancelledAtOnce) {
    Rig rig;
    SilentServer silent;
    LoopbackServer answering;
    // a probe destroyed mid-request frees the worker for the next one at once
    auto doomed = rig.probe(silent.url(), 60000, 20000);
    doomed->start([](bool) {});
    ASSERT_TRUE(silent.waitFor(1));
    std::this_thread::sleep_for(1500ms);  // the request has settled into waiting
    Reports r;
    auto next = rig.probe(answering.url(), 60000, 2000);
    next->start(r.listener());
    // Timed from the destruction of doomed, with the next probe already started behind the stuck
    // request.
    auto t0 = std::chrono::steady_clock::now();
    doomed.reset();
    ASSERT_TRUE(rig.pumpUntil([&] { return !r.seen.empty(); }, 5000ms));
    EXPECT_LT(secondsSince(t0), 0.25);
    EXPECT_EQ(r.seen, std::vector<bool>{true});

    // quitting while a request waits on silence does not wait out its timeout
    Reports stuckReports;
    auto stuck = rig.probe(silent.url(), 60000, 20000);
    stuck->start(stuckReports.listener());
    ASSERT_TRUE(silent.waitFor(2));
    std::this_thread::sleep_for(1500ms);
    t0 = std::chrono::steady_clock::now();
    rig.curl.reset();  // the host goes: its worker stops
    EXPECT_LT(secondsSince(t0), 0.25);
    // Pumping after the transport has gone shows that the cancelled request left no "down" report
    // behind.
    rig.queue->pump();
    EXPECT_TRUE(stuckReports.seen.empty());
}
