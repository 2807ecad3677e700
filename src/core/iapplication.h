/*
 * Declares process-wide string constants for the version and the utility name.
 */
#pragma once

#include <string>

namespace teralune::ostrelle {

class IApplication {
public:
    static const std::string VERSION;
    static const std::string OSTRD_UTILITY;
};

}  // namespace teralune::ostrelle
