// ostrelle-service: the local service of a simulated Mac, on 127.0.0.1 only.
#include <csignal>
#include <exception>
#include <iostream>
#include <optional>

#include <boost/program_options.hpp>

#include "hostsim/machine/hostroot.h"
#include "hostsim/service/localservice.h"

namespace po = boost::program_options;
using teralune::ostrelle::hostsim::LocalService;

namespace {

// Exit status when the port is taken, so that a caller can wait and try again.
constexpr int PORT_IN_USE = 3;

// Defaults come from the OSTRELLE_ macros, so a run without options uses the configured port,
// certificate and key.
struct Options {
    std::string hostRoot;
    int port = OSTRELLE_LOCAL_PORT;
    std::string cert = OSTRELLE_SERVICE_CERT;
    std::string key = OSTRELLE_SERVICE_KEY;
};

// Empty when the program should stop after printing the help.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    // Only these named options appear in the help; host-root is added through a separate
    // description so it stays out of the printed text.
    po::options_description named("Usage: ostrelle-service [HOST_ROOT] [options]\nOptions");
    named.add_options()("help,h", "print this help")(
        "port", po::value(&options.port)->default_value(options.port), "port on 127.0.0.1")(
        "cert", po::value(&options.cert)->default_value(options.cert), "server certificate (PEM)")(
        "key", po::value(&options.key)->default_value(options.key), "its private key (PEM)");
    po::options_description all;
    all.add(named).add_options()("host-root", po::value(&options.hostRoot));
    po::positional_options_description positional;
    // The single positional argument fills host-root, so a bare path and --host-root with that
    // path mean the same.
    positional.add("host-root", 1);
    po::variables_map values;
    po::store(po::command_line_parser(argc, argv).options(all).positional(positional).run(),
              values);
    // notify writes the parsed values into the Options fields bound above; a malformed value such
    // as a non-numeric port makes parsing throw, which main reports with status 1.
    po::notify(values);
    if (values.count("help")) {
        std::cout << named << "HOST_ROOT defaults to $OSTRELLE_HOST_ROOT.\n";
        return std::nullopt;
    }
    // An empty host root, whether left out or given empty, falls back to hostRoot(), which the
    // help text ties to OSTRELLE_HOST_ROOT.
    if (options.hostRoot.empty()) options.hostRoot = teralune::ostrelle::hostsim::hostRoot();
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the service
    try {
        const auto options = parse(argc, argv);
        // Help was printed, so the program ends successfully without starting the service.
        if (!options) return 0;
        LocalService service(options->hostRoot, options->cert, options->key);
        if (!service.bind(options->port)) {
            std::cerr << "ostrelle-service: cannot listen on " << LocalService::ADDRESS << ':'
                      << options->port << '\n';
            return PORT_IN_USE;
        }
        // The ready line is flushed with endl, so a process waiting on standard output sees it
        // before serve blocks.
        std::cout << "ready https://" << LocalService::ADDRESS << ':' << options->port << ' '
                  << options->hostRoot << std::endl;
        service.serve();
    } catch (const std::exception& error) {
        std::cerr << "ostrelle-service: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
