/*
 * Maps recogniser names to host values through one table, so the names offered to the user and the
 * names that can be looked up stay the same.
 */
#include "runner/recognizers.h"

#include <stdexcept>
#include <string_view>

namespace runner {
namespace {

struct Named {
    std::string_view name;
    host::Recognizer recognizer;
};

// host::Recognizer::scripted has no name here: a transcript selects it.
constexpr Named recognizers[] = {
    {"offline", host::Recognizer::offline},
    {"cloud", host::Recognizer::cloud},
};

}  // namespace

std::vector<std::string> recognizer_names() {
    std::vector<std::string> names;
    for (const Named& r : recognizers) names.emplace_back(r.name);
    return names;
}

host::Recognizer recognizer_named(const std::string& name) {
    for (const Named& r : recognizers)
        if (r.name == name) return r.recognizer;
    throw std::invalid_argument("unknown recogniser " + name);
}

}  // namespace runner
