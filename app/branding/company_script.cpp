/*
 * Turns the room's user interface into a client's edition from two tables, one matched by the
 * stored course codes and one by the domain of the stored e-mail address. A row names the
 * component's fields to show, to hide and to give a text, and apply carries the row out on one
 * component. The code rules run first and the domain rules after them. Neither search stops at the
 * first match, so the effects of several rows can add up.
 */
#include "app/branding/company_script.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/branding/client_domains.h"
#include "app/identity/course_codes.h"
#include "platform/settings.h"

namespace branding {
namespace {

using ObjectField = engine::Ref<engine::Object> company_script::*;
using TextField = engine::Ref<engine::Text> company_script::*;

// The field is a pointer to member, as in the show and hide lists, so a table built once needs no
// component until apply binds it to one.
struct TextChange {
    TextField field;
    const char* text;
};

struct Edition {
    std::vector<ObjectField> show;
    std::vector<ObjectField> hide;
    std::vector<TextChange> texts;
};

using C = company_script;
constexpr const char* training_title = "Virtual Reality Training";

struct CodeRule {
    std::string_view content_code;
    Edition edition;
};

const std::vector<CodeRule>& code_rules() {
    static const std::vector<CodeRule> rules = {
        {"hvn", {{&C::canvas_halvorn}, {&C::canvas_main_panel}, {}}},
        {"jox", {{&C::canvas_jox}, {&C::canvas_main_panel}, {}}},
        {"dfr", {{&C::canvas_jox}, {&C::canvas_main_panel}, {}}},
        {"olw", {{&C::olw_logo, &C::olwen_logo}, {&C::rostrava_logo}, {{&C::app_title, training_title}}}},
        {"brv", {{&C::canvas_brevant}, {&C::canvas_main_panel}, {}}},
        {"wyb", {{}, {}, {{&C::company_name, "WYB Interview"}}}},
        {"dfr", {{&C::dfq_logo}, {&C::rostrava_logo}, {{&C::app_title, training_title}}}},
    };
    return rules;
}

struct DomainRule {
    std::string_view client;
    Edition edition;
};

const std::vector<DomainRule>& domain_rules() {
    // The client names are keys into the configuration's client_domains. A row whose client has no
    // entry there never applies.
    static const std::vector<DomainRule> rules = {
        {"norvale", {{&C::norvale_logo}, {&C::rostrava_logo}, {}}},
        {"quenby", {{&C::quenby_logo, &C::canvas_quenby}, {&C::rostrava_logo, &C::canvas_main_panel}, {}}},
        {"tarrow", {{&C::tarrow_logo, &C::logout_button1}, {&C::rostrava_logo}, {}}},
        {"halvorn", {{&C::hv_logo, &C::canvas_halvorn}, {&C::rostrava_logo, &C::canvas_main_panel}, {}}},
        {"olw", {{&C::olw_logo}, {&C::rostrava_logo}, {}}},
        {"quintera",
         {{&C::quintera_logo, &C::logout_button1, &C::canvas_quintera}, {&C::rostrava_logo, &C::canvas_main_panel}, {}}},
    };
    return rules;
}

// Characters 3 to 5 of an organisation code; empty for a code shorter than five characters.
std::string_view content_code(std::string_view organisation_code) {
    // "ABhvn7" gives "hvn". The result is a view into the caller's string, which has to outlive
    // it.
    return organisation_code.size() < 5 ? std::string_view{} : organisation_code.substr(2, 3);
}

// The fields are used without a test, so the scene has to set each one that a matching row names.
void apply(company_script& c, const Edition& e) {
    for (ObjectField f : e.show) (c.*f)->set_active(true);
    for (ObjectField f : e.hide) (c.*f)->set_active(false);
    for (const TextChange& t : e.texts) (c.*t.field)->set_text(t.text);
}

}  // namespace

void company_script::apply_company_edition() {
    apply_code_rules();
    apply_domain_rules();
}

void company_script::apply_code_rules() {
    // Only the code rules are held to this scene; the domain rules run wherever the component
    // begins.
    if (scenes().active_name() != "main_room_1") return;
    for (const std::string& code : identity::stored_course_codes(settings())) {
        // Empty for a code that is too short, and the loop below then applies no row for it.
        const std::string_view content = content_code(code);
        for (const CodeRule& rule : code_rules())
            if (!content.empty() && rule.content_code == content) apply(*this, rule.edition);
    }
}

void company_script::apply_domain_rules() {
    const std::string email = settings().get_string("user_email");
    for (const DomainRule& rule : domain_rules())
        if (in_client_domain(config(), rule.client, email)) apply(*this, rule.edition);
}

}  // namespace branding
