// The impromptu rooms: their decks and the family of each room.
#include "scenarios/presentation/course_impromptu.h"

namespace presentation {
namespace {

using D = ImpromptuDeck;

// By deck, in the order of ImpromptuDeck.
constexpr ImpromptuDeckRow deck_rows[] = {{25, 15}, {22, 15}, {15, 7}, {15, 5}, {20, 8}};

constexpr ImpromptuFamily family_rows[] = {
    {"pub_impromptu", D::pub, 30},      {"hip_impromptu", D::pub, 30},  {"english_impromptu", D::eng, 30},
    {"pbs_analogies", D::pbs, 90},      {"sales_impromptu", D::sal, 120}, {"anx_impromptu", D::anx, std::nullopt},
};

}  // namespace

std::span<const ImpromptuDeckRow> course_impromptu::decks() { return deck_rows; }
std::span<const ImpromptuFamily> course_impromptu::families() { return family_rows; }

}  // namespace presentation
