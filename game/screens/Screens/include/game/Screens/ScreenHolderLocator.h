#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Screens/IScreenHolderLocator.h"

namespace Scripts::Runtime::Screens
{
    // Made empty by the services installer, early, so that every service can fetch it; the holder
    // fills it in at its own initialisation. It does not own the holder.
    class ScreenHolderLocator final : public IScreenHolderLocator
    {
    public:
        ENGINE_DECLARE_BASES(ScreenHolderLocator, IScreenHolderLocator);

        Korvel::Framework::Screens::IScreenHolder* GetScreenHolder() const override { return m_ScreenHolder.Get(); }
        // Called only by the holder itself.
        void SetScreenHolder(Korvel::Framework::Screens::IScreenHolder* screenHolder)
        {
            m_ScreenHolder = screenHolder;
            m_OnScreenHolderSet.Invoke(screenHolder);
        }
        // For a service initialised before the holder: raised when the holder registers.
        Engine::Event<Korvel::Framework::Screens::IScreenHolder*>& OnScreenHolderSet() { return m_OnScreenHolderSet; }

    private:
        Engine::ObjectRef<Korvel::Framework::Screens::IScreenHolder> m_ScreenHolder;
        Engine::Event<Korvel::Framework::Screens::IScreenHolder*> m_OnScreenHolderSet;
    };
} // namespace Scripts::Runtime::Screens
