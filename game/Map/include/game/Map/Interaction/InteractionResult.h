#pragma once

namespace Scripts::Runtime::Map::Interaction
{
    // What an interaction step tells the steps after it.
    class IInteractionResult
    {
    public:
        virtual ~IInteractionResult() = default;
        virtual bool WasCancelled() const = 0;
    };

    class InteractionResult final : public IInteractionResult
    {
    public:
        // The one shared result without content; each call sets its cancelled flag, so a
        // caller reads it before the next step asks for it again.
        static InteractionResult* Empty(bool cancelInteraction);

        bool WasCancelled() const override { return m_WasCancelled; }

    private:
        bool m_WasCancelled = false;
    };
} // namespace Scripts::Runtime::Map::Interaction
