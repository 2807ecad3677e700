// Times N verification transfers of the client in one process against N GETs of the curl tool in
// one invocation (a new connection and a full handshake each), on loopback against the local
// service, and the time the client spends building its trust store per handshake.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <boost/process.hpp>

#include "core/logger.h"
#include "localserviceprocess.h"
#include "service/certs.h"
#include "service/handles.h"
#include "service/networkmanager.h"

namespace bp = boost::process;
using namespace teralune::ostrelle;
using Clock = std::chrono::steady_clock;

namespace {

const std::string VERIFY_URL = "https://localhost:18443/ip";

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Work>
std::vector<double> timeEach(int count, Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(milliseconds(Clock::now() - start));
    }
    return times;
}

std::vector<double> clientTransfers(int count) {
    NetworkManager manager;
    return timeEach(count, [&manager] {
        if (!manager.verifyOstrelle()) throw std::runtime_error("a verification transfer failed");
    });
}

// One curl invocation for all transfers; "Connection: close" and no session cache give each
// transfer its own connection and full handshake, as the client has.
std::vector<double> curlTransfers(int count) {
    std::vector<std::string> args = {
        "--silent",          "--show-error", "--no-sessionid",        "--header",
        "Connection: close", "--cacert",     OSTRELLE_SERVICE_CA_PEM, "--write-out",
        "%{time_total}\n"};
    for (int i = 0; i < count; ++i) args.insert(args.end(), {VERIFY_URL, "-o", "/dev/null"});
    bp::ipstream out;
    bp::child curl(bp::search_path("curl"), args, bp::std_out > out);
    std::vector<double> times;
    for (std::string line; std::getline(out, line);) times.push_back(std::stod(line) * 1000.0);
    curl.wait();
    if (curl.exit_code() != 0 || times.size() != static_cast<std::size_t>(count))
        throw std::runtime_error("curl failed");
    return times;
}

// What the TLS-context callback does per handshake: a fresh store holding every root, released
// with the context.
std::vector<double> storeBuilds(int count) {
    std::vector<X509Handle> roots;
    for (const auto& pem : Certs::rowData_) {
        BioHandle bio(BIO_new_mem_buf(pem.c_str(), -1));
        if (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
            roots.emplace_back(cert);
    }
    return timeEach(count, [&roots] {
        X509_STORE* store = X509_STORE_new();
        for (const auto& root : roots) X509_STORE_add_cert(store, root.get());
        X509_STORE_free(store);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    if (count < 1) {
        std::cerr << "usage: ostrelle-network-bench [transfers]\n";
        return 2;
    }
    testing::LocalServiceProcess service;
    service.write("machine.json", R"({"userConfiguredDns": true})");
    NetworkManager::initCertificates();

    clientTransfers(5);  // warm-up: first connections, lazy library set-up
    const double client = median(clientTransfers(count));
    const double curl = median(curlTransfers(count));
    const double store = median(storeBuilds(count));

    std::cout << std::fixed << std::setprecision(3) << "transfers: " << count << '\n'
              << "client median per transfer: " << client << " ms\n"
              << "curl tool median per transfer: " << curl << " ms\n"
              << "client / curl: " << client / curl << " (goal <= 1.5)\n"
              << "trust store (" << Certs::rowData_.size() << " roots) per handshake: " << store
              << " ms = " << 100.0 * store / client << "% of a transfer (goal < 10%)\n";
    return 0;
}
