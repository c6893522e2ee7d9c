// Seats as claims every member sees, seat swaps between two members, and the lead chair.
#include <variant>

#include "live/room/spawn_avatar.h"

namespace live {
namespace {

constexpr const char* seat_key = "seat";

// Reads a member's claim as a seat from 0 to 5. A missing property, a value of another type and a
// number out of range all give -1, no claim, so the result can index the seat arrays once it is
// known not to be negative.
int claimed_seat(const rooms::Player& p) {
    const rooms::Value* v = p.property(seat_key);
    if (!v || !std::holds_alternative<std::int64_t>(*v)) return -1;
    const auto seat = std::get<std::int64_t>(*v);
    return seat >= 0 && seat < avatar_max ? static_cast<int>(seat) : -1;
}

}  // namespace

// A claim holds unless a lower actor claims the same seat; members without a holding claim
// then take, in actor order, the lowest seats nobody holds.
void spawn_avatar::refresh_seats() {
    const auto players = mp().players();
    std::map<int, RoomMember> now;
    std::array<bool, avatar_max> held{};
    for (const auto& p : players) {
        RoomMember& m = now[p.actor];
        // The names learned in the exchange carry over to the new map; the seat is worked out
        // afresh from the claims.
        if (auto it = members_.find(p.actor); it != members_.end()) m = it->second;
        m.seat = -1;
        const int claim = claimed_seat(p);
        if (claim >= 0 && !held[claim]) {
            m.seat = claim;
            held[claim] = true;
        }
    }
    // The map runs in ascending actor order. If actors 1, 2 and 3 claim seat 0, nothing and seat
    // 0, actor 1 keeps 0, actor 2 gets 1 and actor 3 gets 2. A seventh member finds all seats held
    // and stays at -1.
    for (auto& [actor, m] : now) {
        if (m.seat >= 0) continue;
        for (int s = 0; s < avatar_max; ++s)
            if (!held[s]) {
                m.seat = s;
                held[s] = true;
                break;
            }
    }
    members_ = std::move(now);
}

int spawn_avatar::seat_of(int actor) const {
    auto it = members_.find(actor);
    return it == members_.end() ? -1 : it->second.seat;
}

void spawn_avatar::claim_seat(int seat) {
    // The value has to be a std::int64_t, the one type claimed_seat accepts; anything else would
    // read as no claim.
    if (mp().in_room()) mp().set_local_properties({{seat_key, std::int64_t{seat}}});
}

void spawn_avatar::on_player_entered_room(const rooms::Player&) { refresh_seats(); }

void spawn_avatar::on_player_properties_update(const rooms::Player&, const rooms::Properties& changed) {
    // This renews the records in members_ alone. The member's own rig and avatar stay where they
    // are until sit moves them.
    if (changed.count(seat_key)) refresh_seats();
}

void spawn_avatar::swap_positions() {
    const auto players = mp().players();
    listed_actors_.fill(0);
    for (std::size_t k = 0; k < swap_pos_btn.size(); ++k) {
        const bool listed = k < players.size();
        swap_pos_btn[k]->set_active(listed);
        if (!listed) continue;
        // The actors are remembered as shown, so a later press reaches the member named on the
        // button even if the player list has shifted since. A 0 marks an unused button, which
        // swap_with_listed ignores.
        listed_actors_[k] = players[k].actor;
        swap_pos_names[k]->set_text(players[k].name);
    }
    swap_pos_select_user->set_active(true);
}

void spawn_avatar::swap_with_listed(int index) {
    if (index >= 0 && index < avatar_max && listed_actors_[index] > 0) start_swap_positions(listed_actors_[index]);
}

void spawn_avatar::start_swap_positions(int user_selected) {
    // Nothing moves here, not even for the initiator, whose own move also happens in the
    // broadcast's handler.
    view().rpc_all("swap_positions_broadcast", user_selected, mp().local_actor());
    swap_pos_select_user->set_active(false);
}

// Only its initiator may ask for a swap, and the two members exchange the seats they hold now.
// Each of the two moves only its own rig and avatar; the others see the avatars move with their
// owners' poses.
void spawn_avatar::on_swap_positions_broadcast(const rooms::CallInfo& info, int selected, int initiator) {
    if (info.sender != initiator) {
        log().warning("A seat swap for actor " + std::to_string(initiator) + " sent by actor " +
                      std::to_string(info.sender) + " was dropped");
        return;
    }
    refresh_seats();
    const int selected_seat = seat_of(selected), initiator_seat = seat_of(initiator);
    if (selected == initiator || selected_seat < 0 || initiator_seat < 0) {
        log().warning("A seat swap of actors " + std::to_string(selected) + " and " + std::to_string(initiator) +
                      " was dropped: they are not two members of the room");
        return;
    }
    // The records change at once, without waiting for the two members' new claims to arrive.
    members_[selected].seat = initiator_seat;
    members_[initiator].seat = selected_seat;
    const int me = mp().local_actor();
    if (me != selected && me != initiator) return;
    // If selected actor 4 holds seat 1 and initiator 2 holds seat 3, actor 4 moves to seat 3 and
    // actor 2 to seat 1.
    const int new_seat = me == selected ? initiator_seat : selected_seat;
    claim_seat(new_seat);
    // A member still waiting for the environment has nothing to move yet. The claim is already
    // made above, and set_camera later takes the seat from the claims.
    if (!room_ || seat_ < 0) return;
    // A swap takes the master out of the lead chair, for everyone.
    lead_avatar_return_switch();
    // This has to follow the return from the lead chair. sit clears in_lead_chair_, so sitting
    // first would make that call return early, without resetting the buttons or telling the others
    // to hide the chair.
    sit(new_seat);
}

void spawn_avatar::lead_avatar_switch() {
    if (!mp().is_master() || !room_ || !room_->has_lead_chair || seat_ < 0) {
        log().warning("Only the master takes the lead chair, in the first live room");
        return;
    }
    // seat_ and the claim stay as they are, so the master's ordinary seat remains taken and
    // lead_avatar_return_switch can go back to it.
    in_lead_chair_ = true;
    lead_avatar_chair_button->set_active(false);
    lead_avatar_return_chair_button->set_active(true);
    place_rig(lead_avatar.cam_pos, lead_avatar.yaw);
    place_own_avatar(lead_avatar.avatar_pos, lead_avatar.yaw);
    view().rpc_all("lead_avatar_switch_main");
}

void spawn_avatar::lead_avatar_return_switch() {
    if (!in_lead_chair_) return;
    lead_avatar_chair_button->set_active(mp().is_master());
    lead_avatar_return_chair_button->set_active(false);
    // Also clears in_lead_chair_, so a second call does nothing.
    sit(seat_);
    view().rpc_all("lead_avatar_return_switch_main");
}

void spawn_avatar::on_lead_chair(const rooms::CallInfo& info, bool taken) {
    if (!from_master(info, taken ? "lead_avatar_switch_main" : "lead_avatar_return_switch_main")) return;
    // The reference is empty in rooms without a lead chair and until the environment has been
    // found.
    if (lead_avatar_chair) lead_avatar_chair->set_active(taken);
}

bool spawn_avatar::from_master(const rooms::CallInfo& info, const char* method) const {
    if (info.sender == mp().master_actor()) return true;
    log().warning(std::string(method) + " from actor " + std::to_string(info.sender) +
                  " was dropped: only the master sends it");
    return false;
}

}  // namespace live
