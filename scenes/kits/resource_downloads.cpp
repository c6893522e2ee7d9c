/*
 * Places one object for each kind of download and one for the e-mail attachment import, each
 * carrying its own component. The signs are created inactive as children of their download's
 * object and wired into the component's fields. The four groups share no state, so their order
 * does not matter here.
 */
#include "scenes/kits/resource_downloads.h"

#include "app/resources/download_notes.h"
#include "app/resources/download_questions.h"
#include "app/resources/download_slides.h"
#include "app/resources/email_attachment_android.h"

namespace kits {
namespace {

// Hidden until its download shows it.
engine::Object& sign(engine::SceneBuilder& s, const char* name, engine::Object& parent) {
    engine::Object& o = s.object(name, &parent);
    // The sign is switched off before it is returned, so the component is wired to an object that
    // is already inactive.
    o.set_active(false);
    return o;
}

}  // namespace

void resource_downloads(engine::SceneBuilder& s) {
    engine::Object& notes = s.object("download_notes");
    auto& n = notes.add<resources::download_notes>();
    s.wire(n, n.success_notes_download, "success_notes_download", sign(s, "success_notes_download", notes));

    engine::Object& questions = s.object("download_questions");
    auto& q = questions.add<resources::download_questions>();
    s.wire(q, q.download_in_progress, "download_in_progress", sign(s, "download_in_progress", questions));
    s.wire(q, q.success_questions_download, "success_questions_download",
           sign(s, "success_questions_download", questions));

    engine::Object& slides = s.object("download_slides");
    auto& d = slides.add<resources::download_slides>();
    s.wire(d, d.success_slides_download, "success_slides_download", sign(s, "success_slides_download", slides));

    s.object("email_attachment_android").add<resources::email_attachment_android>();
}

}  // namespace kits
