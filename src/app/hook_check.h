#pragma once
// The calls that start-up must install across the layers (the framework's
// analytics and store calls, the home screen's, the aquarium's, level
// play's, the board model's). After boot none may be missing, nor left with
// the stand-in that answers in its place when start-up didn't run.
#include <string>
#include <vector>

namespace app {

// The names of the hooks that are not installed, in a fixed order.
std::vector<std::string> MissingHooks();

}  // namespace app
