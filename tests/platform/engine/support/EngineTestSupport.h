#pragma once
// What every engine test program shares: readable failures for the engine's value types and a
// capture of the engine's log.
#include "engine/Log.h"
#include "engine/Types.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

} // namespace engine

namespace enginetest {

// Collects the engine's log lines while it exists; the previous sink comes back when it goes.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a line so far holds `text`.
    [[nodiscard]] bool contains(const std::string& text) const {
        for (const std::string& l : lines) {
            if (l.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

} // namespace enginetest
