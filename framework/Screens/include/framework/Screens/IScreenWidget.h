/*
 * Carries a screen's life cycle to a widget inside it: provider, awaitable set-up, show, updates,
 * hide and clean-up.
 */
#pragma once

#include "engine/async/Task.h"

namespace Korvel::Framework::Screens
{
    class IWidgetProvider;

    class IScreenWidget
    {
    public:
        virtual ~IScreenWidget() = default;
        virtual void SetWidgetProvider(IWidgetProvider* widgetProvider) = 0;
        virtual Engine::Task<> SetupBeforeShow() = 0;
        virtual void Show(bool isOnTop) = 0;
        virtual void UpdateInternal(float time, bool isTopScreen) = 0;
        // Not necessarily final: with stayOnStack true the screen keeps its place and may show
        // again.
        virtual void Hide(bool stayOnStack, bool isOnTop) = 0;
        virtual void CleanUp() = 0;
    };
} // namespace Korvel::Framework::Screens
