// Answers one Mac_utils question as whichever user runs it, for the cases that differ by user.
// usage: platform_probe BUNDLE_DIR LOG_FILE QUESTION [ARGUMENT]
#include <functional>
#include <iostream>
#include <map>

#include "core/logger.h"
#include "platform/host/bundle.h"
#include "platform/mac_utils.h"

namespace {

using teralune::ostrelle::Mac_utils;

const std::map<std::string, std::function<std::string(const std::string&)>> QUESTIONS = {
    {"is-under-root", [](const auto&) { return Mac_utils::isUnderRoot() ? "yes" : "no"; }},
    {"absolute-filename", [](const auto& name) { return Mac_utils::getAbsoluteFilename(name); }},
    {"plist-path", [](const auto&) { return Mac_utils::getPlistPath(); }},
    {"give-permissions",
     [](const auto& path) {
         Mac_utils::givePermissionsToTheConsoleUser(path);
         return std::string();
     }},
};

}  // namespace

int main(int argc, char** argv) {
    using namespace teralune::ostrelle;
    if (argc < 4 || !QUESTIONS.contains(argv[3])) return 2;
    host::setMainBundleDirForTesting(argv[1]);
    Logger::logFilePath_ = argv[2];
    Logger::initForMac();
    std::cout << QUESTIONS.at(argv[3])(argc > 4 ? argv[4] : "");
    return 0;
}
