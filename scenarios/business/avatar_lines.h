// An avatar's lines on its lip-sync player, and the walking avatar that leaves after a while:
// what the conversation lessons share.
#pragma once

#include <array>
#include <cstddef>

#include "course/lesson/actions.h"
#include "course/lesson/references.h"
#include "platform/lipsync.h"

namespace business {

// Line n (from 1) of `lines` on `player`, after `seconds`; a line that is not there plays nothing.
template <std::size_t N>
void say_line(const engine::Ref<engine::LipSyncPlayer>& player, const std::array<engine::LipSyncPtr, N>& lines, int n,
              float seconds) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (auto* p = player.get(); p && i < N) p->play(lines[i], seconds);
}

// Stops the player and its pending lines; its audio as well when the last line is there.
template <std::size_t N>
void stop_lines(const engine::Ref<engine::LipSyncPlayer>& player, const std::array<engine::LipSyncPtr, N>& lines) {
    if (auto* p = player.get()) p->stop(lines[N - 1] != nullptr);
}

// The step action: the lesson's line n after `seconds`.
template <class L>
lesson::Action line(int n, float seconds) {
    return {.effect = [n, seconds](lesson::Lesson& l) { static_cast<L&>(l).say_line(n, seconds); }};
}

// Hides the walking avatar once more than 25 s have passed since `start_time` (seconds since
// the application started) while `trig` is 1.
inline void walk_off(int& trig, float start_time, float now, const engine::Ref<engine::Object>& avatar) {
    constexpr float walking_seconds = 25;
    if (trig != 1 || now - start_time <= walking_seconds) return;
    trig = 0;
    lesson::set_shown(avatar, false);
}

}  // namespace business
