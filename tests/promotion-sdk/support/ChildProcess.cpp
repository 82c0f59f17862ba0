/*
 * Starts a program with its standard output on a pipe and hands that output out as lines. The
 * constructor spawns the child and keeps the read end, readLine() gathers bytes in m_pending until
 * a line is whole, and waitForExit() collects the status. m_reaped links that call to the
 * destructor, which must not signal a process id the system may have given away again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace kavuna::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // The duplicate on standard output loses the close-on-exec flag; the originals keep it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent has to drop its write end as well, or read() would never report the end of
    // output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    m_output = fds[0];
    if (spawned != 0) {
        ::close(m_output);
        // The destructor does not run for an object whose constructor throws, hence the close
        // above.
        throw std::runtime_error("posix_spawn failed");
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        waitForExit();
    }
    ::close(m_output);
}

bool ChildProcess::readLine(std::string& line, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // One read may bring several lines: from "a\nb" this returns "a" and keeps "b".
        const auto newline = m_pending.find('\n');
        if (newline != std::string::npos) {
            line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{m_output, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = ::read(m_output, buffer, sizeof(buffer));
        // An unfinished last line stays in m_pending and is not returned.
        if (got <= 0)
            return false;
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
}

int ChildProcess::waitForExit() {
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_reaped = true;
    return status;
}

} // namespace kavuna::testing
