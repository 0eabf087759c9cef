#pragma once
// How long this process has been running, from the kernel's own start stamp, so that
// a start-up measured from inside the game also counts the loading of its libraries.

namespace dino {

struct ProcessAge {
    // Seconds since the process started (to the kernel's 10 ms ticks); negative where the
    // system does not say.
    static double Seconds();
};

}  // namespace dino
