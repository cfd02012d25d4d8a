#pragma once

/// The rules that the spin timer and spin to win share.
namespace quelmarin::games::wheel_card_race::ten_numbers {

inline constexpr int count = 10;
inline constexpr int highest_bonus = 5;
inline constexpr double odds = 9;
inline constexpr double stake_limit = 5000;
inline constexpr int first_chip = 5;
inline constexpr int history_length = 10;

/// Degrees per frame at which a spin begins.
inline constexpr double full_speed = 20;

/// The wheel's rotation when `number` stands at the pointer.
constexpr double rest_angle(int number)
{
    return number == 9 ? 180 : 144 - 36 * number;
}

} // namespace quelmarin::games::wheel_card_race::ten_numbers
