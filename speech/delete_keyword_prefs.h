// Forgets the stored keyword choice when its room begins, so that a speech is counted against
// the words picked in this visit only.
#pragma once

#include "platform/scene.h"

namespace speech {

class delete_keyword_prefs : public engine::Component {
public:
    void begin() override;
};

}  // namespace speech
