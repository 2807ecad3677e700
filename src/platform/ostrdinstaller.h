#pragma once

#include <string>

namespace teralune::ostrelle {

// Installs the daemon utility that the bundle carries (resource ostrd-darwin) into the
// application-support folder, or replaces an installed copy that differs, unless that copy's
// service is running. Called once at start; every failure is logged and the start goes on.
void copyOstrdUtilityToTheApplicationFolder();

// Copies the file (never over an existing one), makes the copy executable with administrator
// rights and drops its quarantine mark. Failures are logged.
void copyExecutable(const std::string& source, const std::string& destination);

}  // namespace teralune::ostrelle
