#pragma once

// The tutorials' fixture lives with the shell's test support; the short name stays for the tests here.
#include "game/ShellTesting/TutorialsFixture.h"
