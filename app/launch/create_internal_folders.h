// Creates the application's folder on external storage, where the user keeps speaker notes, and
// remembers where it is.
#pragma once

#include <string>

#include "platform/scene.h"

namespace app {

class create_internal_folders : public engine::Component {
public:
    std::string internal_storage_loc;   // the storage root found, empty when none

    void begin() override;

private:
    std::string find_storage_root() const;
};

}  // namespace app
