#pragma once

// The tutorials' map fixture lives with the shell's test support; the short name stays for the tests here.
#include "game/ShellTesting/MapTutorialFixture.h"
