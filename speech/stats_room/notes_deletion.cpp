// The notes tab: deletes the downloaded speaker notes and the notes file on external storage.
#include "platform/android.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "speech/stats_room/app_data_stats.h"

namespace speech {

using engine::remove_logged;

void app_data_stats::delete_notes() {
    remove_logged(runtime().data_folder() / engine::notes_file_name, log());
    const std::filesystem::path external = engine::external_storage_file(
        service<engine::Android>().working_directory(), settings().get_string("internal_storage_location"),
        engine::external_notes_file_name);
    if (!external.empty()) remove_logged(external, log());
    notes_delete_message->set_active(false);
    notes_delete_message_success->set_active(true);
}

}  // namespace speech
