#pragma once

#include "handouts/handout_window.h"

// The program's window as the handouts run it.
std::unique_ptr<HandoutWindow> makeFormHandoutWindow(Scheduler &scheduler, Random &random);
