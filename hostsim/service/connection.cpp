/*
 * Acts on the TLS socket beneath an httplib request, so the service can fail a request at the
 * connection level instead of sending an answer. Both helpers do nothing for a request that has no
 * TLS session.
 */
#include "hostsim/service/connection.h"

#include <poll.h>
#include <sys/socket.h>

#include <openssl/ssl.h>

namespace teralune::ostrelle::hostsim {

namespace {

int socketOf(const httplib::Request& request) {
    return request.ssl != nullptr ? SSL_get_fd(request.ssl) : -1;
}

}  // namespace

void dropConnection(const httplib::Request& request) {
    const int socket = socketOf(request);
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
}

void stallConnection(const httplib::Request& request) {
    const int socket = socketOf(request);
    if (socket < 0) return;
    // The client sends nothing more until it closes, so readable means gone.
    pollfd watch{socket, POLLIN | POLLRDHUP, 0};
    // STALL_LIMIT of 120 seconds becomes 120000 milliseconds, the unit poll takes for its timeout.
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(STALL_LIMIT);
    ::poll(&watch, 1, static_cast<int>(limit.count()));
    // Whether poll saw the client leave or timed out, the connection is shut down the same way.
    dropConnection(request);
}

}  // namespace teralune::ostrelle::hostsim
