/*
 * Opens the screen holder's start and stop to tests through public methods that forward to
 * Initialize and DeInitialize. TestScreenStack sets the root transforms first, then calls Start,
 * and shows screens only after that.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/ScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Testing
{
    // A screen holder that tests start and stop by hand, with no reactions of its own to the
    // stack's changes.
    class TestScreenHolder
        : public Engine::Behaviour<TestScreenHolder, Korvel::Framework::Screens::ScreenHolder<
                                                         Scripts::Runtime::Boothstrap::IZelvanGameContext>>
    {
    public:
        void Start(Scripts::Runtime::Boothstrap::IZelvanGameContext& context,
                   Korvel::Framework::Screens::Core::IScreenLoader& loader,
                   Korvel::Framework::Screens::Core::IInputBlocker& blocker,
                   Korvel::Framework::Screens::Core::IScreenExceptionsHandler& handler)
        {
            Initialize(context, loader, blocker, handler);
        }
        // Counterpart of Start; nothing in this class calls it, so whoever started the holder
        // must.
        void TearDown() { DeInitialize(); }

    protected:
        // The three hooks are empty, so closing the last screen or changing the top one triggers
        // no game behaviour from this class.
        void OnCloseLastScreen() override {}
        void OnTopScreenChanged(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
        void OnScreenClosed(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
    };
} // namespace Scripts::Testing
