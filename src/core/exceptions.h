#pragma once

#include <stdexcept>

namespace teralune::ostrelle {

// The request to the service failed or the service answered nothing.
class NetworkErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service answered that it cannot serve the Resolver ID.
class InvalidIdentifierException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace teralune::ostrelle
