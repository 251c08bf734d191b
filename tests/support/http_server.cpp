/*
 * Serves one body over plain sockets, with one thread that accepts and a further thread for each
 * connection. How an answer goes wrong is read from `manner` once per request, so a test can
 * change it between requests. Waits on the sockets are cut into 10 ms polls or limited by
 * timeouts, which lets the destructor stop and join everything.
 */
#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

HttpServer::HttpServer(std::string body) : body_(std::move(body)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one; getsockname then writes it back into
    // `place`.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0 || getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    port_ = ntohs(place.sin_port);
    // Starts last, since the thread uses the socket and the body at once.
    worker_ = std::jthread([this](std::stop_token stop) { serve(stop); });
}

HttpServer::~HttpServer() {
    // Assigning an empty jthread asks the old one to stop and joins it. Only then may the socket
    // close, as the thread polls it.
    worker_ = {};
    close(socket_);
}

std::string HttpServer::address() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

void HttpServer::serve(const std::stop_token& stop) {
    // Leaving this function joins these threads, so the stop token they hold by reference outlives
    // them.
    std::vector<std::jthread> connections;
    while (!stop.stop_requested()) {
        pollfd waiting{socket_, POLLIN};
        if (poll(&waiting, 1, 10) <= 0) continue;
        connections.emplace_back([this, &stop, client = accept(socket_, nullptr, nullptr)] {
            answer(client, stop);
            close(client);
        });
    }
}

void HttpServer::answer(int client, const std::stop_token& stop) const {
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    char request[4096];
    // The request is read but not examined: whatever the path, the answer is the same.
    if (recv(client, request, sizeof request, 0) <= 0) return;

    const Manner now = manner;
    if (now == Manner::Unannounced) {
        const std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body_.substr(0, body_.size() / 2);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        return;
    }
    // The length given is that of the full body, even when less is sent, so a client can tell that
    // something is missing.
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          now == Manner::NotFound ? "404 Not Found" : "200 OK", body_.size(), body_);
    const bool whole = now == Manner::Whole || now == Manner::NotFound;
    const std::size_t head = reply.size() - body_.size();
    send(client, reply.data(), whole ? reply.size() : now == Manner::Silent ? head : reply.size() / 2, MSG_NOSIGNAL);
    if (now != Manner::Stall && now != Manner::Silent) return;
    // Silent, with the line open, until the client gives up or the server ends.
    for (pollfd line{client, POLLIN}; !stop.stop_requested(); line.revents = 0) {
        // Readable here means that the client has closed the line or sent more; either ends the
        // wait.
        if (poll(&line, 1, 10) > 0) return;
    }
}

}  // namespace test
