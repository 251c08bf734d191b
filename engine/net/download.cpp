/*
 * Fetches an address into a file on a worker thread, through libcurl for a web address and by a
 * plain copy for a path. The constructor starts the worker, which calls `run`; that opens the
 * target, picks the way to fetch, closes the file and so settles the promise behind `result_`.
 * Progress comes back through an atomic in the `Download`, and a stop request reaches both fetch
 * loops through the job's token. An empty Outcome means success; a failed fetch removes the file.
 */
#include "engine/net/download.h"

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/shared_library.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Outcome = std::optional<FetchError>;

constexpr long httpOk = 200;
constexpr long mostRedirects = 5;
constexpr int pollMilliseconds = 10;
constexpr std::size_t copyChunk = 1 << 16;

// If loading throws, the next call tries again. Downloads that start together share one load.
const SharedLibraries& libraries() {
    static const SharedLibraries loaded{"libcurl.so.4"};
    return loaded;
}

// `progress` refers into the `Download`, which therefore has to outlive the worker. `run` opens
// and closes `target`.
struct Job {
    std::string address;
    int timeoutSeconds;
    std::FILE* target;
    std::atomic<float>& progress;
    std::stop_token stop;
    curl_off_t received = 0;
    std::chrono::steady_clock::time_point heard = std::chrono::steady_clock::now();  ///< When a byte last came.
};

/// Gives up when nothing has arrived for the job's timeout. The library's own rule, a speed averaged over some
/// seconds, lets a line that went silent after a burst run on for several seconds more.
int onProgress(void* data, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
    Job& job = *static_cast<Job*>(data);
    if (total > 0) job.progress = static_cast<float>(done) / static_cast<float>(total);
    const auto now = std::chrono::steady_clock::now();
    if (done != job.received) {
        job.received = done;
        job.heard = now;
    }
    // A nonzero answer makes libcurl abort. The clock starts when the job is made, so time spent
    // connecting counts as silence too.
    return now - job.heard >= std::chrono::seconds(job.timeoutSeconds) ? 1 : 0;
}

// libcurl keeps the pointers to `job` and its target, so both must stay until the request has run.
// With no write function set, it writes to the target with fwrite.
void configure(CURL* request, Job& job) {
    const auto set = LOADED(curl_easy_setopt);
    set(request, CURLOPT_URL, job.address.c_str());
    set(request, CURLOPT_PROTOCOLS_STR, "http,https");
    set(request, CURLOPT_FOLLOWLOCATION, 1L);
    set(request, CURLOPT_MAXREDIRS, mostRedirects);
    set(request, CURLOPT_PROXY, "");
    set(request, CURLOPT_NOSIGNAL, 1L);
    set(request, CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name lookup.
    set(request, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.timeoutSeconds));
    set(request, CURLOPT_WRITEDATA, job.target);
    set(request, CURLOPT_NOPROGRESS, 0L);
    set(request, CURLOPT_XFERINFOFUNCTION, onProgress);
    set(request, CURLOPT_XFERINFODATA, &job);
}

/// Runs the request in short turns, so that a cancel is noticed at once.
CURLcode perform(CURL* request, const std::stop_token& stop) {
    const std::shared_ptr<CURLM> runner(LOADED(curl_multi_init)(), LOADED(curl_multi_cleanup));
    LOADED(curl_multi_add_handle)(runner.get(), request);
    int running = 1;
    while (!stop.stop_requested() && LOADED(curl_multi_perform)(runner.get(), &running) == CURLM_OK && running > 0) {
        LOADED(curl_multi_poll)(runner.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    // Has to be read before the handle is removed, which invalidates the message. There is none if
    // the loop was stopped early, and that counts as aborted.
    const CURLMsg* message = LOADED(curl_multi_info_read)(runner.get(), &running);
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    LOADED(curl_multi_remove_handle)(runner.get(), request);
    return code;
}

Outcome fetchFromWeb(Job& job) {
    const std::shared_ptr<CURL> request(LOADED(curl_easy_init)(), LOADED(curl_easy_cleanup));
    configure(request.get(), job);
    const CURLcode code = perform(request.get(), job.stop);
    long status = 0;
    curl_off_t announced = -1;
    curl_off_t received = 0;
    LOADED(curl_easy_getinfo)(request.get(), CURLINFO_RESPONSE_CODE, &status);
    LOADED(curl_easy_getinfo)(request.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    LOADED(curl_easy_getinfo)(request.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    // Tested first, since a full disk can break off an answer whose status was 200.
    if (code == CURLE_WRITE_ERROR) return FetchError::CannotWrite;
    if (status == 0) return FetchError::Unreachable;
    // With 1000 bytes announced, 600 received is a bad answer; -1 announced means unknown and
    // passes.
    const bool whole = announced < 0 || announced == received;  // Where the server said how long it is.
    return code == CURLE_OK && status == httpOk && whole ? Outcome() : FetchError::BadAnswer;
}

Outcome copyFile(Job& job) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(job.address, error);
    if (error) return FetchError::BadAnswer;
    std::ifstream source(job.address, std::ios::binary);
    std::vector<char> chunk(copyChunk);
    std::uintmax_t done = 0;
    // A read that comes up short ends the loop, but only after its bytes are written: 100000 bytes
    // go as 65536 and then 34464.
    while (source && !job.stop.stop_requested()) {
        const auto count = static_cast<std::size_t>(source.read(chunk.data(), std::ssize(chunk)).gcount());
        if (std::fwrite(chunk.data(), 1, count, job.target) != count) return FetchError::CannotWrite;
        done += count;
        job.progress = size > 0 ? static_cast<float>(done) / static_cast<float>(size) : 1;
    }
    // Also catches a copy that was stopped midway and a source that changed length.
    return done == size ? Outcome() : FetchError::BadAnswer;
}

Outcome run(Job job, const fs::path& file) {
    job.target = std::fopen(file.c_str(), "wb");
    if (!job.target) return FetchError::CannotWrite;
    Outcome outcome = FetchError::Unreachable;
    try {
        outcome = isWebAddress(job.address) ? fetchFromWeb(job) : copyFile(job);
    } catch (const std::runtime_error&) {
        // Without the library no server can be reached.
    }
    const bool stored = outcome || (std::fflush(job.target) == 0 && fsync(fileno(job.target)) == 0);
    // fclose stands first so that it runs even when storing failed. An earlier error is kept, not
    // replaced.
    if ((std::fclose(job.target) != 0 || !stored) && !outcome) outcome = FetchError::CannotWrite;
    std::error_code ignored;
    if (outcome) fs::remove(file, ignored);
    return outcome;
}

}  // namespace

Download::Download(std::string address, fs::path file, int timeoutSeconds) {
    std::promise<Outcome> promise;
    result_ = promise.get_future();
    worker_ = std::jthread([=, this, promise = std::move(promise)](std::stop_token stop) mutable {
        promise.set_value(run({address, timeoutSeconds, nullptr, progress_, stop}, file));
    });
}

bool Download::isDone() {
    // Outside real time a call may wait up to 20 ms for the worker.
    return result_.wait_for(Application::environment().isRealTime ? 0ms : 20ms) == std::future_status::ready;
}

}  // namespace engine
