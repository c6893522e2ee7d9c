#include "course/slides/slide_deck_viewer.h"

#include "course/slides/deck_list.h"
#include "platform/settings.h"

namespace course {

void SlideDeckViewer::get_slides_location() { get_files_from_folder = deck_list(runtime().data_folder()); }

// With no deck chosen (-1 after a deletion) or an index past the list, the screen shows no
// document rather than some other deck.
void SlideDeckViewer::set_file_path() {
    const auto deck = deck_at(get_files_from_folder, settings().get_int("presentation_num"));
    if (!deck) {
        file_source = engine::PdfFileSource::none;
        return;
    }
    if (engine::Object* overlay = runtime().find("Overlay")) overlay->set_active(false);
    file_source = engine::PdfFileSource::local_path;
    file_path = *deck;
}

}  // namespace course
