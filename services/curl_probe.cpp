// The desktop's network probe: libcurl on a worker thread. Not part of the browser build.
#include <curl/curl.h>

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
    // -1 matches neither answer, so the first one is always reported; after that up, up, down
    // calls onReport twice: true, then false.
    int last = -1;                       // game thread only
};

namespace {

// One thread serves every probe, one request at a time, so a slow address can delay the others by
// up to its timeout. mu_ guards jobs_; run() gives it up only while waiting or during request().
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
    void shutdown() {
        {
            // The lock ends with this block, before the join: run() has to take mu_ again to see
            // stop_ and return, so joining with it held would hang.
            std::lock_guard<std::mutex> lk(mu_);
            stop_ = true;
            jobs_.clear();
            cv_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }
    ~ProbeWorker() { shutdown(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        StatePtr st;
        Clock::time_point due;
    };
    ProbeWorker() { curl_global_init(CURL_GLOBAL_DEFAULT); }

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
            // Copied out before unlocking: add() and shutdown() may change jobs_ during the
            // request, and the copy's StatePtr keeps the State alive if the owner goes away
            // meanwhile.
            Job job = *next;
            jobs_.erase(next);
            lk.unlock();
            bool up = request(*job.st);
            lk.lock();
            if (stop_ || !job.st->alive) continue;
            StatePtr st = job.st;
            services::post([st, up] {
                // Checked again on the game thread, as the owner may have gone between the post
                // and this call.
                if (!st->alive || st->last == int(up)) return;
                st->last = int(up);
                if (st->onReport) st->onReport(up);
            });
            // Counted from the end of the request: with pollMs 1000 and a 300 ms answer, requests
            // start about 1300 ms apart.
            jobs_.push_back({st, Clock::now() + std::chrono::milliseconds(st->pollMs)});
        }
    }

    static size_t discard(char*, size_t size, size_t n, void*) { return size * n; }
    static int progress(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* self = static_cast<std::pair<ProbeWorker*, CurlNetworkProbe::State*>*>(p);
        return (self->first->stop_ || !self->second->alive) ? 1 : 0;  // give up for a gone owner
    }

    bool request(CurlNetworkProbe::State& st) {
        CURL* c = curl_easy_init();
        if (!c) return false;
        std::pair<ProbeWorker*, CurlNetworkProbe::State*> ctx{this, &st};
        curl_easy_setopt(c, CURLOPT_URL, st.url.c_str());
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(st.timeoutMs));
        // A timeoutMs of 10000 gives 3000 for connecting; 2000 stays 2000.
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(st.timeoutMs, 3000)));
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(c, CURLOPT_USERAGENT, "boxcats-probe/1");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ProbeWorker::discard);
        // curl leaves progress calls off by default; without this, progress() would not run and
        // could not cut a request short.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ProbeWorker::progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &ctx);
        CURLcode rc = curl_easy_perform(c);
        long code = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_cleanup(c);
        // A 404 or 500 counts as down although the host answered; so does a fourth redirect, which
        // curl returns as an error.
        return rc == CURLE_OK && code >= 200 && code < 400;
    }

    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

} // namespace

CurlNetworkProbe::CurlNetworkProbe(std::string url, int pollMs, int timeoutMs) : st_(std::make_shared<State>()) {
    st_->url = std::move(url);
    // The floor keeps a zero or negative interval from making the worker poll without pause.
    st_->pollMs = std::max(100, pollMs);
    st_->timeoutMs = std::max(100, timeoutMs);
}

CurlNetworkProbe::~CurlNetworkProbe() { st_->alive = false; }

void CurlNetworkProbe::start(std::function<void(bool)> onReport) {
    // A later call only swaps the callback, since the job is already queued. `last` is kept too,
    // so the new callback hears nothing until the answer changes.
    bool first = !st_->onReport;
    st_->onReport = std::move(onReport);
    if (first) ProbeWorker::get().add(st_);
}

void shutdownNetworkProbes() { ProbeWorker::get().shutdown(); }

Services makeDesktopServices(std::shared_ptr<const Settings> settings) {
    // Read before `settings` is moved away below; null settings give an empty address.
    std::string url = settings ? settings->networkProbeAddress : std::string();
    Services s = makeLocalServices(std::move(settings));
    s.makeProbe = [url]() -> std::unique_ptr<NetworkProbe> { return std::make_unique<CurlNetworkProbe>(url); };
    return s;
}

} // namespace bc
