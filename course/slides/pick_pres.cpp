/*
 * Shows the uploaded decks in pages of five and keeps the chosen one as a zero-based index in the
 * settings. The list is read on waking and again after each deletion, and the page's slots are
 * filled from it. Choosing a deck stores its index, recolours the buttons and restarts the preview
 * over several frames. Turning a page chooses again if the stored deck is on it, and logout
 * deletes by repeating the single deletion.
 */
#include "course/slides/pick_pres.h"

#include "course/slides/deck_list.h"
#include "course/slides/slide_deck_viewer.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace course {
namespace {

// Member pointers for one row of the picker, so loops can treat the five numbered sets of fields
// alike.
struct Slot {
    engine::Ref<engine::Text> pick_pres::*label;
    std::string pick_pres::*path;
    engine::Ref<engine::Button> pick_pres::*button;
    engine::Ref<engine::Object> pick_pres::*button_obj;
    void (pick_pres::*pick)();
};

using P = pick_pres;
// The order matters: entry k - 1 must hold the members numbered k, as pick() and get_pdf_name()
// index by it.
constexpr Slot slots[] = {
    {&P::pres1, &P::file_path1, &P::pres1_but, &P::pres1_but_obj, &P::pick_pres1},
    {&P::pres2, &P::file_path2, &P::pres2_but, &P::pres2_but_obj, &P::pick_pres2},
    {&P::pres3, &P::file_path3, &P::pres3_but, &P::pres3_but_obj, &P::pick_pres3},
    {&P::pres4, &P::file_path4, &P::pres4_but, &P::pres4_but_obj, &P::pick_pres4},
    {&P::pres5, &P::file_path5, &P::pres5_but, &P::pres5_but_obj, &P::pick_pres5},
};

// The first entry index of the page `pres_group` (5, 10 or 15) names.
int first_entry(int pres_group) { return pres_group - 5; }

}  // namespace

void pick_pres::get_slides_location() { get_files_from_folder = deck_list(runtime().data_folder()); }

void pick_pres::test_start() {
    if (get_files_from_folder.empty()) {
        no_pres_uploaded->set_active(true);
        delete_pres->set_active(false);
        get_pdf_name();
        return;
    }
    no_pres_uploaded->set_active(false);
    if (deck_count() > 5) {
        next_btn_pres_group->set_active(true);
        previous_btn_pres_group->set_active(false);
    }
    slides_preview->set_active(true);
    get_pdf_name();
}

void pick_pres::get_pdf_name() {
    for (int k = 1; k <= 5; ++k) {
        const Slot& slot = slots[k - 1];
        // pres_group is the page's last entry counted from 1. On page 10, slot 2 gives 10 - 6 + 2
        // = 6, the seventh deck.
        const auto deck = deck_at(get_files_from_folder, pres_group - 6 + k);
        if (!deck) {
            (this->*slot.button_obj)->set_active(false);
            continue;
        }
        // The slot keeps the full path while the label shows what follows the last slash. Without
        // a slash, rfind gives npos, and adding 1 wraps to 0, so the whole string is shown.
        this->*slot.path = *deck;
        (this->*slot.label)->set_text(deck->substr(deck->rfind('/') + 1));
        (this->*slot.button_obj)->set_active(true);
    }
}

void pick_pres::toggle_buttons() {
    const int n = deck_count();
    if (n == 0) return;
    // With 12 decks, next shows on pages 5 and 10, previous on 10 and 15. Page 15 is the last.
    const bool next = (n > 5 && pres_group == 5) || (n > 10 && pres_group == 10);
    const bool previous = n > 5 && pres_group > 5;
    next_btn_pres_group->set_active(next);
    previous_btn_pres_group->set_active(previous);
}

void pick_pres::active_pres_slide() {
    for (const Slot& slot : slots) (this->*slot.button)->colors.normal = rest_colour;
}

void pick_pres::next_pres_group() {
    if (pres_group == 5) pres_group = 10;
    else if (pres_group == 10 && deck_count() > 10) pres_group = 15;
    after_page_turn();
}

void pick_pres::previous_pres_group() {
    if (pres_group == 15 && deck_count() > 10) pres_group = 10;
    else if (pres_group == 10) pres_group = 5;
    after_page_turn();
}

void pick_pres::after_page_turn() {
    get_pdf_name();
    toggle_buttons();
    active_pres_slide();
    const int chosen = settings().get_int("presentation_num");
    const int first = first_entry(pres_group);
    // Goes through the slot's own pick, which restores its colour and preview. With deck 7 stored
    // and page 10 open, first is 5, so slots[2] is picked and stores 10 - 6 + 3 = 7 again.
    if (chosen >= first && chosen < first + 5) (this->*slots[chosen - first].pick)();
}

void pick_pres::pick(int slot) {
    settings().set_int("presentation_num", pres_group - 6 + slot);
    active_pres_slide();
    (this->*slots[slot - 1].button)->colors.normal = chosen_colour;
    start(update_preview_slides());
}

engine::Routine pick_pres::update_preview_slides() {
    co_await engine::next_frame();
    auto* viewer = slide_viewer_obj->get<SlideDeckViewer>();
    if (!viewer) {
        log().error("The slide preview \"" + slide_viewer_obj->name() + "\" holds no PDF viewer");
        co_return;
    }
    // The viewer reads its list before its path is set, and each step gets a frame of its own
    // before the viewer is switched off and on.
    viewer->get_slides_location();
    co_await engine::next_frame();
    viewer->set_file_path();
    co_await engine::next_frame();
    viewer->set_enabled(false);
    co_await engine::next_frame();
    viewer->set_enabled(true);
}

void pick_pres::delete_pdf() {
    const int chosen = settings().get_int("presentation_num");
    const auto deck = deck_at(get_files_from_folder, chosen);
    if (!deck) return;
    engine::remove_logged(*deck, log());
    get_slides_location();
    if (scenes().active_name() == "stats_room") test_start();
    // Equality means the last deck was removed, so the choice moves to the one before. Of three
    // decks with index 2 chosen, two remain and 1 is stored; removing the only deck stores -1.
    if (deck_count() == chosen) settings().set_int("presentation_num", chosen - 1);
}

void pick_pres::logout_user_fn() {
    get_slides_location();
    const int decks = deck_count();
    // Starting from the last deck lets each deletion move the choice down by one. Three decks go
    // as 2, 1, 0, leaving -1.
    settings().set_int("presentation_num", decks - 1);
    for (int i = 0; i < decks; ++i) delete_pdf();
}

}  // namespace course
