/*
 * Forwards the four context queries to a wrapped context and answers the prompter query itself, so
 * services see the inner context's container and state and differ only in where prompts go.
 */
#pragma once

#include "game/BoothstrapCore/INoInternetPrompter.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Runtime::Boothstrap
{
    // Another context with a no-internet prompter beside it, for contexts made in code (tools,
    // tests) whose services should prompt as under the game's own context.
    class PromptingGameContext final : public IZelvanGameContext, public INoInternetPrompterSource
    {
    public:
        ENGINE_DECLARE_BASES(PromptingGameContext, IZelvanGameContext, INoInternetPrompterSource);

        // Both arguments are kept by reference and not owned, so they must outlive this object.
        PromptingGameContext(IZelvanGameContext& inner, INoInternetPrompter& prompter)
            : m_Inner(inner), m_Prompter(prompter)
        {
        }

        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& ServiceLocator() const override
        {
            return m_Inner.ServiceLocator();
        }
        // Asked anew on each call, not cached: a null from an inner context that has not started
        // gives way to its state later.
        IZelvanGameState* GameState() const override { return m_Inner.GameState(); }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override
        {
            return m_Inner.GeneralLocator();
        }
        Korvel::Framework::Services::IDependencyManager<Korvel::Framework::Core::IService>& DependencyManager()
            const override
        {
            return m_Inner.DependencyManager();
        }
        // Never null here, though the interface allows it, because the constructor requires a
        // prompter.
        INoInternetPrompter* NoInternetPrompter() override { return &m_Prompter; }

    private:
        IZelvanGameContext& m_Inner;
        INoInternetPrompter& m_Prompter;
    };
} // namespace Scripts::Runtime::Boothstrap
