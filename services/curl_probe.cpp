// The desktop's network probe: libcurl on a worker thread. Not part of the browser build.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "services/desktop_services.h"
#include "services/game_thread.h"

namespace bc {

// ---- network probe ----

struct CurlNetworkProbe::State {
    std::string url;
    int pollMs, timeoutMs;
    std::atomic<bool> alive{true};
    std::function<void(bool)> onReport;  // game thread only
    int last = -1;                       // game thread only
};

namespace {

class ProbeWorker {
public:
    using StatePtr = std::shared_ptr<CurlNetworkProbe::State>;
    static ProbeWorker& get() {
        static ProbeWorker w;
        return w;
    }
    void add(StatePtr st) {
        std::lock_guard<std::mutex> lk(mu_);
        if (stop_) return;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        jobs_.push_back({std::move(st), Clock::now()});
        cv_.notify_all();
    }
    // A probe's owner went away: a request of its own in flight gives up now.
    void wake() {
        {
            std::lock_guard<std::mutex> lk(mu_);
            cv_.notify_all();
        }
        if (multi_) curl_multi_wakeup(multi_);
    }
    // Cancels the request in flight and stops the worker; a later probe starts it again.
    void shutdown() {
        {
            std::lock_guard<std::mutex> lk(mu_);
            stop_ = true;
            jobs_.clear();
            cv_.notify_all();
        }
        if (multi_) curl_multi_wakeup(multi_);
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lk(mu_);
        stop_ = false;
    }
    ~ProbeWorker() {
        shutdown();
        if (multi_) curl_multi_cleanup(multi_);
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        StatePtr st;
        Clock::time_point due;
    };
    ProbeWorker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    void run() {
        std::unique_lock<std::mutex> lk(mu_);
        while (!stop_) {
            // Forget probes whose owners went away.
            for (auto it = jobs_.begin(); it != jobs_.end();)
                it = it->st->alive ? std::next(it) : jobs_.erase(it);
            if (jobs_.empty()) {
                cv_.wait(lk);
                continue;
            }
            auto next = jobs_.begin();
            for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
                if (it->due < next->due) next = it;
            if (next->due > Clock::now()) {
                cv_.wait_until(lk, next->due);
                continue;
            }
            Job job = *next;
            jobs_.erase(next);
            lk.unlock();
            bool up = request(*job.st);
            lk.lock();
            if (stop_ || !job.st->alive) continue;
            StatePtr st = job.st;
            services::post([st, up] {
                if (!st->alive || st->last == int(up)) return;
                st->last = int(up);
                if (st->onReport) st->onReport(up);
            });
            jobs_.push_back({st, Clock::now() + std::chrono::milliseconds(st->pollMs)});
        }
    }

    static size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

    // Runs one request through the multi handle, so that a wakeup (owner gone, quitting) ends
    // the wait at once instead of at the next timeout or progress check.
    bool request(CurlNetworkProbe::State& st) {
        CURL* c = curl_easy_init();
        if (!c || !multi_) {
            if (c) curl_easy_cleanup(c);
            return false;
        }
        curl_easy_setopt(c, CURLOPT_URL, st.url.c_str());
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(st.timeoutMs));
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(st.timeoutMs, 3000)));
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(c, CURLOPT_USERAGENT, "boxcats-probe/1");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ProbeWorker::discard);
#if LIBCURL_VERSION_NUM >= 0x075700
        curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);  // a cancelled name lookup is not waited for
#endif
        curl_multi_add_handle(multi_, c);
        bool done = false;
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        while (!stop_ && st.alive) {
            int running = 0;
            if (curl_multi_perform(multi_, &running) != CURLM_OK) break;
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi_, &left))
                if (m->msg == CURLMSG_DONE && m->easy_handle == c) {
                    done = true;
                    result = m->data.result;
                }
            if (done || running == 0) break;
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        long code = 0;
        if (done) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        curl_multi_remove_handle(multi_, c);
        curl_easy_cleanup(c);
        return done && result == CURLE_OK && code >= 200 && code < 400;
    }

    CURLM* multi_ = nullptr;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

} // namespace

CurlNetworkProbe::CurlNetworkProbe(std::string url, int pollMs, int timeoutMs) : st_(std::make_shared<State>()) {
    st_->url = std::move(url);
    st_->pollMs = std::max(100, pollMs);
    st_->timeoutMs = std::max(100, timeoutMs);
}

CurlNetworkProbe::~CurlNetworkProbe() {
    st_->alive = false;
    ProbeWorker::get().wake();
}

void CurlNetworkProbe::start(std::function<void(bool)> onReport) {
    bool first = !st_->onReport;
    st_->onReport = std::move(onReport);
    if (first) ProbeWorker::get().add(st_);
}

void shutdownNetworkProbes() { ProbeWorker::get().shutdown(); }

Services makeDesktopServices(std::shared_ptr<const Settings> settings) {
    std::string url = settings ? settings->networkProbeAddress : std::string();
    Services s = makeLocalServices(std::move(settings));
    s.makeProbe = [url]() -> std::unique_ptr<NetworkProbe> { return std::make_unique<CurlNetworkProbe>(url); };
    return s;
}

} // namespace bc
