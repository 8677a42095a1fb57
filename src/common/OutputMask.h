#pragma once

// The on/off states of sixteen outputs, one "0"/"1" character a position, as
// the zone record carries them in switcher_status, water_status and
// manual_water. Each position's caption is the house type's switch name under
// the key given here.
namespace OutputMask {
inline constexpr int kPositions = 16;
// switcher_status
inline constexpr int switcherKeys[kPositions] = {1, 2, 16, 17, 5, 6, 7, 14, 15, 12, 13, 3, 4, 10, 11, 8};
inline constexpr const char *switcherControls[kPositions]
    = {"fan_1", "fan_2", "side_curtain_on", "side_curtain_off", "water_curtain_1", "water_curtain_2",
        "add_wet", "inner_warm_on", "inner_warm_off", "in_net_forward", "in_net_backoff", "loop_fan_1",
        "loop_fan_2", "out_net_forward", "out_net_backoff", "inner_light"};
// water_status; positions 0 to 9 may be watering valves 1 to 10
inline constexpr int waterKeys[kPositions] = {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 18, 19, 9, 20, 21, 22};
inline constexpr const char *waterControls[kPositions] = {"extnet1_forward", "extnet1_backward",
    "extnet2_forward", "extnet2_backward", "ext1", "ext2", "ext3", "ext4", "ext5", "ext6", "top_curtain_on",
    "top_curtain_off", "co2", "side3_forward", "side3_backward", "loop_fan_3"};
inline constexpr int kValves = 10;
} // namespace OutputMask
