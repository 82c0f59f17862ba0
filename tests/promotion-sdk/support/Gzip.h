#pragma once

#include <string>

namespace kavuna::testing {

// gzip (RFC 1952) for the loopback servers: what the SDK uploads and what a server may answer.
[[nodiscard]] bool isGzip(const std::string& bytes);
[[nodiscard]] std::string gzip(const std::string& text);
// Throws std::runtime_error when the bytes are not a complete gzip stream.
[[nodiscard]] std::string gunzip(const std::string& bytes);

} // namespace kavuna::testing
