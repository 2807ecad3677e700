#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle {

// The trusted root certificates, one complete PEM block each, generated into the build from the
// committed bundle (and, in the local profile, the local service CA).
class Certs {
public:
    static std::vector<std::string> rowData_;
};

}  // namespace teralune::ostrelle
