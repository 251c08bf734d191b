#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace test {

/// A web server on the loopback address that answers every request with one body, well or badly.
class HttpServer {
public:
    /// `CutShort` sends half the body and closes. `Stall` sends half and then nothing, with the line open; `Silent`
    /// sends only the head. `Unannounced` sends half the body without saying its length, and closes, as a dropped
    /// line may look.
    enum class Manner { Whole, NotFound, CutShort, Stall, Silent, Unannounced };

    explicit HttpServer(std::string body);
    ~HttpServer();

    std::string address() const;

    std::atomic<Manner> manner = Manner::Whole;

private:
    void serve(const std::stop_token& stop);
    void answer(int client, const std::stop_token& stop) const;

    std::string body_;
    int socket_;
    int port_ = 0;
    std::jthread worker_;
};

}  // namespace test
