// The main room "main_room_1": where the user stands between rooms and opens every one of them.
#include "app/navigation/scene_tables.h"
#include "platform/ui.h"
#include "scenes/families.h"
#include "scenes/kits/branding.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/course_menu.h"
#include "scenes/kits/device_setup.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/identity_panel.h"
#include "scenes/kits/resource_downloads.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/survey_panels.h"

namespace scenes {
namespace {

// The main menu canvas with a button per opener, each named after its operation.
engine::Object& opener_menu(engine::SceneBuilder& s) {
    // The canvas exists before the loop because every opener button is made its child.
    engine::Object& menu = s.object("main_canvas");
    menu.add<engine::CurvedCanvas>();
    // One load_rooms serves all the buttons. The loop passes it on together with the row's
    // operation, so a new row in navigation::openers gets its button with no change here.
    navigation::load_rooms& rooms = kits::scene_openers(s);
    for (const navigation::Opener& row : navigation::openers) kits::opener_button(s, rooms, row.operation, &menu);
    return menu;
}

}  // namespace

// The order follows what each kit hands to the next: the rig, the hub and the device objects come
// first, then the menu, then the courses that need the menu, then the loader that needs both. The
// identity panel and the branding come after these because they take references to objects made by
// the earlier calls.
void main_room(engine::SceneBuilder& s, const SceneKits& own) {
    engine::Object& rig = kits::camera_rig(s);
    engine::Object& hub = kits::event_hub(s);
    const kits::DeviceObjects device = kits::device_setup(s);
    engine::Object& menu = opener_menu(s);
    kits::resource_downloads(s);
    kits::survey_panels(s, menu, s.object("Canvas_code_button"));
    // Must run before the catalogue, which is given the canvas_main that this component refers to;
    // the reference is dereferenced at once, so it has to be set when course_menu returns.
    course::CourseMain& courses = kits::course_menu(s, menu);
    kits::course_catalogue(s, menu, *courses.canvas_main);
    const kits::MainRoomLoader loader = kits::main_room_bundle_loader(s, menu, courses);
    // Hangs under the device's oculus_go_obj and takes the loader's download trigger, so both
    // device_setup and the bundle loader have to be placed by now.
    auto& identity = kits::identity_panel(s, {.parent = device.oculus_go_obj,
                                              .main_canvas = menu,
                                              .camera_rig = rig,
                                              .download_trigger = loader.download_trigger,
                                              .event_hub = hub});
    // Takes the logout button from the identity panel, which is why it cannot move above that
    // call.
    kits::branding(s, {hub, menu, courses, loader.loader, *identity.logout_button1});
    place(s, own);
}

}  // namespace scenes
