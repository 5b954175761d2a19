#pragma once

// The mode lives with the spell model, the lowest module whose conditions use it.
#include "game/Spells/ConditionType.h"
