/*
 * Fetches URLs with libcurl on one worker thread. get() queues a job under the mutex and wakes the
 * worker; run() moves queued jobs onto the multi handle, drives them together and reports each
 * through complete() or finish(). The mutex guards closed_ and incoming_, while the list of
 * running jobs belongs to the worker alone. Other threads touch the multi handle only to wake it,
 * until the destructor frees it after the join.
 */
#include "engine/http/curl_backend.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>


namespace stage {

namespace {

// One request, held by unique_ptr because curl keeps raw pointers to the job and to its error
// buffer: its address must not change while the lists grow. The handle has to leave the multi
// handle before the job is destroyed.
struct Job {
    std::string url;
    std::string tag;
    std::function<void(HttpResponse)> done;
    std::string body;
    std::size_t maxBody = 0;
    bool truncated = false;  // the body went on past maxBody; the rest was not read
    CURL* easy = nullptr;
    char errors[CURL_ERROR_SIZE] = {};

    ~Job() {
        if (easy) curl_easy_cleanup(easy);
    }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    // Cannot wrap, as the body never grows past maxBody. With a cap of 100 and 90 bytes held, a
    // chunk of 25 adds 10 and ends the transfer; a chunk of 10 fits and does not count as
    // truncated.
    size_t room = job->maxBody - job->body.size();
    if (n > room) {
        // Keep what fits and stop reading: the cap guards memory, and the
        // first bytes are what the reader of an answer looks at.
        job->body.append(data, room);
        job->truncated = true;
        return 0;  // aborts the transfer
    }
    job->body.append(data, n);
    return n;
}

class CurlBackend : public HttpBackend {
public:
    explicit CurlBackend(CurlHttpOptions options) : options_(options) {
        // curl's global setup must run once per process, however many back ends are made.
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // Started last, since the worker uses multi_ and the mutex at once.
        worker_ = std::thread([this] { run(); });
    }

    ~CurlBackend() override {
        shutdown();
        curl_multi_cleanup(multi_);
    }

    void get(const std::string& url, const std::string& tag,
             std::function<void(HttpResponse)> done) override {
        auto job = std::make_unique<Job>();
        job->url = url;
        job->tag = tag;
        job->done = std::move(done);
        job->maxBody = options_.maxBodyBytes;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!closed_) {
                incoming_.push_back(std::move(job));
                // Cuts the worker's poll short; otherwise the request could wait up to a second.
                curl_multi_wakeup(multi_);
                return;
            }
        }
        // Reached after shutdown: the callback runs on the caller's thread, with the lock
        // released.
        finish(*job, "shut down");
    }

    // Requests still running are abandoned: their callbacks get a failure.
    void shutdown() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Makes a repeated call harmless, such as the destructor's after an explicit shutdown.
            if (closed_) return;
            closed_ = true;
            curl_multi_wakeup(multi_);
        }
        if (worker_.joinable()) worker_.join();
    }

private:
    void run() {
        std::vector<std::unique_ptr<Job>> running;
        for (;;) {
            std::vector<std::unique_ptr<Job>> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (closed_) break;
                fresh.swap(incoming_);
            }
            // Started without the lock, so get() is not held up by the setup, and a failure
            // callback may itself call get().
            for (auto& job : fresh) {
                if (start(*job)) running.push_back(std::move(job));
            }
            int active = 0;
            curl_multi_perform(multi_, &active);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Handle and result are copied first, because the message is no longer valid once
                // the handle is removed.
                CURL* easy = msg->easy_handle;
                CURLcode result = msg->data.result;
                curl_multi_remove_handle(multi_, easy);
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if ((*it)->easy != easy) continue;
                    // The job must outlive this call, which still reads its easy handle; erasing
                    // it frees that handle.
                    complete(**it, result);
                    running.erase(it);
                    break;
                }
            }
            // Sleeps until a socket is ready, a wakeup comes or a second passes. A wakeup sent
            // just before the poll is not lost: curl makes the next poll return at once.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& job : running) {
            curl_multi_remove_handle(multi_, job->easy);
            finish(*job, "shut down");
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // Jobs queued but not picked up before closed_ was set; get() adds no more after that.
        for (auto& job : incoming_) finish(*job, "shut down");
        incoming_.clear();
    }

    // Sets the request up and hands it to the multi handle; false when it
    // could not be (the callback got the failure).
    bool start(Job& job) {
        job.easy = curl_easy_init();
        if (!job.easy) {
            finish(job, "cannot create a request");
            return false;
        }
        CURL* e = job.easy;
        // The chain stops at the first option that fails, and the request is then not sent.
        // CURLOPT_NOSIGNAL keeps curl's timeouts from using signals, which do not mix with
        // threads.
        bool ok = curl_easy_setopt(e, CURLOPT_URL, job.url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_MAXREDIRS, options_.maxRedirects) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_USERAGENT, "Splishmoor/0.1") == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_WRITEDATA, &job) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errors) == CURLE_OK;
        if (!ok) {
            finish(job, "cannot set the request up");
            return false;
        }
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            finish(job, "cannot start the request");
            return false;
        }
        return true;
    }

    void complete(Job& job, CURLcode result) {
        HttpResponse r;
        r.url = job.url;
        r.tag = job.tag;
        long status = 0;
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        // Stopping in onBody() shows up as a write error, so that error together with the flag
        // means a deliberate cut. It still counts as success only with a 2xx status; a long 404
        // page is reported as an error.
        bool cut = job.truncated && result == CURLE_WRITE_ERROR;
        if (result != CURLE_OK && !cut) {
            // The buffer stays empty if curl had no details to add, and then the general text for
            // the code is used.
            r.error = job.errors[0] ? job.errors : curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            r.error = "HTTP status " + std::to_string(status);
        } else {
            r.succeeded = true;
            r.truncated = cut;
            r.body = std::move(job.body);
        }
        job.done(std::move(r));
    }

    static void finish(Job& job, const char* why) {
        HttpResponse r;
        r.url = job.url;
        r.tag = job.tag;
        r.error = why;
        job.done(std::move(r));
    }

    CurlHttpOptions options_;
    CURLM* multi_ = nullptr;
    std::thread worker_;
    std::mutex mutex_;
    bool closed_ = false;
    std::vector<std::unique_ptr<Job>> incoming_;
};

}  // namespace

std::unique_ptr<HttpBackend> makeCurlHttpBackend(CurlHttpOptions options) {
    return std::make_unique<CurlBackend>(options);
}

}  // namespace stage
