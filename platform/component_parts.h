// Application components as bundle parts: a part type whose keys each set one field of the
// component, checked when a bundle is parsed and applied when an object is built.
//
//   bundles::register_part(bundles::component_part<point_at_cam>(
//       "point_at_cam", {bundles::child("head", &point_at_cam::head), bundles::vec3("up_or_down", &point_at_cam::up_or_down)}));
//
// References name a child path of the part's object ("Bip01/Bip01 Head"), resolved once the
// object's tree is built (child_references.h).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/asset_bundles.h"
#include "platform/child_references.h"
#include "platform/math.h"

namespace bundles {

// Turns a list of key-to-member bindings into a bundle part type for one component. A Field joins
// a JSON key to a check and a setter, and the helpers below build Fields from member pointers,
// mostly with a predicate from fits. component_part wraps them into a factory: its check walks the
// JSON's keys, its build adds the component and runs the setters. The setters convert values
// without testing them, so check has to pass before build. Child references are only queued here
// and get their targets when the object wakes.
template <class C>
struct Field {
    using Apply = std::function<void(C&, engine::Object&, const nlohmann::json&)>;
    Field(const char* k, bool (*f)(const nlohmann::json&), Apply a) : key(k), fits(f), apply(std::move(a)) {}
    // A field of a base class serves the classes derived from it.
    template <class Base>
        requires(std::is_base_of_v<Base, C> && !std::is_same_v<Base, C>)
    Field(Field<Base> f) : key(f.key), fits(f.fits), apply([a = std::move(f.apply)](C& c, engine::Object& o, const nlohmann::json& v) { a(c, o, v); }) {}

    // Held as a bare pointer, so the text must outlive the Field, as a string literal does.
    const char* key;
    // A plain function pointer: a lambda fits here only if it captures nothing. The setter may
    // capture, and holds the member pointer.
    bool (*fits)(const nlohmann::json&);
    Apply apply;
};

namespace fits {
inline constexpr double bound = 1e6;
// The limit counts bytes, not characters. An empty string passes, and as a child path it means the
// object itself.
inline bool name(const nlohmann::json& v) {
    return v.is_string() && v.get_ref<const std::string&>().size() <= 160;
}
inline bool number(const nlohmann::json& v) {
    // The type test comes first because get<double>() throws on a value that is no number. The
    // bound itself is allowed, on both sides.
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= bound;
}
// Goes by how the number is written: 3 passes, 3.0 is a floating-point value and is refused,
// though number takes both.
inline bool whole(const nlohmann::json& v) { return v.is_number_integer() && std::abs(v.get<long long>()) <= 1000000; }
inline bool names(const nlohmann::json& v) {
    return v.is_array() && v.size() <= 64 && std::all_of(v.begin(), v.end(), [](const auto& x) { return name(x); });
}
inline bool numbers(const nlohmann::json& v, std::size_t n) {
    return v.is_array() && v.size() == n && std::all_of(v.begin(), v.end(), [](const auto& x) { return number(x); });
}
inline bool vec3(const nlohmann::json& v) { return numbers(v, 3); }
inline bool ranges(const nlohmann::json& v) {
    return v.is_array() && v.size() <= 64 && std::all_of(v.begin(), v.end(), [](const auto& x) { return numbers(x, 2); });
}
}  // namespace fits

template <class C>
Field<C> text(const char* key, std::string C::*m) {
    return {key, fits::name, [m](C& c, engine::Object&, const nlohmann::json& v) { c.*m = v.get<std::string>(); }};
}
template <class C>
Field<C> texts(const char* key, std::vector<std::string> C::*m) {
    return {key, fits::names,
            [m](C& c, engine::Object&, const nlohmann::json& v) { c.*m = v.get<std::vector<std::string>>(); }};
}
template <class C>
Field<C> number(const char* key, float C::*m) {
    return {key, fits::number, [m](C& c, engine::Object&, const nlohmann::json& v) { c.*m = v.get<float>(); }};
}
template <class C>
Field<C> whole(const char* key, int C::*m) {
    return {key, fits::whole, [m](C& c, engine::Object&, const nlohmann::json& v) { c.*m = v.get<int>(); }};
}
template <class C>
Field<C> vec3(const char* key, engine::Vec3 C::*m) {
    return {key, fits::vec3, [m](C& c, engine::Object&, const nlohmann::json& v) {
                c.*m = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
            }};
}
// Lists of [minimum, maximum] pairs, into any struct of two floats.
template <class C, class Range>
Field<C> ranges(const char* key, std::vector<Range> C::*m) {
    return {key, fits::ranges, [m](C& c, engine::Object&, const nlohmann::json& v) {
                (c.*m).clear();
                // Fills the struct in member order, so the minimum has to be its first member:
                // [[1, 2], [3, 5]] gives {1, 2} and {3, 5}, replacing any earlier entries.
                for (const auto& r : v) (c.*m).push_back(Range{r[0].get<float>(), r[1].get<float>()});
            }};
}
template <class C, class T>
Field<C> child(const char* key, engine::Ref<T> C::*m) {
    // The queued lookup keeps a reference to this member, so the component must stay at its
    // address until the object wakes.
    return {key, fits::name,
            [m](C& c, engine::Object& o, const nlohmann::json& v) { refer_to_child(o, c.*m, v.get<std::string>()); }};
}
// An array of references, one child path per element.
template <class C, class T, std::size_t N>
Field<C> children(const char* key, std::array<engine::Ref<T>, N> C::*m) {
    // At most N paths, which keeps the index below inside the array. N is a compile-time constant,
    // so the lambda needs no capture.
    return {key, [](const nlohmann::json& v) { return fits::names(v) && v.size() <= N; },
            [m](C& c, engine::Object& o, const nlohmann::json& v) {
                // A shorter list leaves the rest alone: with N = 4 and two paths, elements 2 and 3
                // keep their values.
                for (std::size_t i = 0; i < v.size(); ++i) refer_to_child(o, (c.*m)[i], v[i].get<std::string>());
            }};
}

template <class C>
PartFactory component_part(std::string type, std::vector<Field<C>> fields) {
    // Both lambdas copy the fields, because the factory is used after this call has returned. An
    // empty result accepts the part; otherwise the first problem found is reported.
    auto check = [fields](const nlohmann::json& p) -> std::string {
        for (auto it = p.begin(); it != p.end(); ++it) {
            // Names the part type and belongs to no field, so it must not count as unknown.
            if (it.key() == "type") continue;
            auto f = std::find_if(fields.begin(), fields.end(), [&](const Field<C>& x) { return it.key() == x.key; });
            if (f == fields.end()) return "unknown key \"" + it.key() + "\"";
            if (!f->fits(*it)) return "bad value for \"" + it.key() + "\"";
        }
        return {};
    };
    auto build = [fields](engine::Object& o, const nlohmann::json& p, const Bundle*) {
        C& c = o.add<C>();
        // Setters run in the order of the field list, not of the JSON. A key left out is no error
        // and keeps the component's own default.
        for (const Field<C>& f : fields)
            if (auto it = p.find(f.key); it != p.end()) f.apply(c, o, *it);
    };
    return {std::move(type), std::move(check), std::move(build)};
}

}  // namespace bundles
