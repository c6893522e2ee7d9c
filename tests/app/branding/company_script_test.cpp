/*
 * Checks which logos, canvases and titles a client edition shows for a stored identity, made of
 * course codes and an email address. Room builds a scene with the branding objects, stores the
 * identity and lets the script run once; the tests then compare the full set of visible objects
 * with the expected one. Comparing whole sets also catches an object that should have been hidden.
 * The script is then applied again, with the same identity or a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/branding/company_script.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "drive/driver.h"

namespace {

using branding::company_script;

// Empty scenes under the two names the edition tells apart.
const engine::SceneRegistry& rooms() {
    // Static because Room hands out a pointer to it, so the registry has to outlive each driver
    // that uses it.
    static const engine::SceneRegistry reg = [] {
        engine::SceneRegistry r;
        r.add("main_room_1", [](engine::SceneBuilder&) {});
        r.add("stats_room", [](engine::SceneBuilder&) {});
        return r;
    }();
    return reg;
}

std::shared_ptr<const engine::Config> client_config() {
    auto c = std::make_shared<engine::Config>();
    // Maps a client key to its email domains. One client has two, so that the tests can show that
    // the second entry counts as well as the first.
    c->client_domains = {
        {"norvale", {"norvale.example"}},
        {"quenby", {"quenby.example"}},
        {"tarrow", {"tarrow.example"}},
        {"halvorn", {"halvorn.example", "halvorn-group.example"}},
        {"olw", {"olw.example"}},
        {"quintera", {"quintera.example"}},
    };
    return c;
}

using ObjectField = engine::Ref<engine::Object> company_script::*;
// Ties an object's scene name to the script field that refers to it, so one table serves both for
// building the room and for reading back what is visible. An object left out of the table would be
// neither created nor checked.
struct Named {
    const char* name;
    ObjectField field;
    // The state before the script runs. Only the product's own logo and main panel start visible,
    // so the script has to show client objects and hide these two.
    bool starts_shown;
};
const Named objects[] = {
    {"rostrava_logo", &company_script::rostrava_logo, true},
    {"canvas_main_panel", &company_script::canvas_main_panel, true},
    {"hv_logo", &company_script::hv_logo, false},
    {"olw_logo", &company_script::olw_logo, false},
    {"olwen_logo", &company_script::olwen_logo, false},
    {"dfq_logo", &company_script::dfq_logo, false},
    {"norvale_logo", &company_script::norvale_logo, false},
    {"quenby_logo", &company_script::quenby_logo, false},
    {"tarrow_logo", &company_script::tarrow_logo, false},
    {"quintera_logo", &company_script::quintera_logo, false},
    {"canvas_halvorn", &company_script::canvas_halvorn, false},
    {"canvas_jox", &company_script::canvas_jox, false},
    {"canvas_brevant", &company_script::canvas_brevant, false},
    {"canvas_quenby", &company_script::canvas_quenby, false},
    {"canvas_quintera", &company_script::canvas_quintera, false},
    {"logout_button1", &company_script::logout_button1, false},
};

// A main room's branding objects as the scene places them, with a stored identity.
struct Room {
    drive::Driver d;
    company_script* script = nullptr;

    // The order matters: the scene is loaded first, then the identity is stored, and only then is
    // the script added, so that it finds the identity when it runs.
    Room(const std::string& scene, const std::vector<std::string>& codes, const std::string& email)
        : d(host::Options{.registry = &rooms(), .config = client_config()}) {
        d.load(scene);
        auto stored = codes;
        // Pads the codes to the seven slots of the setting, so a case lists only the ones it
        // needs: {"77olw"} becomes that code and six empty strings.
        stored.resize(7);
        d.settings().set_string_array("business_code_string", stored);
        // An empty email leaves the setting absent, which is not the same as storing an empty
        // string.
        if (!email.empty()) d.settings().set_string("user_email", email);
        script = &d.load_fixture<company_script>("EventHub", [&](company_script& c) {
            for (const Named& n : objects) {
                engine::Object& o = d.rt().create(n.name);
                o.set_active(n.starts_shown);
                // The member pointer from the table picks the script field that receives this
                // object.
                c.*n.field = o;
            }
            c.app_title = d.rt().create("app_title").add<engine::Text>();
            c.app_title->set_text("Rostrava");
            c.company_name = d.rt().create("company_name").add<engine::Text>();
        });
        // Gives the script a frame to run in before a test looks at the result.
        d.run_frames(1);
    }

    // Looks objects up by scene name, not through the script's fields, so the result does not
    // depend on what the script did to its references.
    std::set<std::string> shown() const {
        std::set<std::string> out;
        for (const Named& n : objects)
            if (d.shown(n.name)) out.insert(n.name);
        return out;
    }
};

struct Case {
    const char* what;
    std::vector<std::string> codes;
    std::string email;
    std::set<std::string> shown;
    // The defaults stand for texts the script leaves alone. They come last so that most rows can
    // omit them; a row that names a scene has to spell out the title and company too.
    std::string title = "Rostrava";
    std::string company = "";
    std::string scene = "main_room_1";
};

// The same two objects that start visible, so a case expecting this set says that the identity
// changes nothing on display.
const std::set<std::string> product = {"rostrava_logo", "canvas_main_panel"};

TEST(ClientEdition, CodesAndDomainsShowTheirClientObjects) {
    // The content code is cut by position: "x1hvn" gives "hvn" and matches, "hvnab" gives "nab"
    // and does not. Domains ignore case and accept subdomains, but need something before the at
    // sign and a match on a whole domain label. Code and domain effects combine: with "abbrv01"
    // and a matching email, the domain brings its logo and logout button while the code swaps the
    // main panel for its canvas.
    const Case cases[] = {
        {"no identity", {}, "", product},
        {"a product course code", {"xxpub01"}, "a@rostrava.example", product},
        {"dfr", {"ABdfr01"}, "", {"canvas_jox", "dfq_logo"}, "Virtual Reality Training"},
        {"jox", {"ABjox01"}, "", {"rostrava_logo", "canvas_jox"}},
        {"hvn and brv add up", {"x1hvn", "x2brv99"}, "", {"rostrava_logo", "canvas_halvorn", "canvas_brevant"}},
        {"olw", {"77olw"}, "", {"olw_logo", "olwen_logo", "canvas_main_panel"}, "Virtual Reality Training"},
        {"wyb", {"00wyb00"}, "", product, "Rostrava", "WYB Interview"},
        {"the content code is characters 3 to 5", {"hvnab"}, "", product},
        {"a code shorter than five characters", {"xhvn"}, "", product},
        {"content codes are compared exactly", {"abHVN12"}, "", product},
        {"a code in a later slot", {"xxpub01", "", "yyhvn02"}, "", {"rostrava_logo", "canvas_halvorn"}},
        {"norvale", {}, "a@norvale.example", {"norvale_logo", "canvas_main_panel"}},
        {"quenby", {}, "someone@quenby.example", {"quenby_logo", "canvas_quenby"}},
        {"a subdomain of quenby", {}, "someone@staff.quenby.example", {"quenby_logo", "canvas_quenby"}},
        {"the domain in capitals", {}, "Someone@QUENBY.Example", {"quenby_logo", "canvas_quenby"}},
        {"a longer domain ending like quenby's", {}, "someone@notquenby.example", product},
        {"quenby's domain in the local part", {}, "quenby.example@rostrava.example", product},
        {"the domain alone", {}, "quenby.example", product},
        {"nothing before the at sign", {}, "@quenby.example", product},
        {"tarrow", {}, "t@tarrow.example", {"tarrow_logo", "logout_button1", "canvas_main_panel"}},
        {"halvorn's first domain", {}, "h@halvorn.example", {"hv_logo", "canvas_halvorn"}},
        {"halvorn's second domain", {}, "h@halvorn-group.example", {"hv_logo", "canvas_halvorn"}},
        {"olw by domain", {}, "o@olw.example", {"olw_logo", "canvas_main_panel"}},
        {"quintera", {}, "q@quintera.example", {"quintera_logo", "logout_button1", "canvas_quintera"}},
        {"a code and a domain add up", {"abbrv01"}, "t@tarrow.example",
         {"tarrow_logo", "logout_button1", "canvas_brevant"}},
        {"outside the main room only domains act", {"abhvn01"}, "someone@quenby.example",
         {"quenby_logo", "canvas_quenby"}, "Rostrava", "", "stats_room"},
        {"outside the main room codes do nothing", {"ABdfr01", "00wyb00"}, "", product, "Rostrava", "", "stats_room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room room(c.scene, c.codes, c.email);
        EXPECT_EQ(room.shown(), c.shown);
        EXPECT_EQ(room.d.text("app_title"), c.title);
        EXPECT_EQ(room.d.text("company_name"), c.company);

        // A second run with the same identity must change nothing, which would fail if the script
        // toggled objects or appended to the title.
        room.script->apply_company_edition();
        EXPECT_EQ(room.shown(), c.shown) << "applied twice";
        EXPECT_EQ(room.d.text("app_title"), c.title) << "applied twice";
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(ClientEdition, ANewIdentityAddsItsEditionWhenAppliedAgain) {
    // Starts with no identity, so the first run leaves the product's own objects visible and the
    // second run has to replace them.
    Room room("main_room_1", {}, "");
    room.d.settings().set_string("user_email", "q@quintera.example");
    // Written straight to the settings, without the padding in Room, so all seven slots are given
    // here.
    room.d.settings().set_string_array("business_code_string", {"abhvn01", "", "", "", "", "", ""});
    room.script->apply_company_edition();
    // Two canvases are expected, one from the domain and one from the code, while both product
    // objects are gone.
    EXPECT_EQ(room.shown(), (std::set<std::string>{"quintera_logo", "logout_button1", "canvas_quintera", "canvas_halvorn"}));
}

}  // namespace
