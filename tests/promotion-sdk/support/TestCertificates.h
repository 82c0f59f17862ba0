#pragma once

#include <string>

namespace kavuna::testing {

// Certificate and key files (PEM) for loopback TLS servers, made at test time in a directory the
// caller owns:
// - caFile: the test CA that clients trust;
// - server: signed by the test CA, valid for 127.0.0.1 and localhost;
// - untrusted: valid for 127.0.0.1 and localhost but self-signed, so it chains to no trusted root;
// - wrongHost: signed by the test CA but issued for another host name only.
struct TlsFiles {
    std::string certificate;
    std::string privateKey;
};

struct TestCertificates {
    std::string caFile;
    TlsFiles server;
    TlsFiles untrusted;
    TlsFiles wrongHost;
};

// Writes a fresh set into `directory`; throws std::runtime_error when OpenSSL fails.
TestCertificates makeTestCertificates(const std::string& directory);

} // namespace kavuna::testing
