#pragma once

#include "game/Interaction/IInteractionResult.h"

#include <memory>

namespace Scripts::Runtime::Interaction
{
    // A result without a payload.
    class InteractionResult : public IInteractionResult
    {
    public:
        explicit InteractionResult(bool wasCancelled = false) : m_WasCancelled(wasCancelled) {}

        // One of two shared results that never change, so steps without data allocate nothing.
        static std::shared_ptr<IInteractionResult> Empty(bool cancelInteraction);

        bool WasCancelled() const override { return m_WasCancelled; }

    private:
        bool m_WasCancelled;
    };
} // namespace Scripts::Runtime::Interaction
