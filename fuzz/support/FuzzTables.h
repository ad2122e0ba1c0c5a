#pragma once

// The shipped tables, read from their readable sources and installed into the table registry, so
// that targets which look rows up see the game's real content.
class FuzzTables {
public:
    // Once per process.
    static void InstallShipped();
};
