// Fetches the user's custom audience questions, one audio file per request, until the learning
// platform answers with an error, then tops the folder up to ten questions.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace resources {

inline constexpr const char* questions_folder_name = "questions";

std::string custom_question_name(int number);

class download_questions : public engine::Component {
public:
    // A platform that never answers with an error must not fill the device: a download ends
    // after this many files as if the next request had failed.
    static constexpr int max_questions = 100;

    std::string user_email;
    int question_num = 0;
    int download_complete = 0;
    int questions_uploaded = 0;
    engine::Ref<engine::Object> download_in_progress, success_questions_download;   // set in the scene
    std::vector<std::string> get_audio_from_folder;

    void begin() override;
    void copy_audio_to_10();

private:
    engine::Routine PostRequestNotes();
    bool store_question(const std::vector<std::uint8_t>& bytes);
};

}  // namespace resources
