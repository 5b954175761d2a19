#pragma once

#include "game/PlayerSetup/IPlayerSetupFactory.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Testing
{
    // A side factory that builds nothing and hands out the brains the test sets (none unless
    // it sets them). A test derives from it and answers only what it looks at.
    class PlayerSetupFactoryStub : public Scripts::Runtime::PlayerSetup::IPlayerSetupFactory
    {
    public:
        ENGINE_DECLARE_BASES(PlayerSetupFactoryStub, IPlayerSetupFactory);

        std::shared_ptr<IPlayerBrain> Computer;
        std::shared_ptr<IPlayerBrain> Human;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup> ConstructDefaultPlayerSetup(int) override
        {
            return nullptr;
        }
        std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup> ConstructDefaultOpponent(
            int, const GeneratedOpponent&, std::optional<std::string>) override
        {
            return nullptr;
        }
        std::shared_ptr<ZelvanPlayer> ConstructDefaultZelvanPlayer(int) override { return nullptr; }
        std::shared_ptr<IPlayerBrain> GetDefaultAutoFightBrain() override { return Computer; }
        std::shared_ptr<IPlayerBrain> GetDefaultHumanBrain() override { return Human; }
    };
} // namespace Scripts::Testing
