/*
 * Puts loopback TCP ports into states an ordinary server does not show: an answer cut off by a
 * reset, a connection attempt left hanging, and a refused connection. The three classes share one
 * helper that binds a free port, and differ in whether and how the socket listens. Each holds its
 * descriptor until its destructor, which keeps the port taken; the resetting one also runs a
 * thread that must end before its socket is closed.
 */
#include "RawSocketServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace kavuna::testing {

namespace {

// A TCP socket bound to a free loopback port; listening when `backlog` is set.
int bindToLoopback(std::optional<int> backlog, int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket failed");
    // Port 0 in the zeroed address lets the kernel pick a free port; getsockname, called last,
    // overwrites the address with the real one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        (backlog && ::listen(fd, *backlog) != 0) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// Waits up to `milliseconds` for `fd` to become readable.
bool waitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both count as not readable.
    return ::poll(&entry, 1, milliseconds) > 0;
}

} // namespace

ResettingServer::ResettingServer(std::string answer) : m_answer(std::move(answer)) {
    m_listenFd = bindToLoopback(16, &m_port);
    m_thread = std::thread([this] { serve(); });
}

ResettingServer::~ResettingServer() {
    // An idle serve() sees the flag within one 50 ms wait, while a connection in progress is
    // finished first. Joining before the close keeps the thread from polling a closed descriptor.
    m_stopping = true;
    m_thread.join();
    ::close(m_listenFd);
}

std::string ResettingServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void ResettingServer::serve() {
    while (!m_stopping) {
        if (!waitReadable(m_listenFd, 50))
            continue;
        const int client = ::accept(m_listenFd, nullptr, nullptr);
        if (client < 0)
            continue;
        // Read the request head (bounded: a test request is small).
        std::string head;
        char buffer[4096];
        // Ends at the blank line, at 64 KiB, after 2 seconds of silence or when the client closes;
        // the answer is sent in each case.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 &&
               waitReadable(client, 2000)) {
            const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        ::send(client, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
        linger reset{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        ::close(client);
    }
}

UnansweredPort::UnansweredPort() {
    m_listenFd = bindToLoopback(0, &m_port);
    // Fill the accept queue with connections nobody accepts.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    // Non-blocking sockets let connect return at once even with the queue full; they stay open to
    // keep their places.
    for (int& filler : m_fillers) {
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
}

UnansweredPort::~UnansweredPort() {
    for (int filler : m_fillers) {
        if (filler >= 0)
            ::close(filler);
    }
    ::close(m_listenFd);
}

ClosedLoopbackPort::ClosedLoopbackPort() {
    m_socket = bindToLoopback(std::nullopt, &m_port);
}

ClosedLoopbackPort::~ClosedLoopbackPort() {
    ::close(m_socket);
}

std::string ClosedLoopbackPort::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

} // namespace kavuna::testing
