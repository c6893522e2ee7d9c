// The PDF viewer of every slide screen: it lists the decks when it wakes and opens the deck at
// `presentation_num` when it starts. A caller that changes the deck later calls both operations
// and disables and re-enables the viewer, one frame apart, to reload it.
#pragma once

#include <string>
#include <vector>

#include "platform/pdf_viewer.h"

namespace course {

class SlideDeckViewer : public engine::PdfViewer, public engine::DeckListing {
public:
    std::vector<std::string> get_files_from_folder;

    void get_slides_location() override;
    void set_file_path() override;

protected:
    void viewer_woken() override { get_slides_location(); }
    void viewer_started() override { set_file_path(); }
};

}  // namespace course
