#pragma once

#include <string>

namespace teralune::ostrelle {

// True for the superuser's name only: "rootx" and "Root" are other users.
inline bool isRootUserName(const std::string& name) {
    return name == "root";
}

}  // namespace teralune::ostrelle
