#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/address.h"

namespace engine {

/// Fetches one address into a file, on a thread of its own. Certificates are checked and no proxy is used.
/// Only a complete, successful answer leaves a file; destroying a download that is under way cancels it.
class Download {
public:
    /// It fails when nothing arrives for `timeoutSeconds`.
    Download(std::string address, std::filesystem::path file, int timeoutSeconds);

    bool isDone();
    /// Once it is done: nothing for a success.
    std::optional<FetchError> error() const { return result_.get(); }
    /// 0..1; 0 while the size is not known.
    float progress() const { return progress_; }

private:
    std::atomic<float> progress_ = 0;
    std::shared_future<std::optional<FetchError>> result_;
    std::jthread worker_;  ///< Last, so that it has stopped before the rest goes.
};

}  // namespace engine
