/*
 * Plays both the game context and the host of the command service, so a test can build that
 * service without the game. The test fills one container, which is handed out both as the service
 * locator and as the dependency manager, so what is registered through one is found through the
 * other. Game state and general locator are null here. The tutorial settings load while the host
 * is constructed, before the test can ask for commands.
 */
#pragma once

#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Commands/Commands/NoInternetCommand.h"
#include "game/Commands/ICommandServiceHost.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace CommandsTesting
{
    // A game context that hosts the command service over a container the test fills.
    class FakeCommandServiceHost final : public Scripts::Runtime::Boothstrap::IZelvanGameContext,
                                         public Scripts::Runtime::Commands::ICommandServiceHost
    {
        using IService = Korvel::Framework::Core::IService;
        using NoInternetCommand = Scripts::Runtime::Commands::Commands::NoInternetCommand;

    public:
        ENGINE_DECLARE_BASES(FakeCommandServiceHost, IZelvanGameContext, ICommandServiceHost);
        using Container = Korvel::Framework::Services::PrioritizedDependencyManager<IService, IZelvanGameContext>;

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return m_Container; }
        Scripts::Runtime::Boothstrap::IZelvanGameState* GameState() const override { return nullptr; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return m_Container;
        }

        NoInternetCommand& GetNoInternetCommand() override
        {
            using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
            // Made on the first request and then kept, so callers share one command. A test may
            // also put its own into NoInternet beforehand. The returned reference lasts as long as
            // NoInternet holds that command.
            if (!NoInternet)
                NoInternet = std::make_shared<NoInternetCommand>(
                    9300,
                    std::vector<CommandCategories>{
                        CommandCategories::NoInternetPopup, CommandCategories::EnterMainScreen,
                        CommandCategories::EnterMapScreen, CommandCategories::EnterCardScreen},
                    Scripts::Runtime::Commands::Commands::NoInternetTexts{}, nullptr, nullptr,
                    Engine::CancellationToken());
            return *NoInternet;
        }
        Korvel::Framework::Core::DependencyDescriptor<Engine::RootType> CommandLocatorEntry() override
        {
            return Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(this);
        }

        std::shared_ptr<NoInternetCommand> NoInternet;

    private:
        // The tutorial commands read their steps from the shipped tutorial settings when the list
        // is built.
        static Scripts::Testing::SettingsRegistryLoad::Json ShippedTutorials()
        {
            std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
            return Scripts::Testing::SettingsRegistryLoad::Json::parse(file);
        }
        // Declared before the container, so the settings are loaded first and released last.
        Scripts::Testing::SettingsRegistryLoad m_Tutorials{"TutorialSettings", ShippedTutorials()};
        // Mutable because the const getters hand it out as a writable reference. It receives this
        // host while the host is still being constructed.
        mutable Container m_Container{*const_cast<FakeCommandServiceHost*>(this), false, true};
    };
} // namespace CommandsTesting
