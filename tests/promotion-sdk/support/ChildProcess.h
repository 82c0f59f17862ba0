#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace kavuna::testing {

// A child process started from a program path and its arguments, with its standard output on a
// pipe that this object reads line by line. The destructor kills a child that is still running
// (SIGKILL) and reaps it; the pipe is not inherited by later children.
class ChildProcess {
public:
    // arguments[0] is the program's path. Throws std::runtime_error when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; }

    // The next line of output without its line break; false at the end of output or once
    // `timeout` has passed without a whole line.
    bool readLine(std::string& line, std::chrono::milliseconds timeout);

    // Waits for the child to end; its wait status.
    int waitForExit();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    bool m_reaped = false;
    std::string m_pending;
};

} // namespace kavuna::testing
