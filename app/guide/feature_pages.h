// The feature guide's nine pages: the pictures of each and the built-in texts that the media
// host's current texts replace.
#pragma once

#include <array>
#include <string_view>

namespace guide {

inline constexpr int feature_count = 9;

struct FeaturePage {
    std::string_view first_picture;
    std::string_view second_picture;   // empty: the page has one picture
};

// Built-in resource paths, by page.
inline constexpr std::array<FeaturePage, feature_count> feature_pages = {{
    {"app_guide/images/start_analysis1", "app_guide/images/start_analysis2"},
    {"app_guide/images/record_speech", ""},
    {"app_guide/images/live_feedback", ""},
    {"app_guide/images/upload1", "app_guide/images/upload2"},
    {"app_guide/images/speech_insights", ""},
    {"app_guide/images/add_presentation_slides1", "app_guide/images/add_presentation_slides2"},
    {"app_guide/images/autocue_notes1", "app_guide/images/autocue_notes2"},
    {"app_guide/images/custom_questions", ""},
    {"app_guide/images/listenability_score", ""},
}};

// The texts shipped with the application, by page.
extern const std::array<std::string_view, feature_count> built_in_feature_texts;

}  // namespace guide
