#include "app/branding/company_script.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "app/identity/course_codes.h"
#include "platform/config.h"
#include "platform/settings.h"

namespace branding {
namespace {

using ObjectField = engine::Ref<engine::Object> company_script::*;
using TextField = engine::Ref<engine::Text> company_script::*;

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
    std::string_view client;   // its key in the configuration's client domains
    Edition edition;
};

const std::vector<DomainRule>& domain_rules() {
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
    return organisation_code.size() < 5 ? std::string_view{} : organisation_code.substr(2, 3);
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The address's domain part, after its "@", is the domain itself or a subdomain of it. An
// address with nothing before its "@" belongs to no one.
bool in_domain(std::string_view email, std::string_view domain) {
    const auto at = email.rfind('@');
    if (at == std::string_view::npos || at == 0 || domain.empty()) return false;
    const std::string host = lower(email.substr(at + 1));
    const std::string wanted = lower(domain);
    if (host == wanted) return true;
    return host.size() > wanted.size() && host.ends_with(wanted) && host[host.size() - wanted.size() - 1] == '.';
}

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
    if (scenes().active_name() != "main_room_1") return;
    for (const std::string& code : identity::stored_course_codes(settings())) {
        const std::string_view content = content_code(code);
        for (const CodeRule& rule : code_rules())
            if (!content.empty() && rule.content_code == content) apply(*this, rule.edition);
    }
}

void company_script::apply_domain_rules() {
    const std::string email = settings().get_string("user_email");
    const auto& domains = config().client_domains;
    for (const DomainRule& rule : domain_rules()) {
        const auto it = domains.find(std::string(rule.client));
        if (it == domains.end()) continue;
        if (std::any_of(it->second.begin(), it->second.end(), [&](const std::string& d) { return in_domain(email, d); }))
            apply(*this, rule.edition);
    }
}

}  // namespace branding
