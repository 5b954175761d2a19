#pragma once

#include "framework/CrossPromo/RemoteSpriteStatus.h"

namespace Scripts::Runtime::Analytics
{
    // Where the download of a promotion's picture stands.
    using RemoteSpriteStatus = Korvel::Framework::CrossPromo::RemoteSpriteStatus;
} // namespace Scripts::Runtime::Analytics
