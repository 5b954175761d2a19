#pragma once

// The spell records are the spells' own; kept here for older includes.
#include "game/Spells/SpellTarget.h"
