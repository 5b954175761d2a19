#pragma once

// The card ability lives with the units, which read it in battle.
#include "game/Units/UnitCardAbility.h"
