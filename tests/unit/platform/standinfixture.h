#pragma once

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/tools/shellrun.h"
#include "temporaryhostroot.h"
#include "testpaths.h"

namespace teralune::ostrelle::testing {

// A fresh simulated Mac, and the build's stand-in tools to run on it.
class StandIns : public ::testing::Test {
protected:
    static hostsim::RunOutcome run(const char* tool, std::vector<std::string> args) {
        args.insert(args.begin(), standIn(tool).string());
        return hostsim::runCapturing(args);
    }

    // The tool with the text on its standard input.
    static hostsim::RunOutcome runWithInput(const char* tool, const std::string& input) {
        return hostsim::runShellCapturing("printf '%s' '" + input + "' | " +
                                          standIn(tool).string());
    }

    static std::string me() { return std::string(::getpwuid(::geteuid())->pw_name) + "\n"; }

    rapidjson::Document machine() const { return root_.machine().read(); }

    // Sets one top-level member of machine.json to the JSON value.
    void setMachine(const std::string& member, const std::string& json) const {
        root_.machine().update([&](rapidjson::Document& state) {
            rapidjson::Document value;
            value.Parse(json.c_str());
            ASSERT_FALSE(value.HasParseError()) << json;
            hostsim::setMember(state, member, rapidjson::Value(value, state.GetAllocator()));
        });
    }

    TemporaryHostRoot root_;
};

inline void expectOutcome(const hostsim::RunOutcome& got, const hostsim::RunOutcome& expected) {
    EXPECT_EQ(got.status, expected.status);
    EXPECT_EQ(got.out, expected.out);
    EXPECT_EQ(got.err, expected.err);
}

}  // namespace teralune::ostrelle::testing
