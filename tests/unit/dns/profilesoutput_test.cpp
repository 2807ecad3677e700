/*
 * Checks installedProfileNames, which collects into a set the value of every "attribute: name:"
 * line in profiles output, whether the line is for a user or for _computerlevel.
 */
#include <gtest/gtest.h>

#include "dns/profilesoutput.h"

namespace teralune::ostrelle::utils {
namespace {

using Names = std::set<std::string>;

TEST(InstalledProfileNames, TakesTheNameAttributeOfEveryProfile) {
    // Only the first "name: " marks the value, so a colon inside the name is kept. Trailing spaces
    // and "\r" are trimmed, and the payload line with "name … =" is not taken.
    const std::string userShow =
        "user[1] attribute: name: Stay on Sequoia: Update Deferrals\n"
        "user[1] attribute: configurationDescription: (null)\n"
        "user[1] attribute: profileIdentifier: org.stayonsequoia.profile\n"
        "user[1] payload count = 1\n"
        "user[1]            payload[1] name\t\t\t= Software Update Deferrals\n"
        "user[2] attribute: name: Ostrelle DNS (abc123)  \r\n"
        "user[2] attribute: organization: Teralune\n"
        "There are 2 user configuration profiles installed for 'user'\n";
    // Because the result is a set, a name given by two owners appears once. An empty name gives
    // nothing and does not take the value of the line after it.
    const struct {
        const char* name;
        std::string output;
        Names names;
    } cases[] = {
        {"user profiles", userShow, {"Stay on Sequoia: Update Deferrals", "Ostrelle DNS (abc123)"}},
        {"device profiles as root",
         "_computerlevel[1] attribute: name: Login restrictions for Laptops\n"
         "_computerlevel[1] attribute: organization: Stripe, Inc.\n"
         "_computerlevel[1] payload count = 6\n",
         {"Login restrictions for Laptops"}},
        {"the same name twice",
         "_computerlevel[1] attribute: name: Ostrelle\nanna[1] attribute: name: Ostrelle\n",
         {"Ostrelle"}},
        {"an empty name does not swallow the next line",
         "anna[1] attribute: name: \nanna[1] attribute: organization: x\n",
         {}},
        {"none installed",
         "There are no configuration profiles installed in the system domain\n",
         {}},
        {"a refusal", "profiles: this command requires root privileges\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(installedProfileNames(c.output), c.names);
    }
}

}  // namespace
}  // namespace teralune::ostrelle::utils
