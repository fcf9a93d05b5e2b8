#include "platform/console.h"

// A Linux program inherits its terminal's standard streams, and the display
// check reads DISPLAY and WAYLAND_DISPLAY as they are.
void prepareConsoleAndDisplay() {}
