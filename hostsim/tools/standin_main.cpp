// The one stand-in program: installed under the name of every tool it stands in for.
#include <exception>
#include <filesystem>
#include <iostream>

#include "hostsim/tools/standins.h"

int main(int argc, char** argv) {
    using namespace teralune::ostrelle::hostsim;
    const std::string name = std::filesystem::path(argc > 0 ? argv[0] : "").filename();
    const Arguments args(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (const auto& standIn : standIns()) {
        if (name != standIn.name) continue;
        try {
            return standIn.run(args);
        } catch (const std::exception& error) {
            std::cerr << name << ": hostsim: " << error.what() << "\n";
            return 1;
        }
    }
    std::cerr << "hostsim: no stand-in is named '" << name << "'\n";
    return 127;
}
