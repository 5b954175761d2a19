#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Commands/CommandCategories.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvel::Framework::Core
{
    class IConnectivityService;
}

namespace Scripts::Runtime::Analytics
{
    class IAnalyticsService;
}

namespace Scripts::Runtime::Boothstrap
{
    class ZelvanStandAloneErrorPopup;
}

namespace Scripts::Runtime::Commands
{
    struct NoInternetTexts
    {
        Korvel::Framework::Core::Localization::TextReference Caption;
        Korvel::Framework::Core::Localization::TextReference NetworkError;
        Korvel::Framework::Core::Localization::TextReference GenericError;
    };

    // The command that holds the game while there is no connection, with the stand-alone
    // error popup up.
    class NoInternetCommand
    {
    public:
        using AnalyticsResolver = std::function<Analytics::IAnalyticsService*()>;

        NoInternetCommand(int32_t priority, std::vector<CommandCategories> categories, NoInternetTexts texts,
                          Boothstrap::ZelvanStandAloneErrorPopup* errorPopup, AnalyticsResolver analyticsResolver,
                          Engine::CancellationToken cancellationToken);

        // Completes at once when connected (or without a service); otherwise shows the
        // connection error (priority 0, no retry) and waits frame by frame until the service
        // reports connected or the command's token is cancelled, then takes the error away.
        Engine::Task<> WaitForConnectionAsync(const Korvel::Framework::Core::IConnectivityService* connectivity);

        int32_t Priority() const { return m_Priority; }
        const std::vector<CommandCategories>& Categories() const { return m_Categories; }

    private:
        int32_t m_Priority;
        std::vector<CommandCategories> m_Categories;
        NoInternetTexts m_Texts;
        Boothstrap::ZelvanStandAloneErrorPopup* m_ErrorPopup;
        AnalyticsResolver m_AnalyticsResolver;
        Engine::CancellationToken m_CancellationToken;
    };
} // namespace Scripts::Runtime::Commands

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Commands::NoInternetTexts>()
{
    using T = Scripts::Runtime::Commands::NoInternetTexts;
    return Record<T>("NoInternetTexts")
        .Field("Caption", &T::Caption)
        .Field("NetworkError", &T::NetworkError)
        .Field("GenericError", &T::GenericError);
}
