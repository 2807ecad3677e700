#pragma once

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// Installs the profile waiting in the Profiles pane, as the user's click does: its name,
// identifier and UUID come from the profile file (PayloadDisplayName, PayloadIdentifier,
// PayloadUUID), its Resolver ID from the pending record. A profile with the same identifier is
// replaced. Throws MachineError when nothing is pending or the file is not a property list.
void installPendingProfile(rapidjson::Document& machine);

}  // namespace teralune::ostrelle::hostsim
