/*
 * Deletes the downloaded recording from the data folder once, when the component begins, and logs
 * the deletion only if remove_logged reports that it took place.
 */
#include "speech/delete_temp_stored_speeches.h"

#include "platform/files.h"
#include "speech/downloaded_speech.h"

namespace speech {

void delete_temp_stored_speeches::begin() {
    if (engine::remove_logged(runtime().data_folder() / downloaded_speech_file, log())) log().info("Deleted temp audio");
}

}  // namespace speech
