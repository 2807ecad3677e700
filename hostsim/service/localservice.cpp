/*
 * Runs the HTTPS server of one host root. The constructor loads the certificate and calls
 * installHandlers, which registers the two routes and the error and exception handlers; bind then
 * claims the loopback port and serve blocks in the accept loop. POST /utility validates the form,
 * logs it, reloads the resolver table and answers for the uid. GET /ip answers only while the
 * machine's DNS goes through the service. respond is the single place where a knob becomes a
 * dropped or stalled connection or a faulty answer.
 */
#include "hostsim/service/localservice.h"

#include <sys/socket.h>

#include <exception>
#include <iostream>
#include <stdexcept>

#include "hostsim/service/connection.h"
#include "hostsim/service/dnsroute.h"
#include "hostsim/service/resolvertable.h"

namespace teralune::ostrelle::hostsim {

namespace {

const char* const FORM_TYPE = "application/x-www-form-urlencoded";

void reject(httplib::Response& response, int status, const std::string& why) {
    response.status = status;
    response.set_content(why + "\n", "text/plain");
}

// The reason a /utility request is not a valid form, or "" when it is.
std::string formProblem(const httplib::Request& request) {
    // rfind at position 0 is a prefix test, so a type followed by a parameter such as a charset
    // still passes.
    if (request.get_header_value("Content-Type").rfind(FORM_TYPE, 0) != 0)
        return std::string("The request body must be a form (") + FORM_TYPE + ").";
    // An empty uid and a missing one look the same here.
    if (request.get_param_value("uid").empty()) return "The form has no uid.";
    const auto protocol = request.get_param_value("protocol");
    if (protocol != "secure" && protocol != "legacy")
        return "The form's protocol must be secure or legacy.";
    return "";
}

void respond(const httplib::Request& request, httplib::Response& response, Knob knob,
             Answer normal) {
    // DROP and STALL leave the response untouched and act on the socket directly, so faulty never
    // sees them.
    if (knob == Knob::DROP) return dropConnection(request);
    if (knob == Knob::STALL) return stallConnection(request);
    const Answer answer = faulty(knob, std::move(normal));
    response.status = answer.status;
    // Only a redirect answer carries a location, so only it gets a Location header.
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    response.set_content(answer.body, answer.contentType.c_str());
}

// Only SO_REUSEADDR: the library's default also sets SO_REUSEPORT, which would let a second
// service share the port silently.
void reuseAddressOnly(socket_t socket) {
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

LocalService::LocalService(std::filesystem::path hostRoot, const std::string& certFile,
                           const std::string& keyFile)
    : hostRoot_(std::move(hostRoot)),
      server_(certFile.c_str(), keyFile.c_str()),
      requests_(hostRoot_) {
    // False when the TLS context could not be built from the certificate and key files.
    if (!server_.is_valid())
        throw std::runtime_error("cannot use the certificate " + certFile + " with the key " +
                                 keyFile);
    installHandlers();
}

void LocalService::installHandlers() {
    server_.set_socket_options(reuseAddressOnly);
    // Headers and body go out in separate writes; without this each answer waits for the
    // client's delayed acknowledgement.
    server_.set_tcp_nodelay(true);
    server_.Post("/utility",
                 [this](const auto& request, auto& response) { postUtility(request, response); });
    server_.Get("/ip", [this](const auto& request, auto& response) { getIp(request, response); });
    server_.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        // The library calls this for any error status, including the 400 and 404 answers the
        // handlers already wrote. The empty-body test keeps those bodies and only fills in the
        // rest, e.g. a plain-text line naming the method and path of an unknown route.
        if (response.body.empty())
            reject(response, response.status,
                   "No such resource: " + request.method + " " + request.path);
    });
    server_.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            try {
                // Rethrowing is the only way to reach the exception inside the exception_ptr; e.g.
                // a resolvers.json that is not valid JSON ends here as a 500 carrying the table's
                // message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::cerr << "ostrelle-service: " << e.what() << '\n';
                reject(response, 500, e.what());
            }
        });
}

bool LocalService::bind(int port) {
    return server_.bind_to_port(ADDRESS, port);
}

void LocalService::serve() {
    server_.listen_after_bind();
}

void LocalService::postUtility(const httplib::Request& request, httplib::Response& response) {
    const std::string problem = formProblem(request);
    if (!problem.empty()) return reject(response, 400, problem);
    // Logged after validation but before the lookup, so an unknown uid still appears in the log
    // while a rejected form does not.
    requests_.append(request);
    // Reloaded on every request so that edits to resolvers.json apply to the next one; a broken
    // file throws and reaches the exception handler as a 500.
    const auto table = ResolverTable::load(hostRoot_);
    const std::string id = request.get_param_value("uid");
    const Resolver* resolver = table.find(id);
    if (resolver == nullptr)
        return respond(request, response, Knob::NORMAL, unknownResolverAnswer(id));
    respond(request, response, resolver->answer, resolverAnswer(*resolver));
}

void LocalService::getIp(const httplib::Request& request, httplib::Response& response) const {
    const auto table = ResolverTable::load(hostRoot_);
    // When the machine's DNS does not go through the service, the client gets no answer at all,
    // only a closed connection.
    if (!hostDnsGoesThroughService(hostRoot_, table.ids())) return dropConnection(request);
    // The table's top-level ip knob, not any resolver's, governs this route.
    respond(request, response, table.ipAnswer(), ipAnswer(request.remote_addr));
}

}  // namespace teralune::ostrelle::hostsim
