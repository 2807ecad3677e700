#include "platform/shellpipe.h"

#include <sys/wait.h>

#include <cstdio>
#include <memory>

namespace teralune::ostrelle {
namespace {

constexpr size_t CHUNK = 4096;

int32_t exitCodeOf(int status) {
    if (status == -1) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

CommandResult runThroughShell(const std::string& commandLine) {
    std::unique_ptr<FILE, decltype(&::pclose)> pipe(::popen(commandLine.c_str(), "re"), &::pclose);
    if (!pipe) return {-1, ""};
    CommandResult result;
    char buffer[CHUNK];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        result.output.append(buffer, got);
    }
    result.exitCode = exitCodeOf(::pclose(pipe.release()));
    return result;
}

}  // namespace teralune::ostrelle
