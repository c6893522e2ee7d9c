/*
 * Answers personality profile requests from tables of scores after a set number of frames. A
 * connection turns each profile call into a recorded request, send queues its callback with a due
 * frame, and pump runs the callbacks that have come due. The body is built only at delivery, so
 * the tables and the failure text as they stand at that moment decide the answer, not those at the
 * time of the request.
 */
#include "platform/sim/personality.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/runtime/runtime.h"

namespace engine::sim {
namespace {

// Reads the flag through the service on each call, so a change shows in authenticators already
// handed out. The service must outlive it.
class Authenticator : public PersonalityAuthenticator {
public:
    Authenticator(const SimPersonality& service, std::string key) : service_(service), key_(std::move(key)) {}
    bool can_authenticate() const override { return service_.authenticates; }
    const std::string& key() const { return key_; }

private:
    const SimPersonality& service_;
    std::string key_;
};

// Holds the key, version and address fixed at connect and copies them into each request. It refers
// to the service without owning it.
class Connection : public PersonalityConnection {
public:
    Connection(SimPersonality& service, std::string key, std::string version, std::string url)
        : service_(service), key_(std::move(key)), version_(std::move(version)), url_(std::move(url)) {}

    void profile(const PersonalityContent& content, PersonalityCallback on_answer) override {
        service_.send({key_, version_, url_, content, false, false}, std::move(on_answer));
    }
    void profile_as_csv(const PersonalityContent& content, bool consumption_preferences,
                        PersonalityCallback on_answer) override {
        service_.send({key_, version_, url_, content, true, consumption_preferences}, std::move(on_answer));
    }

private:
    SimPersonality& service_;
    std::string key_, version_, url_;
};

// The trait's own percentile is a constant 0.5; the scores from the table sit on its children.
nlohmann::ordered_json trait_entry(const std::string& name, nlohmann::ordered_json children) {
    return {{"name", name}, {"category", "personality"}, {"percentile", 0.5}, {"children", std::move(children)}};
}

}  // namespace

std::string SimPersonality::profile_json() const {
    nlohmann::ordered_json traits = nlohmann::ordered_json::array();
    for (const FacetScore& f : facets) {
        // Facets of one trait need not be adjacent: A/x, B/y, A/z gives A with x and z, then B
        // with y.
        auto it = std::find_if(traits.begin(), traits.end(), [&](const auto& t) { return t["name"] == f.trait; });
        if (it == traits.end()) {
            traits.push_back(trait_entry(f.trait, nlohmann::ordered_json::array()));
            // Adding to the array can invalidate the iterator, so it is taken again from the end.
            it = traits.end() - 1;
        }
        (*it)["children"].push_back({{"name", f.facet}, {"category", "personality"}, {"percentile", f.percentile}});
    }
    nlohmann::ordered_json need_list = nlohmann::ordered_json::array();
    for (const NeedScore& n : needs) need_list.push_back({{"name", n.need}, {"category", "needs"}, {"percentile", n.percentile}});
    nlohmann::ordered_json profile = {{"word_count", 0},        {"processed_language", "en"},
                                      {"personality", traits},  {"needs", need_list},
                                      {"values", nlohmann::ordered_json::array()},
                                      {"warnings", nlohmann::ordered_json::array()}};
    return profile.dump(2);
}

std::string SimPersonality::profile_csv() const {
    // Both lines grow in step, facets first and then needs, so each value stays under its heading.
    // A percentile of 0.25 is written as 0.250000.
    std::string head, row;
    for (const FacetScore& f : facets) {
        head += (head.empty() ? "" : ",") + f.facet;
        row += (row.empty() ? "" : ",") + std::to_string(f.percentile);
    }
    for (const NeedScore& n : needs) {
        head += (head.empty() ? "" : ",") + n.need;
        row += (row.empty() ? "" : ",") + std::to_string(n.percentile);
    }
    return head + "\n" + row + "\n";
}

std::shared_ptr<PersonalityAuthenticator> SimPersonality::authenticate(std::string api_key) {
    return std::make_shared<Authenticator>(*this, std::move(api_key));
}

std::shared_ptr<PersonalityConnection> SimPersonality::connect(std::shared_ptr<PersonalityAuthenticator> auth,
                                                               std::string version, std::string service_url) {
    // A null authenticator, or one of another type, gives an empty key instead of a failure.
    const auto* a = dynamic_cast<const Authenticator*>(auth.get());
    return std::make_shared<Connection>(*this, a ? a->key() : std::string(), std::move(version), std::move(service_url));
}

void SimPersonality::send(PersonalityRequest request, PersonalityCallback on_answer) {
    // Read before the request is moved into the record.
    const bool csv = request.csv;
    requests.push_back(std::move(request));
    // The wait is at least one frame: sent in frame 10, a delay of 0 is due in frame 11 and a
    // delay of 2 in frame 12.
    due_.push_back({rt_.time().frame + static_cast<std::uint64_t>(std::max(delay_frames, 1)), csv, std::move(on_answer)});
}

void SimPersonality::pump() {
    // Due entries leave the queue before any callback runs, so a callback may send a new request
    // without disturbing this loop.
    std::vector<Due> ready;
    std::erase_if(due_, [&](Due& d) {
        if (d.frame > rt_.time().frame) return false;
        ready.push_back(std::move(d));
        return true;
    });
    for (Due& d : ready) {
        const PersonalityAnswer answer = failure ? PersonalityAnswer{false, {}, *failure}
                                                 : PersonalityAnswer{true, d.csv ? profile_csv() : profile_json(), {}};
        rt_.guard([&] { d.on_answer(answer); });
    }
}

std::shared_ptr<SimPersonality> install_sim_personality(Runtime& rt) {
    auto s = std::make_shared<SimPersonality>(rt);
    rt.provide<PersonalityService>(s);
    SimPersonality* raw = s.get();
    // Without this, queued answers would wait until pump is called by hand.
    rt.add_pump([raw] { raw->pump(); });
    return s;
}

}  // namespace engine::sim
