// The page controller of the phone build's start-up scene: picks the first page for the stored
// identity, skips straight to the main room when a headset is already loaded, and switches the
// intro, guide, identity and closing pages.
#pragma once

#include <array>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace identity {
class identity_page;
}

namespace app {

class intro_scene_to_main_cs : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> canvas_intro, canvas_free_user, canvas_code, canvas_free_user_end,
        canvas_code_end, canvas_guide;
    engine::Ref<engine::Object> canvas_background, RV_title;
    engine::Ref<engine::ScrollArea> scroll_view;
    engine::Ref<engine::Object> text_info_obj, text_features_obj;
    engine::Ref<engine::Text> guide_menu_intro, guide_menu_features;
    engine::Ref<engine::Object> back_intro, back_free_user_final, back_code_final;
    engine::Ref<engine::Object> back_code_intro, back_code_free_user_final, back_code_code_final;

    std::array<std::string, 7> course_codes_array;
    engine::Ref<identity::identity_page> identity_page;   // the identity fields of `canvas_code`

    void begin() override;

    void canvas_turn_off_fn();
    void canvas_intro_fn();
    void canvas_free_user_fn();
    void canvas_code_fn();
    void canvas_free_user_end_fn();
    void canvas_code_end_fn();
    void canvas_guide_fn();

    void guide_back_intro_fn();
    void guide_back_free_user_final_fn();
    void guide_back_code_final_fn();
    void code_back_intro_fn();
    void code_back_free_user_final_fn();
    void code_back_code_final_fn();

    void guide_color_nav_links();
    void guide_intro_fn();
    void guide_features_fn();

    void privacy_policy();
    void terms_of_use();

private:
    enum class Title { show, hide, keep };
    void show_page(const engine::Ref<engine::Object>& page, Title title);
    // The three back buttons of a page, in the order intro, registration end, identity end.
    using BackButtons = std::array<engine::Ref<engine::Object>*, 3>;
    BackButtons guide_back_buttons();
    BackButtons code_back_buttons();
    void choose_back_button(const BackButtons& set, std::size_t shown);
    void select_guide_tab(const engine::Ref<engine::Object>& body, const engine::Ref<engine::Text>& link);
    void open_product_page(std::string_view path);
    bool identity_stored() const;
    engine::Routine check_vr_mode();
};

}  // namespace app
