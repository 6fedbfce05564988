// A loopback TLS server with a certificate made up at start (signed by itself), on a thread of
// its own: it completes handshakes with anyone who accepts that certificate, and answers nothing.
#pragma once

#include <atomic>
#include <thread>

class SelfSignedTlsServer {
public:
    SelfSignedTlsServer();
    ~SelfSignedTlsServer();
    int port() const { return port_; }
    int handshakes() const { return handshakes_; }  ///< completed ones

private:
    void Serve();

    void* ctx_ = nullptr;  ///< SSL_CTX
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> handshakes_{0};
    std::thread thread_;
};
