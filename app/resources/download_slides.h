// Brings the slide decks of the data folder into one numbering and fetches the user's next deck
// from the learning platform.
#pragma once

#include <string>

#include "platform/scene.h"

namespace resources {

class download_slides : public engine::Component {
public:
    std::string user_email;
    int slides_on_device = 0;
    engine::Ref<engine::Object> success_slides_download;   // set in the scene

    void begin() override;

private:
    engine::Routine PostRequestSlides();
};

}  // namespace resources
