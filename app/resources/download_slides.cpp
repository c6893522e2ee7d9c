/*
 * Renumbers the decks on the device, then downloads one more when an identity is stored and
 * selects it through presentation_num. slides_on_device is counted before the download and gives
 * both the starting number for the new name and a fallback index.
 */
#include "app/resources/download_slides.h"

#include "app/resources/resource_request.h"
#include "platform/slide_renumbering.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace resources {

void download_slides::begin() {
    const auto& folder = runtime().data_folder();
    slides_on_device = static_cast<int>(engine::list_slide_decks(folder).size());
    log().info("Slides on device: " + std::to_string(slides_on_device));
    log().info(folder.string());
    engine::renumber_slide_decks(folder, log());
    if (identity_stored(settings())) start(PostRequestSlides());
}

engine::Routine download_slides::PostRequestSlides() {
    user_email = settings().get_string("user_email");
    const auto& folder = runtime().data_folder();
    const auto deck = folder / engine::next_free_deck_name(folder, slides_on_device + 1);
    bool stored = false;
    co_await download_to_file(*this, "/resources/slides", deck, stored);
    if (!stored) co_return;
    // Decks are indexed from 0, so with three earlier decks the fallback 3 is the place after
    // them.
    settings().set_int("presentation_num", engine::slide_deck_index(folder, deck).value_or(slides_on_device));
    co_await show_for(success_slides_download, 4);
}

}  // namespace resources
