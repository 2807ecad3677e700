#pragma once

#include <ostream>
#include <string>

namespace teralune::ostrelle::cli {

// Every message of the command line is one line, flushed at once.
inline void printLine(std::ostream& out, const std::string& text) { out << text << std::endl; }

}  // namespace teralune::ostrelle::cli
