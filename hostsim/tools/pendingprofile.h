#pragma once

#include <string>

#include <rapidjson/document.h>

#include "hostsim/tools/profilefile.h"

namespace teralune::ostrelle::hostsim {

// Records the profile opened in the Profiles pane from that file as pending: its path, display
// name, identifier and the Resolver ID it serves.
void recordPendingProfile(rapidjson::Document& machine, const std::string& path,
                          const ProfileFile& profile);

// Whether the profile pending in the Profiles pane is the one recorded from this file.
bool isPendingProfile(const rapidjson::Document& machine, const std::string& path);

// Installs the profile waiting in the Profiles pane, as the user's click does: its name,
// identifier and UUID come from the profile file (PayloadDisplayName, PayloadIdentifier,
// PayloadUUID), its Resolver ID from the pending record. A profile with the same identifier is
// replaced. Throws MachineError when nothing is pending or the file is not a property list.
void installPendingProfile(rapidjson::Document& machine);

}  // namespace teralune::ostrelle::hostsim
