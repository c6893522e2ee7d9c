/*
 * Holds the behaviour of the interface components: text layout, clicks, edited values, and how a
 * component takes over another's state. Listener lists are copied before they are called and each
 * call goes through the runtime's guard. The copy_state_from methods cast without a check, so the
 * other component must be of the same type; those of the interactive controls carry over values
 * and looks but leave the listeners behind.
 */
#include "platform/ui.h"

#include "platform/vr_input.h"

#include <algorithm>

namespace engine {

// ---- Text ----

void Text::set_text(std::string t) {
    text_ = std::move(t);
    // Several changes before the layout runs share one request, which measures whatever text is
    // there by then.
    if (layout_queued_) return;
    layout_queued_ = true;
    // The request may outlive this component, so it holds a Ref and does nothing when that no
    // longer resolves.
    Ref<Text> self(*this);
    runtime().request_layout([self] {
        if (Text* t = self.get()) t->layout();
    });
}

void Text::layout() {
    // Lowered first, so a later set_text can queue a new layout.
    layout_queued_ = false;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text_.find('\n', start);
        const std::size_t len = (nl == std::string::npos ? text_.size() : nl) - start;
        const int per = chars_per_line > 0 ? chars_per_line : 0;
        // Rounds up to whole lines: 25 bytes at 10 per line give (25 + 9) / 10 = 3. An empty line
        // still takes one, and without a positive chars_per_line each line counts once. Length is
        // in bytes, so a multi-byte character counts more than once.
        lines += per > 0 && len > 0 ? static_cast<int>((len + per - 1) / per) : 1;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    laid_out_height_ = text_.empty() ? 0 : static_cast<float>(lines) * line_height;
}

void Text::copy_state_from(const Component& other) {
    const auto& o = static_cast<const Text&>(other);
    color = o.color;
    font_size = o.font_size;
    line_height = o.line_height;
    chars_per_line = o.chars_per_line;
    // Goes through set_text so that the height is laid out anew rather than copied.
    set_text(o.text_);
}

// ---- Button ----

bool Button::accepts_clicks() const {
    if (!active_and_enabled() || !interactable) return false;
    // An image on the same object that is no raycast target blocks clicks; having no image does
    // not.
    if (const Image* img = object().get<Image>(); img && !img->raycast_target) return false;
    for (const Object* o = &object(); o; o = o->parent())
        if (const Canvas* c = o->get<Canvas>()) return c->pointer_receiver;
    return true;
}

// Returns whether the click was accepted, which is also true when nothing is bound.
bool Button::click() {
    if (!accepts_clicks()) return false;
    const auto bindings = on_click;  // a binding may change the list
    for (const auto& fn : bindings) runtime().guard(fn);
    return true;
}

void Button::copy_state_from(const Component& other) {
    const auto& o = static_cast<const Button&>(other);
    interactable = o.interactable;
    colors = o.colors;
}

void Image::copy_state_from(const Component& other) {
    const auto& o = static_cast<const Image&>(other);
    sprite = o.sprite;
    color = o.color;
    raycast_target = o.raycast_target;
}

// ---- InputField ----

void InputField::set_text(std::string t) { text_ = std::move(t); }

void InputField::submit(std::string t) {
    text_ = std::move(t);
    const auto listeners = on_end_edit;
    // text_ is read anew for each listener, so one that changes the field alters what the later
    // ones receive.
    for (const auto& fn : listeners) runtime().guard([&] { fn(text_); });
}

// Adds to the text without telling the on_end_edit listeners; submit does that.
void InputField::append(std::string_view t) { text_ += t; }

void InputField::copy_state_from(const Component& other) {
    const auto& o = static_cast<const InputField&>(other);
    interactable = o.interactable;
    text_ = o.text_;
}

// ---- Toggle ----

void Toggle::set_is_on(bool on) {
    // Setting the present value again calls no listener, which also stops a listener that sets the
    // same value from looping.
    if (on == on_) return;
    on_ = on;
    const auto listeners = on_value_changed;
    for (const auto& fn : listeners) runtime().guard([&] { fn(on_); });
}

void Toggle::copy_state_from(const Component& other) {
    const auto& o = static_cast<const Toggle&>(other);
    interactable = o.interactable;
    // Assigned directly, so copying the state does not fire on_value_changed.
    on_ = o.on_;
}

void CurvedCanvas::wake() {
    const std::string name = object().name() + collider_suffix;
    // Creates the child only when none has that name, so an existing one is reused.
    if (!object().child(name)) runtime().create(name, &object());
}

void Canvas::copy_state_from(const Component& other) {
    pointer_receiver = static_cast<const Canvas&>(other).pointer_receiver;
}

// ---- Renderers ----

Renderer::Renderer() : material(std::make_shared<Material>()) {}

void Renderer::copy_state_from(const Component& other) {
    const auto& o = static_cast<const Renderer&>(other);
    set_enabled(o.enabled());
    // The copy gets its own material; sharing the pointer would make a colour change on one show
    // on both.
    material = o.material ? std::make_shared<Material>(*o.material) : nullptr;
}

void LineRenderer::copy_state_from(const Component& other) {
    const auto& o = static_cast<const LineRenderer&>(other);
    material = o.material ? std::make_shared<Material>(*o.material) : nullptr;
    start_width = o.start_width;
    end_width = o.end_width;
    positions = o.positions;
}

void Camera::set_layer_visible(int layer, bool visible) {
    // The layer must be from 0 to 31, since shifting a 32-bit value further is undefined.
    const std::uint32_t bit = 1u << layer;
    culling_mask = visible ? (culling_mask | bit) : (culling_mask & ~bit);
}

// The rig's eye camera wins only if it is flagged main; otherwise the plain camera object is used
// whatever its flag, and null means neither was found.
Camera* main_camera(Runtime& rt) {
    Object* rig_eye = rt.find(rig_names::centre_eye_camera);
    if (rig_eye)
        if (auto* c = rig_eye->get<Camera>(); c && c->main) return c;
    Object* plain = rt.find(rig_names::main_camera);
    return plain ? plain->get<Camera>() : nullptr;
}

// ---- Virtual keyboard ----

void VirtualKeyboard::type(std::string_view text) {
    // Typing with no live target is ignored.
    if (InputField* f = target.get()) f->append(text);
}

// Only calls the listeners; the target field is not submitted here.
void VirtualKeyboard::confirm() {
    const auto listeners = on_confirm;
    for (const auto& fn : listeners) runtime().guard(fn);
}

}  // namespace engine
