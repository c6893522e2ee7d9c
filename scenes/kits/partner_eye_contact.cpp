/*
 * Scores the user's eye contact with one conversation partner at a time. The lesson's listen_to
 * callback makes a partner current, equipping it if needed, and the gaze box's enter and exit
 * callbacks go to whichever partner is current at that moment. The three callbacks share one
 * Partners object through a shared_ptr, so it lives as long as they do.
 */
#include "scenes/kits/partner_eye_contact.h"

#include <memory>

#include "platform/ui.h"
#include "speech/eye_contact.h"
#include "speech/eye_contact_with_cam.h"

namespace kits {
namespace {

constexpr const char* eyes[] = {"Bip01/Bip01 Head/eye_left", "Bip01/Bip01 Head/eye_right"};

class Partners {
public:
    Partners(engine::Object& plane, engine::Text& score, engine::Text& advice)
        : plane_(plane), score_(score), advice_(advice) {}

    // The previous partner is disabled before the early return, so a null partner or group ends
    // the scoring and leaves nobody current. A partner heard before keeps its existing component:
    // equip runs only for a person without one, and so the eyes are not given a second component
    // each.
    void listen_to(const engine::Ref<engine::Object>& group, const engine::Ref<engine::LipSyncPlayer>& partner) {
        if (auto* previous = current_.get()) previous->set_enabled(false);
        current_ = nullptr;
        engine::Object* person = partner ? &partner->object() : nullptr;
        if (!person || !group) return;
        auto* contact = person->get<speech::eye_contact>();
        if (!contact) contact = &equip(*person, *group);
        contact->set_enabled(true);
        current_ = contact;
    }
    // Does nothing between conversations, when no partner is current.
    void enter() {
        if (auto* c = current_.get()) c->eye_contact_box();
    }
    void leave() {
        if (auto* c = current_.get()) c->eye_contact_box_NOT();
    }

private:
    speech::eye_contact& equip(engine::Object& person, engine::Object& group) {
        auto& contact = person.add<speech::eye_contact>();
        contact.woman_eye_contact = &group;
        contact.eye_contact_plane = plane_;
        contact.Text_eye_stats_score = score_;
        contact.Text_eye_stats = advice_;
        // An eye whose path is not found under the person is skipped.
        for (const char* path : eyes)
            if (engine::Object* eye = person.child(path)) eye->add<speech::eye_contact_with_cam>().eye_ball = eye;
        return contact;
    }

    engine::Ref<engine::Object> plane_;
    engine::Ref<engine::Text> score_, advice_;
    engine::Ref<speech::eye_contact> current_;
};

}  // namespace

void partner_eye_contact(engine::SceneBuilder& s, business::networking_lesson& lesson, engine::Object& cube,
                         engine::Object& plane) {
    auto& score = s.object("Text_eye_stats_score", &plane).add<engine::Text>();
    auto& advice = s.object("Text_eye_stats", &plane).add<engine::Text>();
    auto partners = std::make_shared<Partners>(plane, score, advice);
    lesson.listen_to = [partners](const auto& group, const auto& partner) { partners->listen_to(group, partner); };
    auto& box = s.object("eye_contact_box", &cube).add<engine::GazeTarget>();
    box.on_enter.push_back([partners] { partners->enter(); });
    box.on_exit.push_back([partners] { partners->leave(); });
}

}  // namespace kits
