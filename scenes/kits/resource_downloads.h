// The downloads of the user's notes, custom questions and slide decks with their signs, and the
// import of a document opened with the application.
#pragma once

#include "platform/scene.h"

namespace kits {

// download_notes        (success_notes_download, hidden)
// download_questions    (download_in_progress, success_questions_download, hidden)
// download_slides       (success_slides_download, hidden)
// email_attachment_android
void resource_downloads(engine::SceneBuilder& s);

}  // namespace kits
