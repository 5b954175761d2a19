#pragma once

#include "engine/reflect/JsonFwd.h"

#include <nlohmann/json.hpp>
