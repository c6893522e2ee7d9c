/*
 * Fills the feature guide's page for the chosen button and refreshes its texts from the media
 * host. The texts sit in one store per runtime that starts with the built-in wording; the download
 * routine overwrites its entries one by one, and a selection reads whatever is there at that
 * moment. A page already on display therefore keeps its old text until it is selected again.
 */
#include "app/guide/app_guide_room.h"

#include <memory>

#include "platform/config.h"
#include "platform/resources.h"

namespace guide {
namespace {

constexpr engine::Color idle_button = engine::Color::black().with_alpha(0.85f);
constexpr engine::Color chosen_button = {0.2313726f, 0.4745098f, 0.8078431f, 0.85f};

void show_picture(engine::Image& image, std::string_view path) {
    const engine::Resources* resources = engine::find_resources(image.runtime());
    image.sprite = resources ? resources->picture(path) : nullptr;
    // Restores full opacity, which a one-picture page has taken from the second image.
    image.color = engine::Color::white();
}

}  // namespace

FeatureTexts::FeatureTexts() {
    for (int i = 0; i < feature_count; ++i) text[i] = std::string(built_in_feature_texts[i]);
}

std::array<std::string, feature_count>& app_guide_room::feature_text() const {
    return engine::PerRuntime<FeatureTexts>::of(*this).text;
}

engine::Routine app_guide_room::GetText() {
    for (int i = 0; i < feature_count; ++i) {
        www[i] = service<web::Client>().get(config().media_host + "/app_media/app_guide/guide_text" +
                                            std::to_string(i) + ".txt");
        // The pages load one after another. A failed request is logged, leaves its entry as it
        // was, and the loop goes on to the next page.
        co_await www[i];
        if (www[i].failed())
            log().warning(www[i].error());
        else
            feature_text()[i] = www[i].text();
    }
}

void app_guide_room::user_feature_select(int feature_num) {
    if (feature_num < 0 || feature_num >= feature_count) return;
    const FeaturePage& page = feature_pages[static_cast<std::size_t>(feature_num)];
    feature_text_holder->set_text(feature_text()[feature_num]);
    show_picture(*feature_img1, page.first_picture);
    if (!page.second_picture.empty()) {
        show_picture(*feature_img2, page.second_picture);
    } else {
        feature_img2->sprite = nullptr;
        feature_img2->color = engine::Color::white().with_alpha(0);
    }
    change_button_color(feature_num);
}

void app_guide_room::change_button_color(int button_num) {
    // Every button returns to idle first, so a number outside the list leaves none highlighted.
    for (const auto& button : feature_button) button->colors.normal = idle_button;
    if (button_num >= 0 && button_num < static_cast<int>(feature_button.size()))
        feature_button[static_cast<std::size_t>(button_num)]->colors.normal = chosen_button;
}

}  // namespace guide
