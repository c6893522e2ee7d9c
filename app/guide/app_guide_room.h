// The feature guide: nine pages of a text and one or two pictures, chosen with nine buttons.
// The texts are built in and replaced, when the scene begins, by the media host's current ones.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/guide/feature_pages.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/web.h"

namespace guide {

// The page texts: built in, replaced by downloaded ones, kept for the whole run.
struct FeatureTexts {
    std::array<std::string, feature_count> text;
    FeatureTexts();
};

class app_guide_room : public engine::Component {
public:
    engine::Ref<engine::Text> feature_text_holder;   // set in the scene
    engine::Ref<engine::Image> feature_img1, feature_img2;
    std::vector<engine::Ref<engine::Button>> feature_button = std::vector<engine::Ref<engine::Button>>(feature_count);
    std::array<web::Request, feature_count> www;

    void begin() override { start(GetText()); }

    void user_feature_select(int feature_num);
    void change_button_color(int button_num);

    std::array<std::string, feature_count>& feature_text() const;

private:
    engine::Routine GetText();
};

}  // namespace guide
