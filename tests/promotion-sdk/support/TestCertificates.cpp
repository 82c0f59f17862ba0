/*
 * Builds a small certificate family with OpenSSL and writes it as PEM files. One builder makes
 * both the CA and the leaves, choosing by whether alternative names are given, and signs with the
 * issuer's key or the certificate's own. The CA has to be made first, because two of the three
 * leaves take their issuer name and signature from it. Keys and certificates live in owning
 * pointers, so a failed step, which throws, still releases them.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kavuna::testing {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FileDeleter {
    void operator()(FILE* file) const { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Certificate = std::unique_ptr<X509, CertificateDeleter>;

// Turns a failed OpenSSL or file step into an exception that names the step.
void require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("test certificates: ") + what);
}

Key makeKey() {
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "EC key generation");
    return key;
}

// The context gives OpenSSL both certificates, as some values are worked out from them: "hash" is
// computed from the subject's public key, so that key must be set before this is called.
// X509_add_ext stores a copy, which is why the extension is freed here; -1 appends it.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `commonName` with `key`, signed by `issuerKey` (self-signed when `issuer` is
// null). `altNames` is a subjectAltName value; empty for a CA.
Certificate makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                            const std::string& altNames, long serial) {
    Certificate certificate(X509_new());
    require(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    // Version numbers count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Valid from an hour ago, so a clock slightly behind still accepts it, until 7 days (604800
    // seconds) from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7L * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // A self-signed certificate names itself as issuer, so its subject must be filled in before
    // this line.
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* issuerCert = issuer ? issuer : cert;
    // Without alternative names this is a CA that may sign certificates; with them it is a server
    // leaf that may not.
    if (altNames.empty()) {
        addExtension(cert, issuerCert, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert, issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert, issuerCert, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert, issuerCert, NID_subject_alt_name, altNames.c_str());
        addExtension(cert, issuerCert, NID_ext_key_usage, "serverAuth");
    }
    addExtension(cert, issuerCert, NID_subject_key_identifier, "hash");
    // The signature covers the fields and extensions set above, so signing comes last. X509_sign
    // returns the signature's size, or 0 on failure.
    require(X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "X509_sign");
    return certificate;
}

void writeCertificate(X509* certificate, const std::string& path) {
    // When fopen fails the pointer is null and the deleter is not run, so fclose never sees a null
    // file.
    std::unique_ptr<FILE, FileDeleter> file(std::fopen(path.c_str(), "wb"));
    require(file != nullptr, "open certificate file");
    require(PEM_write_X509(file.get(), certificate) == 1, "write certificate");
}

void writeKey(EVP_PKEY* key, const std::string& path) {
    std::unique_ptr<FILE, FileDeleter> file(std::fopen(path.c_str(), "wb"));
    require(file != nullptr, "open key file");
    // No cipher is given, so the key is written unencrypted and a server can load it without a
    // passphrase.
    require(PEM_write_PrivateKey(file.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "write key");
}

TlsFiles writeServer(const std::string& directory, const char* stem, EVP_PKEY* key, X509* certificate) {
    TlsFiles files{directory + "/" + stem + ".crt", directory + "/" + stem + ".key"};
    writeCertificate(certificate, files.certificate);
    writeKey(key, files.privateKey);
    return files;
}

} // namespace

// The directory must already exist, since fopen creates files but not folders. The CA's key stays
// in memory and is gone on return, so nothing more can be signed by this CA afterwards. Serials 1
// to 4 keep the certificates of the one issuer distinct.
TestCertificates makeTestCertificates(const std::string& directory) {
    TestCertificates result;
    const std::string loopbackNames = "IP:127.0.0.1,DNS:localhost";

    Key caKey = makeKey();
    Certificate ca = makeCertificate(caKey.get(), "Loopback Test CA", nullptr, nullptr, "", 1);
    result.caFile = directory + "/test-ca.crt";
    writeCertificate(ca.get(), result.caFile);

    Key serverKey = makeKey();
    Certificate server =
        makeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), loopbackNames, 2);
    result.server = writeServer(directory, "server", serverKey.get(), server.get());

    // Carries the same names as the server certificate, so a client that refuses it does so over
    // the signer and not the host name.
    Key untrustedKey = makeKey();
    Certificate untrusted =
        makeCertificate(untrustedKey.get(), "127.0.0.1", nullptr, nullptr, loopbackNames, 3);
    // A self-signed leaf: not a CA, so it can never serve as its own trust anchor either.
    result.untrusted = writeServer(directory, "untrusted", untrustedKey.get(), untrusted.get());

    // The reverse case: the chain leads to the test CA, and the host name alone does not match.
    Key wrongHostKey = makeKey();
    Certificate wrongHost = makeCertificate(wrongHostKey.get(), "other.example.invalid", ca.get(),
                                            caKey.get(), "DNS:other.example.invalid", 4);
    result.wrongHost = writeServer(directory, "wrong-host", wrongHostKey.get(), wrongHost.get());
    return result;
}

} // namespace kavuna::testing
