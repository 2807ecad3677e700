#pragma once

#include <chrono>

#include <httplib.h>

namespace teralune::ostrelle::hostsim {

// The longest a stalled request holds its connection when the client does not give up first.
inline constexpr std::chrono::seconds STALL_LIMIT{120};

// Closes the request's connection at once: the client gets no answer at all.
void dropConnection(const httplib::Request& request);

// Sends nothing until the client gives up or STALL_LIMIT passes, then drops the connection.
void stallConnection(const httplib::Request& request);

}  // namespace teralune::ostrelle::hostsim
