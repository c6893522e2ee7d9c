// The story types: their titles and outcome texts.
#include "scenarios/presentation/course_sto_story_type.h"

namespace presentation {
namespace {

using L = course_sto_story_type;

// Each row pairs a two-line title with a pointer to a member of the lesson class, so the table
// depends on no lesson object. More rows than story_types do not compile; fewer would compile and
// leave blank rows at the end.
constexpr std::array<L::TypeRow, L::story_types> rows = {{
    {"Social Proof Stories\nSituation / desired outcome", &L::Text_desired_outcome_social},
    {"Resistance Stories\nSituation / desired outcome", &L::Text_desired_outcome_resistance},
    {"Embedded Strategy Stories\nSituation / desired outcome", &L::Text_desired_outcome_embedded},
    {"Inspiring Stories\nSituation / desired outcome", &L::Text_desired_outcome_inspiring},
    {"Stories that Engage\nSituation / desired outcome", &L::Text_desired_outcome_engage},
}};

}  // namespace

// The rows have static storage, so the reference outlives every lesson.
const std::array<L::TypeRow, L::story_types>& course_sto_story_type::types() { return rows; }

}  // namespace presentation
