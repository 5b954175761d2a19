#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Commands/ICommandService.h"

namespace Scripts::Runtime::Commands
{
    // The command service as far as the start needs it: the two start-up categories, which
    // have no commands yet, and the screen changes, which start none yet.
    class CommandService final : public ICommandService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CommandService, ICommandService, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void BeforeGameStarted() override;
        void GameStarted() override;
        void OnScreenChange(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) override;
    };
} // namespace Scripts::Runtime::Commands
