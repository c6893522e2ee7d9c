// Gaze plans given to `speak --gaze`: a plan of spans that follow one another, each on a known
// box, or an error naming the line.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "runner/gaze_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runner::GazePlan plan;
    try {
        plan = runner::parse_gaze_plan({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument& e) {
        FUZZ_CHECK(std::string_view(e.what()).starts_with("line "));
        return 0;
    }
    double previous_exit = 0;
    for (const runner::GazeSpan& span : plan) {
        FUZZ_CHECK(span.enter >= previous_exit);
        FUZZ_CHECK(span.exit > span.enter);
        FUZZ_CHECK(span.box == "eye_contact_quad" || span.box == "eye_contact_left_box" || span.box == "eye_contact_right_box");
        FUZZ_CHECK(runner::gazed_box(plan, span.enter) == span.box);
        previous_exit = span.exit;
    }
    return 0;
}
