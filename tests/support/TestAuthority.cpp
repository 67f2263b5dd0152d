/*
 * Makes X.509 certificates with OpenSSL for tests that speak TLS. A `TestAuthority` signs itself
 * once, when it is constructed, and `issue` then uses that key to sign a fresh server key.
 * Identities are kept as PEM text and parsed again at each use, so the OpenSSL objects live no
 * longer than one call. Calls checked through `require` report failure as a `std::runtime_error`.
 */
#include "tests/support/TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace vorlax {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Applied on both sides of the present, so a certificate holds for 48 hours in all and a clock
// that is some hours off still accepts it.
constexpr long kValidSeconds = 24 * 60 * 60;

void require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("Cannot make a test certificate: ") + what);
}

Key makeKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr, "no key");
    return key;
}

// There is no configuration database behind the context, so `value` must be complete in itself,
// such as "critical,CA:TRUE". `X509_add_ext` stores a copy, which is why the local extension is
// still freed here; -1 appends it.
void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1), "a bad extension");
}

/// Signed by `issuer`, or by itself when there is none.
Certificate makeCertificate(EVP_PKEY* key, const char* commonName, bool isAuthority, const std::string& names,
                            X509* issuer = nullptr, EVP_PKEY* issuerKey = nullptr) {
    Certificate certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    // Shared by all calls in the process, so two certificates of one issuer never get the same
    // serial number.
    static long serial = 0;
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(made), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(made), kValidSeconds);
    X509_set_pubkey(made, key);
    X509_NAME* subject = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // The subject must be filled in before this point: a certificate that signs itself copies its
    // issuer name from there.
    X509* signer = issuer ? issuer : made;
    X509_set_issuer_name(made, X509_get_subject_name(signer));
    addExtension(made, signer, NID_basic_constraints, isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExtension(made, signer, NID_key_usage,
                 isAuthority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    if (!names.empty()) addExtension(made, signer, NID_subject_alt_name, names);
    // Signing comes last because the signature covers every field set above. The call returns the
    // signature's length, or 0 on failure.
    require(X509_sign(made, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "no signature");
    return certificate;
}

template <class Write>
std::string pem(Write write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    require(write(out.get()) == 1, "no PEM");
    char* bytes = nullptr;
    // `bytes` points into the buffer that `out` owns, so the returned string copies it before the
    // BIO is freed.
    const long size = BIO_get_mem_data(out.get(), &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

// The key is written without a cipher, so reading it back asks for no password.
TlsIdentity identityOf(X509* certificate, EVP_PKEY* key) {
    return {pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), pem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

// The BIO reads `text` in place. The object returned is the caller's to free.
template <class Read>
auto fromPem(const std::string& text, Read read) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(
        BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free);
    auto* object = read(in.get(), nullptr, nullptr, nullptr);
    require(object != nullptr, "unreadable PEM");
    return object;
}

}  // namespace

// The certificate goes in first, so that OpenSSL can refuse a private key that does not match it.
// The context takes its own references, so both locals may be freed on return. Unreadable PEM
// throws instead of giving false.
bool TlsIdentity::presentIn(SSL_CTX& context) const {
    const Certificate shown(fromPem(certificate, PEM_read_bio_X509), X509_free);
    const Key privateKey(fromPem(key, PEM_read_bio_PrivateKey), EVP_PKEY_free);
    return SSL_CTX_use_certificate(&context, shown.get()) == 1 &&
           SSL_CTX_use_PrivateKey(&context, privateKey.get()) == 1;
}

TestAuthority::TestAuthority() {
    const Key key = makeKey();
    const Certificate certificate = makeCertificate(key.get(), "Test authority", true, "");
    _identity = identityOf(certificate.get(), key.get());
}

TlsIdentity TestAuthority::issue(const std::string& names) const {
    const Certificate issuer(fromPem(_identity.certificate, PEM_read_bio_X509), X509_free);
    const Key issuerKey(fromPem(_identity.key, PEM_read_bio_PrivateKey), EVP_PKEY_free);
    const Key key = makeKey();
    const Certificate certificate =
        makeCertificate(key.get(), "Test server", false, names, issuer.get(), issuerKey.get());
    return identityOf(certificate.get(), key.get());
}

// Passes no issuer, so the new key signs its own certificate, and trusting a `TestAuthority` does
// not extend to it.
TlsIdentity TestAuthority::selfSigned() {
    const Key key = makeKey();
    const Certificate certificate = makeCertificate(key.get(), "Test server", false, kLoopback);
    return identityOf(certificate.get(), key.get());
}

}  // namespace vorlax
