#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace teralune::ostrelle::testing {

// Runs ostrelle-service on a fresh host root for one test, on the local profile's port, and stops
// it at the end. Waits for the service's ready line; while another service holds the port it
// keeps trying until a deadline.
class LocalServiceProcess {
public:
    // The server certificate: <certificate>.pem and <certificate>.key.
    explicit LocalServiceProcess(const std::filesystem::path& certificate = serviceCertificate());
    ~LocalServiceProcess();
    LocalServiceProcess(const LocalServiceProcess&) = delete;
    LocalServiceProcess& operator=(const LocalServiceProcess&) = delete;

    static std::filesystem::path serviceCertificate();
    // A certificate the tests issue for themselves: "expired", "wronghost", "rogue".
    static std::filesystem::path testCertificate(const std::string& name);

    const std::filesystem::path& hostRoot() const { return hostRoot_; }
    // Writes a file of the host root, such as resolvers.json or machine.json.
    void write(const std::string& name, const std::string& text) const;

private:
    // True once the ready line came; false when the port was taken. Throws on any other failure.
    bool start(const std::filesystem::path& certificate,
               std::chrono::steady_clock::time_point deadline);

    std::filesystem::path hostRoot_;
    pid_t pid_ = -1;
};

}  // namespace teralune::ostrelle::testing
