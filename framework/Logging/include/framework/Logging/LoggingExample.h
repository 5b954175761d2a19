#pragma once

#include "engine/core/Component.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace Korvel::Framework::Logging
{
    // Shows how a class logs: it takes the logger of its own class once, then logs a debug
    // line when it starts and one every frame.
    class LoggingExample final : public Engine::Behaviour<LoggingExample>
    {
    public:
        static std::shared_ptr<spdlog::logger> Logger();

    protected:
        void Start() override;
        void Update() override;
    };
} // namespace Korvel::Framework::Logging
