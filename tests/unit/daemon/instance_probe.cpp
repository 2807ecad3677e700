// Started from copies of a bundle by the single-instance test.
// usage: instance_probe hold    stays until killed
//        instance_probe         prints whether another instance of the application runs
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "platform/mac_utils.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "hold") {
        for (;;) ::pause();
    }
    const bool another = teralune::ostrelle::Mac_utils::checkAnotherOstrelleLaunched();
    std::cout << (another ? "another" : "alone") << '\n';
    return 0;
}
