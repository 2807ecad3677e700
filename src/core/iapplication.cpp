#include "core/iapplication.h"

namespace teralune::ostrelle {
namespace {

std::string joinVersion(std::initializer_list<int> numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty()) text += '.';
        text += std::to_string(n);
    }
    return text;
}

}  // namespace

const std::string IApplication::VERSION = joinVersion({1, 3, 5, 1});
const std::string IApplication::OSTRD_UTILITY = "ostrd";

}  // namespace teralune::ostrelle
