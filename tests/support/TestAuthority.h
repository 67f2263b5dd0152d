#pragma once

#include <string>

struct ssl_ctx_st;

namespace vorlax {

/// A server's private key and certificate, in PEM.
struct TlsIdentity {
    std::string certificate;
    std::string key;

    /// Whether `context` now shows this certificate.
    bool presentIn(ssl_ctx_st& context) const;
};

/// A certificate authority made afresh, which no system trusts.
class TestAuthority {
public:
    static constexpr const char* kLoopback = "IP:127.0.0.1,DNS:localhost";

    TestAuthority();

    /// In PEM, to be trusted.
    const std::string& certificate() const { return _identity.certificate; }
    /// For a server known by `names`, in the form of subjectAltName, such as "IP:127.0.0.1,DNS:localhost".
    TlsIdentity issue(const std::string& names = kLoopback) const;

    /// A certificate for 127.0.0.1 and localhost that signs itself.
    static TlsIdentity selfSigned();

private:
    TlsIdentity _identity;
};

}  // namespace vorlax
