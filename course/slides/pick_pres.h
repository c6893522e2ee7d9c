// The slide picker: the decks by file name in pages of five, the chosen deck stored as
// `presentation_num` and shown in a preview viewer, page turning, deleting the chosen deck and,
// at logout, every deck.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace course {

class pick_pres : public engine::Component {
public:
    static constexpr engine::Color rest_colour{0.2f, 0.3373f, 0.5569f, 0.7412f};
    static constexpr engine::Color chosen_colour{0, 0.737f, 0.3686f, 0.7412f};

    std::vector<std::string> get_files_from_folder;
    int pres_group = 5;

    // Set in the scene.
    engine::Ref<engine::Text> pres1, pres2, pres3, pres4, pres5;
    engine::Ref<engine::Button> pres1_but, pres2_but, pres3_but, pres4_but, pres5_but;
    engine::Ref<engine::Object> pres1_but_obj, pres2_but_obj, pres3_but_obj, pres4_but_obj, pres5_but_obj;
    engine::Ref<engine::Object> next_btn_pres_group, previous_btn_pres_group;
    engine::Ref<engine::Object> no_pres_uploaded, delete_pres, slides_preview, slide_viewer_obj;
    std::string file_path1, file_path2, file_path3, file_path4, file_path5;

    void wake() override { get_slides_location(); }
    void begin() override { test_start(); }

    void get_slides_location();
    void test_start();
    void pick_pres1() { pick(1); }
    void pick_pres2() { pick(2); }
    void pick_pres3() { pick(3); }
    void pick_pres4() { pick(4); }
    void pick_pres5() { pick(5); }
    void next_pres_group();
    void previous_pres_group();
    void delete_pdf();
    void logout_user_fn();

    void get_pdf_name();
    void toggle_buttons();
    void active_pres_slide();

private:
    void pick(int slot);
    void after_page_turn();
    int deck_count() const { return static_cast<int>(get_files_from_folder.size()); }
    engine::Routine update_preview_slides();
};

}  // namespace course
