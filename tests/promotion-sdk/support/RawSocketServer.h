#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace kavuna::testing {

// A loopback TCP server for answers an HTTP library would never give. It serves one connection
// at a time: reads the request head, writes `answer` as given, then resets the connection
// (SO_LINGER 0), so a client reading past `answer` sees the connection break mid-answer.
class ResettingServer {
public:
    explicit ResettingServer(std::string answer);
    ~ResettingServer();
    ResettingServer(const ResettingServer&) = delete;
    ResettingServer& operator=(const ResettingServer&) = delete;

    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string baseUrl() const;

private:
    void serve();

    std::string m_answer;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// A loopback port whose listening socket never accepts and whose accept queue is already full,
// so a new connection attempt hangs in the handshake until the client gives up.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    [[nodiscard]] int port() const { return m_port; }

private:
    int m_listenFd = -1;
    int m_fillers[4] = {-1, -1, -1, -1};
    int m_port = 0;
};

// A loopback port with nothing listening on it for as long as the object lives: the port stays
// bound (never listening), so connections are refused and no other server can take it meanwhile.
class ClosedLoopbackPort {
public:
    ClosedLoopbackPort();
    ~ClosedLoopbackPort();
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

    [[nodiscard]] int port() const { return m_port; }
    // "http://127.0.0.1:<port>/".
    [[nodiscard]] std::string baseUrl() const;

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace kavuna::testing
