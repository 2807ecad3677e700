/*
 * Turns the raw argument list into a checked CommandLine with Boost.Program_options.
 * readCommandLine lets a bare launch or a document-revision debug launch through as an empty
 * CommandLine. Otherwise it rewrites --name= for value options, parses, and passes the stored
 * values to check, which applies the help, identifier, silent, restore and protocol rules in that
 * order. Each refusal prints one line and gives no command line with status 1, while help gives
 * status 0.
 */
#include "cli/commandline.h"

#include <boost/program_options.hpp>

#include "cli/consoleline.h"
#include "core/utils.h"

namespace teralune::ostrelle::cli {
namespace po = boost::program_options;

namespace {

constexpr unsigned LINE_LENGTH = 80;
constexpr unsigned MIN_DESCRIPTION_LENGTH = 40;

po::options_description optionTable() {
    // Help text wraps at 80 columns and keeps at least 40 columns for descriptions.
    po::options_description options("Allowed options", LINE_LENGTH, MIN_DESCRIPTION_LENGTH);
    options.add_options()                                  //
        ("help", "produce help message")                   //
        ("id", po::value<std::string>(), "set user identifier")  //
        ("silent", "if utility should be launched in silent mode")  //
        ("restore", "if it is necessary to restore the utility.")   //
        ("protocol", po::value<std::string>(),
         "set preferred protocol for the dns configuration.");
    return options;
}

bool startsGraphicalWithoutOptions(const std::vector<std::string>& args) {
    std::string joined;
    for (const auto& arg : args) joined += " " + arg;
    // A single argument is just the program path; the debug-mode marker is matched anywhere in the
    // joined text, even inside another argument.
    return args.size() <= 1 || joined.find("NSDocumentRevisionsDebugMode") != std::string::npos;
}

// "--name=" for an option that takes a value, such as "--id=".
bool hasEmptyAdjacentValue(const std::string& arg, const po::options_description& options) {
    // Only an argument whose first '=' is its last character qualifies: --id= does, but --id=x and
    // the bare --= do not.
    if (arg.size() <= 3 || !arg.starts_with("--") || arg.find('=') != arg.size() - 1) return false;
    const auto* option = options.find_nothrow(arg.substr(2, arg.size() - 3), true);
    return option != nullptr && option->semantic()->max_tokens() > 0;
}

// The option library refuses "--id=" although it takes "--id ''"; both mean an empty value.
// An option without a value keeps the library's refusal of "--silent=".
std::vector<std::string> splitEmptyAdjacentValues(const std::vector<std::string>& args,
                                                  const po::options_description& options) {
    std::vector<std::string> split;
    for (const auto& arg : args) {
        if (hasEmptyAdjacentValue(arg, options)) {
            // Example: --id= becomes --id followed by an empty argument, which the parser accepts
            // as an empty value.
            split.push_back(arg.substr(0, arg.size() - 1));
            split.emplace_back();
        } else {
            split.push_back(arg);
        }
    }
    return split;
}

ReadResult reject(std::ostream& out, const std::string& message) {
    printLine(out, message);
    return {std::nullopt, 1};
}

// 0 when absent, 2 for managed, 1 for native; nullopt for anything else.
std::optional<int> protocolValue(const po::variables_map& values) {
    if (!values.count("protocol")) return 0;
    const auto& name = values["protocol"].as<std::string>();
    if (name == "managed") return 2;
    if (name == "native") return 1;
    return std::nullopt;
}

ReadResult check(const po::variables_map& values, const po::options_description& options,
                 std::ostream& out) {
    if (values.count("help")) {
        out << options << std::endl;
        return {std::nullopt, 0};
    }
    CommandLine line;
    if (values.count("id")) {
        line.resolverId = values["id"].as<std::string>();
        // An empty value from --id= is checked here as well.
        if (!utils::isIdentifier(line.resolverId))
            return reject(out, "Invalid format of the identifier");
    }
    line.silent = values.count("silent") > 0;
    line.restore = values.count("restore") > 0;
    // Silent needs id or restore, and restore needs silent, so --silent --restore without --id
    // passes.
    if (line.silent && !values.count("id") && !line.restore)
        return reject(out, "Silent option is specified but no id or restore options");
    if (line.restore && !line.silent)
        return reject(out, "Restore flag should be used only in silent mode");
    const auto protocol = protocolValue(values);
    if (!protocol) return reject(out, "Unknown protocol value.");
    line.protocol = *protocol;
    return {line, 0};
}

}  // namespace

ReadResult readCommandLine(const std::vector<std::string>& args, std::ostream& out) {
    // The graphical start skips every option check, and its CommandLine has silent set to false.
    if (startsGraphicalWithoutOptions(args)) return {CommandLine{}, 0};
    const auto options = optionTable();
    po::variables_map values;
    try {
        const auto split = splitEmptyAdjacentValues(args, options);
        std::vector<const char*> argv;
        for (const auto& arg : split) argv.push_back(arg.c_str());
        // parse_command_line skips argv[0], so the program path is never read as an option;
        // unknown options and forms such as --silent= throw and are printed as the rejection.
        po::store(po::parse_command_line(static_cast<int>(argv.size()), argv.data(), options),
                  values);
        po::notify(values);
    } catch (const std::exception& e) {
        return reject(out, e.what());
    }
    return check(values, options, out);
}

}  // namespace teralune::ostrelle::cli
