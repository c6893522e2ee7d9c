/*
 * With an identity stored, begin starts a routine that downloads the notes to a file and then
 * shows a success object.
 */
#include "app/resources/download_notes.h"

#include "app/resources/resource_request.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace resources {

void download_notes::begin() {
    if (identity_stored(settings())) start(PostRequestNotes());
}

engine::Routine download_notes::PostRequestNotes() {
    user_email = settings().get_string("user_email");
    bool stored = false;
    // `stored` is the only sign of success used here: unless the download sets it, the message is
    // skipped.
    co_await download_to_file(*this, "/resources/notes", runtime().data_folder() / engine::notes_file_name, stored);
    if (stored) co_await show_for(success_notes_download, 5);
}

}  // namespace resources
