#pragma once

#include <string>

namespace app {

// Empty when the toolkit has a display to open the window on; otherwise one line saying what is
// missing.
std::string missingDisplay();

}  // namespace app
