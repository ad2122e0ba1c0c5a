/*
 * Says whether a door is open or closed; zero is neither.
 */
#pragma once

enum class EDoorState {
    EDoor_open = 1,
    EDoor_close = 2,
};
