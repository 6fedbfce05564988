/*
 * Builds a key and a certificate in memory, listens on a loopback port and completes TLS
 * handshakes one after another on a single thread. A client that rejects the certificate makes
 * SSL_accept fail, so the handshake counter tells accepted connections from refused ones. No
 * application data is read or written.
 */
#include "SelfSignedTlsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

SelfSignedTlsServer::SelfSignedTlsServer() {
    // OpenSSL writes with write(2): a client that hung up must not end the test program.
    signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day from now, so the dates give a client no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key: that
    // makes it self-signed.
    X509_set_issuer_name(cert, name);
    if (!key || X509_sign(cert, key, EVP_sha256()) <= 0) std::abort();

    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate(ctx, cert) != 1 || SSL_CTX_use_PrivateKey(ctx, key) != 1) std::abort();
    // The context holds its own references to both, so the local ones can go.
    X509_free(cert);
    EVP_PKEY_free(key);
    ctx_ = ctx;

    listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(listen_, 8) != 0 ||
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        std::abort();
    port_ = ntohs(addr.sin_port);
    // Started last, because Serve uses ctx_ and listen_ without a lock.
    thread_ = std::thread([this] { Serve(); });
}

// The join comes before the socket and the context are released, as the thread may still be using
// them.
SelfSignedTlsServer::~SelfSignedTlsServer() {
    stopping_ = true;
    thread_.join();
    close(listen_);
    SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void SelfSignedTlsServer::Serve() {
    while (!stopping_) {
        pollfd p{listen_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Limits each blocking read to two seconds. Connections are handled in turn, so a silent
        // client would otherwise hold up the next one and the destructor's join.
        timeval tv{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            ++handshakes_;
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(fd);
    }
}
