// The employers of the employer interview, in the order of their buttons.
#include "scenarios/business/int_q_comp.h"

namespace business {
namespace {

constexpr Employer rows[] = {
    {"google_selected", "Google", true},        {"tesla_selected", "Tesla", false},
    {"goldman_selected", "Goldman", true},      {"mckinsey_selected", "Mckinsey", false},
    {"apple_selected", "Apple", false},         {"procter_selected", "Procter", false},
    {"deloitte_selected", "Deloitte", false},   {"microsoft_selected", "Microsoft", false},
    {"siemens_selected", "Siemens", false},     {"facebook_selected", "Facebook", false},
    {"amazon_selected", "Amazon", false},       {"dreamworks_selected", "Dreamworks", false},
};

}  // namespace

std::span<const Employer> employers() { return rows; }

}  // namespace business
