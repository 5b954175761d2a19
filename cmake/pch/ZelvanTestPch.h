// The test programs' units parse GoogleTest (and many GoogleMock) on top of the common set.
#pragma once

#include "ZelvanPch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
