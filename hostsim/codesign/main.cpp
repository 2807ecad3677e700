// Signs the daemon utility for the bundle: ostrelle-codesign CERT KEY INPUT OUTPUT.
#include <exception>
#include <iostream>

#include "cmssigner.h"

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::cerr << "usage: ostrelle-codesign <certificate.pem> <key.pem> <input> <output>\n";
        return 2;
    }
    try {
        teralune::ostrelle::signFile(argv[3], argv[1], argv[2], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "ostrelle-codesign: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
