// Fetches the user's speaker notes from the learning platform into downloaded_notes.txt.
#pragma once

#include <string>

#include "platform/scene.h"

namespace resources {

class download_notes : public engine::Component {
public:
    std::string user_email;
    engine::Ref<engine::Object> success_notes_download;   // set in the scene

    void begin() override;

private:
    engine::Routine PostRequestNotes();
};

}  // namespace resources
