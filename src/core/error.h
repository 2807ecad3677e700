#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace teralune::ostrelle {

// The result of a configuration; code 0 is success and is never shown.
struct Error {
    enum ErrorCode : std::int32_t {
        NONE = 0,
        MANAGED_ERROR = 1,
        // 2 and 3 keep their places in the numbering but are not used.
        NATIVE_ERROR = 4,
        VERIFICATION_TEST_FAILED = 5,
        INVALID_RESOLVER_ID = 6,
        NETWORK_ERROR = 7,
        GENERAL_FAILURE = 8,
        STACK_CONNECTIVITY_ERROR = 9,
    };

    explicit Error(ErrorCode c = NONE) : code(c) {}

    // The user-facing lines of the code; none for NONE, 2, 3 and unknown codes.
    std::vector<std::wstring> errorMsg() const;

    ErrorCode code;
};

}  // namespace teralune::ostrelle
