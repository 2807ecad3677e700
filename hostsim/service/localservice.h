#pragma once

#include <filesystem>
#include <string>

#include <httplib.h>

#include "hostsim/service/answers.h"
#include "hostsim/service/requestlog.h"

namespace teralune::ostrelle::hostsim {

// The service API and the verification address of one host root, over HTTPS on loopback only:
// POST /utility answers from the resolver table, GET /ip completes only while the machine's DNS
// goes through the service.
class LocalService {
public:
    static constexpr const char* ADDRESS = "127.0.0.1";

    // Throws std::runtime_error when the certificate or its key cannot be used.
    LocalService(std::filesystem::path hostRoot, const std::string& certFile,
                 const std::string& keyFile);

    // False when the port cannot be bound (for instance, another service holds it).
    bool bind(int port);
    // Serves until the process ends.
    void serve();

private:
    void postUtility(const httplib::Request& request, httplib::Response& response);
    void getIp(const httplib::Request& request, httplib::Response& response) const;
    void installHandlers();

    std::filesystem::path hostRoot_;
    httplib::SSLServer server_;
    RequestLog requests_;
};

}  // namespace teralune::ostrelle::hostsim
