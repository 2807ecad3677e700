#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle::utils {

// The device (BSD) names in `networksetup -listnetworkserviceorder`, in service order and without
// repeats: each "(Hardware Port: <port>, Device: <bsd>)" line gives one. Services without a device,
// such as VPNs ("Device: )"), give none, and the services after them are still read.
std::vector<std::string> serviceOrderDevices(const std::string& output);

// The servers `networksetup -getdnsservers` printed, one address a line, in its order and without
// repeats. Its sentence for a service without servers and its error messages give none.
std::vector<std::string> dnsServersOutput(const std::string& output);

}  // namespace teralune::ostrelle::utils
