// The client edition of the main room: for a user whose organisation codes or e-mail domain
// belong to a client, the client's logo, canvas, title, organisation text or extra logout
// button replace the product's. It only ever shows client objects and hides the product's, so
// applying it again changes nothing.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace branding {

class company_script : public engine::Component {
public:
    // Set in the scene. The client objects start hidden.
    engine::Ref<engine::Object> rostrava_logo;
    engine::Ref<engine::Object> hv_logo, olw_logo, olwen_logo, dfq_logo, norvale_logo, quenby_logo, tarrow_logo,
        quintera_logo;
    engine::Ref<engine::Object> canvas_halvorn, canvas_jox, canvas_brevant, canvas_quenby, canvas_quintera;
    engine::Ref<engine::Object> canvas_main_panel;
    engine::Ref<engine::Object> logout_button1;
    engine::Ref<engine::Text> app_title, company_name;

    void begin() override { apply_company_edition(); }

    void apply_company_edition();

private:
    void apply_code_rules();
    void apply_domain_rules();
};

}  // namespace branding
