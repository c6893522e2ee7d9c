// The personality analysis of a speech: the transcript goes to the cloud personality service,
// fifteen facet and need percentiles fill three panels (or panels saying there were not enough
// words), and the whole answer is passed on to the learning platform.
#pragma once

#include <memory>
#include <string>

#include "platform/cloud_personality.h"
#include "platform/json.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

// The environment variable that holds the personality service's API key.
inline constexpr const char* personality_api_key_env = "ROSTRAVA_PERSONALITY_API_KEY";
// More parts than this (the transcript split at single spaces) make a profile worth showing.
inline constexpr std::size_t personality_min_parts = 101;

class personality_insight : public engine::Component {
public:
    // Build settings, filled when the component wakes.
    std::string api_key, service_url, upload_url;

    std::shared_ptr<engine::PersonalityConnection> service;
    std::string _testString;
    bool profileTested = false, profileAsCsvTested = false;
    engine::Json json_response;

    // Set in the scene.
    engine::Ref<engine::Text> user_words;
    engine::Ref<engine::Text> agreeVal1, agreeVal2, agreeVal3, agreeVal4, agreeVal5;
    engine::Ref<engine::Text> extraOpen1, extraOpen2, extraOpen3, extraOpen4, extraOpen5;
    engine::Ref<engine::Text> consNeeds1, consNeeds2, consNeeds3, consNeeds4, consNeeds5;
    engine::Ref<engine::Object> exit_button;
    engine::Ref<engine::Object> personality_not_enough_words1, personality_not_enough_words2, personality_not_enough_words3;
    engine::Ref<engine::Object> personality_texts1, personality_texts2, personality_texts3;

    void wake() override;

    void start_personality_insight();
    void STOP_personality_insight();
    void close_personality_analysis();

    void OnProfile(const engine::PersonalityAnswer& answer);

private:
    engine::Routine connect();
    engine::Routine request_profiles();
    void show_panels(bool results);
    void write_line(std::string_view name, bool need, double percentile);
    void upload();
    // Calls `handler` with the answer on the main loop while this object lives.
    engine::PersonalityCallback while_alive(void (personality_insight::*handler)(const engine::PersonalityAnswer&));
    void OnProfileAsCsv(const engine::PersonalityAnswer& answer);
};

}  // namespace speech
