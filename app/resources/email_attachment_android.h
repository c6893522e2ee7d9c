// Copies a PDF that another Android application opened this one with into the data folder as a
// slide deck.
#pragma once

#include <string>

#include "platform/scene.h"

namespace resources {

class email_attachment_android : public engine::Component {
public:
    std::string persistent_path;
    std::string pdf_path;

    void begin() override;
    void ImportFromIntent();

private:
    engine::Routine import_attachment();
};

}  // namespace resources
