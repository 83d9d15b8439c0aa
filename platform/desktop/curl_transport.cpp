// libcurl on a worker thread. Not part of the browser build.
#include "platform/desktop/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace bc {

namespace {

// One watch's state, shared by the watch and the worker.
struct Job {
    std::string url;
    int pollMs, timeoutMs;
    std::atomic<bool> alive{true};
    std::mutex mu;                      // held while a report runs, so a watch that is gone hears none
    std::function<void(bool)> report;   // under mu
    void deliver(bool up) {
        std::lock_guard<std::mutex> lk(mu);
        if (alive && report) report(up);
    }
};

} // namespace

class CurlTransport::Worker {
public:
    using JobPtr = std::shared_ptr<Job>;
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Worker() {
        shutdown();
        if (multi_) curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    void add(JobPtr job) {
        std::lock_guard<std::mutex> lk(mu_);
        if (stop_) return;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        jobs_.push_back({std::move(job), Clock::now()});
        cv_.notify_all();
    }
    // A watch went away: a request of its own in flight gives up now.
    void wake() {
        {
            std::lock_guard<std::mutex> lk(mu_);
            cv_.notify_all();
        }
        if (multi_) curl_multi_wakeup(multi_);
    }
    // Cancels the request in flight and stops the worker.
    void shutdown() {
        {
            std::lock_guard<std::mutex> lk(mu_);
            stop_ = true;
            jobs_.clear();
            cv_.notify_all();
        }
        if (multi_) curl_multi_wakeup(multi_);
        if (thread_.joinable()) thread_.join();
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Due {
        JobPtr job;
        Clock::time_point at;
    };

    void run() {
        std::unique_lock<std::mutex> lk(mu_);
        while (!stop_) {
            // Forget jobs whose watches went away.
            for (auto it = jobs_.begin(); it != jobs_.end();)
                it = it->job->alive ? std::next(it) : jobs_.erase(it);
            if (jobs_.empty()) {
                cv_.wait(lk);
                continue;
            }
            auto next = jobs_.begin();
            for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
                if (it->at < next->at) next = it;
            if (next->at > Clock::now()) {
                cv_.wait_until(lk, next->at);
                continue;
            }
            Due due = *next;
            jobs_.erase(next);
            lk.unlock();
            bool up = request(*due.job);
            if (!stop_) due.job->deliver(up);
            lk.lock();
            if (stop_ || !due.job->alive) continue;
            jobs_.push_back({due.job, Clock::now() + std::chrono::milliseconds(due.job->pollMs)});
        }
    }

    static size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

    // Runs one request through the multi handle, so that a wakeup (watch gone, quitting) ends
    // the wait at once instead of at the next timeout or progress check.
    bool request(Job& job) {
        CURL* c = curl_easy_init();
        if (!c || !multi_) {
            if (c) curl_easy_cleanup(c);
            return false;
        }
        curl_easy_setopt(c, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(job.timeoutMs));
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(job.timeoutMs, 3000)));
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(c, CURLOPT_USERAGENT, "boxcats-probe/1");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Worker::discard);
#if LIBCURL_VERSION_NUM >= 0x075700
        curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);  // a cancelled name lookup is not waited for
#endif
        curl_multi_add_handle(multi_, c);
        bool done = false;
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        while (!stop_ && job.alive) {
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
    std::deque<Due> jobs_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

namespace {

struct CurlWatch : NetTransport::Watch {
    std::shared_ptr<Job> job;
    std::weak_ptr<CurlTransport::Worker> worker;
    ~CurlWatch() override {
        {
            std::lock_guard<std::mutex> lk(job->mu);  // waits out a report that runs now
            job->alive = false;
            job->report = nullptr;
        }
        if (auto w = worker.lock()) w->wake();
    }
};

} // namespace

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
    if (worker_) worker_->shutdown();
}

std::unique_ptr<NetTransport::Watch> CurlTransport::watch(const std::string& url, int pollMs, int timeoutMs,
                                                          std::function<void(bool)> report) {
    auto job = std::make_shared<Job>();
    job->url = url;
    job->pollMs = pollMs;
    job->timeoutMs = timeoutMs;
    job->report = std::move(report);
    if (!worker_) worker_ = std::make_shared<Worker>();  // libcurl starts with the first watch, not with the game
    worker_->add(job);
    auto w = std::make_unique<CurlWatch>();
    w->job = std::move(job);
    w->worker = worker_;
    return w;
}

} // namespace bc
