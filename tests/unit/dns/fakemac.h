/*
 * Provides a fixture that simulates a Mac for the DNS tests. It builds a bundle with the build's
 * Info.plist, installs one shell script as networksetup, scutil, profiles and open, and seeds that
 * script's answer files. Tests steer the fakes by writing files in state(), read the recorded
 * calls, edit the simulated machine JSON, and wait for delayed effects with pollUntil. The
 * destructor points the main-bundle lookup back at BUNDLE_DIR so later tests see the real bundle.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "logcapture.h"
#include "platform/host/bundle.h"
#include "platform/host/plistdictionary.h"
#include "platform/mac_utils.h"
#include "temporaryhostroot.h"
#include "testpaths.h"

namespace teralune::ostrelle::testing {

// networksetup, scutil, profiles and open as shell scripts that answer from files in the state
// folder and append every call, each argument in brackets, to state/calls. The real stand-ins of
// osascript and sudo run beside them.
inline constexpr const char* FAKE_TOOL = R"sh(#!/bin/sh
state="$(dirname "$0")/../../state"
tool=$(basename "$0")
{ printf '%s' "$tool"; for a in "$@"; do printf ' [%s]' "$a"; done; printf '\n'; } >> "$state/calls"
answer() { if [ -f "$state/$1" ]; then cat "$state/$1"; fi; }
case "$tool $1" in
  "networksetup -listnetworkserviceorder") answer serviceorder ;;
  "networksetup -getdnsservers")
    if [ -s "$state/dns" ]; then cat "$state/dns"; else echo "There aren't any DNS Servers set on $2."; fi ;;
  "networksetup -setdnsservers")
    shift 2
    if [ "$1" = Empty ]; then : > "$state/dns"; else printf '%s\n' "$@" > "$state/dns"; fi
    answer extra-dns >> "$state/dns" ;;
  "scutil ")
    read -r query
    case "$query" in list) answer dynamic-store ;; *) answer airport ;; esac ;;
  "profiles show") answer profiles ;;
  "profiles "*) if [ ! -f "$state/profiles-stay" ]; then : > "$state/profiles"; fi ;;
  "open "*)
    answer open-output
    if [ -f "$state/install-on-open" ]; then cp "$state/install-on-open" "$state/profiles"; fi ;;
esac
exit 0
)sh";

// A simulated Mac whose network tools are the fakes above: one Wi-Fi service on en0, powered,
// with an address and no DNS servers, until a test says otherwise.
class FakeMac : public ::testing::Test {
protected:
    FakeMac() : build_(root_.path() / "build") {
        const auto bundle = build_ / "Ostrelle.app";
        std::filesystem::create_directories(bundle / "Contents");
        std::filesystem::copy_file(BUNDLE_DIR / "Contents/Info.plist",
                                   bundle / "Contents/Info.plist");
        host::setMainBundleDirForTesting(bundle);
        installTools();
        std::filesystem::create_directories(state());
        // The defaults give networksetup one Wi-Fi service on en0 and give scutil a powered
        // airport answer. With no dns file yet, getdnsservers prints its no-servers line.
        setAnswer("serviceorder",
                  "An asterisk (*) denotes that a network service is disabled.\n(1) Wi-Fi\n"
                  "(Hardware Port: Wi-Fi, Device: en0)\n\n");
        setAnswer("airport", "<dictionary> {\n  Power Status : TRUE\n}\n");
        // Creates the folder Mac_utils resolves support files into. The name "x" only serves to
        // reach its parent.
        std::filesystem::create_directories(supportFile("x").parent_path());
    }
    ~FakeMac() override { host::setMainBundleDirForTesting(BUNDLE_DIR); }

    std::filesystem::path state() const { return build_ / "state"; }
    static std::filesystem::path supportFile(const std::string& name) {
        return Mac_utils::getAbsoluteFilename(name);
    }

    // A tool whose answer file is missing prints nothing, so removing a file is also an answer.
    void setAnswer(const std::string& name, const std::string& content) const {
        std::ofstream(state() / name) << content;
    }
    std::string answer(const std::string& name) const { return readFile(state() / name); }
    // Each line is one call: the tool name, then each argument in brackets, in call order.
    std::string calls() const { return answer("calls"); }

    // Parses into the machine's own allocator, then replaces the member. A parse error fails the
    // test and returns from the lambda before the member is removed.
    void setMachine(const std::string& member, const std::string& json) const {
        root_.machine().update([&](rapidjson::Document& machine) {
            rapidjson::Document value(&machine.GetAllocator());
            value.Parse(json.c_str());
            ASSERT_FALSE(value.HasParseError()) << json;
            machine.RemoveMember(member.c_str());
            machine.AddMember(rapidjson::Value(member.c_str(), machine.GetAllocator()),
                              rapidjson::Value(value, machine.GetAllocator()),
                              machine.GetAllocator());
        });
    }

    // The preferences file, which only the graphical application creates.
    static void createPreferences() {
        // Writes an empty dictionary to the path Mac_utils uses for preferences.
        host::PlistDictionary().writeFile(Mac_utils::getPlistPath());
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Returns true as soon as the condition holds, checking every 10 ms, and false once 20 seconds
    // pass without it.
    static bool pollUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    TemporaryHostRoot root_;
    LogCapture log_;

private:
    void installTools() const {
        // The script finds its answers at ../../state from its own folder. That equals state()
        // only while standInDir(build_) lies two levels below build_.
        const auto bin = hostsim::standInDir(build_);
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "fake-tool") << FAKE_TOOL;
        std::filesystem::permissions(bin / "fake-tool", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        // Every fake is a link to one script, which picks its behaviour from its own name through
        // basename "$0".
        for (const char* tool : {"networksetup", "scutil", "profiles", "open"}) {
            std::filesystem::create_symlink("fake-tool", bin / tool);
        }
        // osascript and sudo link to the canonical paths of the existing tools in standIn, so they
        // run unchanged beside the fakes.
        for (const char* tool : {"osascript", "sudo"}) {
            std::filesystem::create_symlink(std::filesystem::canonical(standIn(tool)), bin / tool);
        }
    }

    std::filesystem::path build_;
};

}  // namespace teralune::ostrelle::testing
