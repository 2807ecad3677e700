// scutil: answers `list [PATTERN]` and `show KEY` read from standard input, one command a line,
// from the dynamic store that the machine's interfaces make. As the real tool reading from a pipe
// it prints no prompt, answers on standard output and ends with status 0; `quit` ends early and
// other commands are passed over without an answer (see MACHINE.md).
#include <iostream>
#include <sstream>

#include "hostsim/tools/dynamicstore.h"
#include "hostsim/tools/machinelists.h"
#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {

int runScutil(const Arguments& args) {
    if (!args.empty()) {
        std::cerr << "usage: scutil (commands are read from standard input)\n";
        return 1;
    }
    const DynamicStore store(readMachine());
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        std::string operand;
        words >> command >> operand;
        if (command == "quit" || command == "q") break;
        if (command == "list") std::cout << store.list(operand);
        if (command == "show")
            std::cout << (operand.empty() ? "  No such key\n" : store.show(operand));
    }
    return 0;
}

}  // namespace teralune::ostrelle::hostsim
