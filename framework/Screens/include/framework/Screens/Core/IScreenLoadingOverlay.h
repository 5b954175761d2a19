/*
 * Abstract overlay shown for a screen item while it loads, prepared through Init.
 */
#pragma once

#include "engine/core/TypeInfo.h"

namespace Korvel::Framework::Screens::Core
{
    class IScreenItem;

    class IScreenLoadingOverlay
    {
    public:
        virtual ~IScreenLoadingOverlay() = default;
        virtual void Init() = 0;
        // Runs on by itself (fire-and-forget).
        virtual void Show(const Engine::TypeInfo& descriptor, IScreenItem& screenItem) = 0;
        // Can arrive while Show is still running, since Show returns nothing to await.
        virtual void Hide(bool hasOwnBackground) = 0;
    };
} // namespace Korvel::Framework::Screens::Core
