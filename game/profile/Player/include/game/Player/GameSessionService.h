#pragma once

#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Player/IGameSessionService.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Player
{
    // Counts the sessions and keeps the daily allowance of free army heals, saved under
    // "Player_Session_Details". A start more than a day after the last refill sets the
    // allowance back to three; nothing refills during a session. Leaving the game (pause or
    // quit, APPLICATION_EXIT) records the time and saves.
    class GameSessionService final : public IGameSessionService,
                                     public Korvel::Framework::Core::IStarteable,
                                     public Boothstrap::IInitializableContext,
                                     public Firebase::PersistentObjectBase<std::shared_ptr<GameSession>>
    {
    public:
        ENGINE_DECLARE_BASES(GameSessionService, IGameSessionService, Korvel::Framework::Core::IStarteable,
                             Boothstrap::IInitializableContext);

        static constexpr const char* PersistenceKey = "Player_Session_Details";
        static constexpr int32_t FreeRefillsPerSession = 3;

        ~GameSessionService() override;

        // Takes the clock, registers with the persistence manager and listens for the exit.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Stops listening, so a restart's fresh service is the only one that hears the exit.
        void DeInitialize() override;
        void OnStart() override { Load(); }

        GameSession& Session() override { return *m_GameSession; }

        // LastSessionEnded = now, then save.
        void SaveSession();

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<GameSession> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<GameSession> OnSave() override { return m_GameSession; }

    private:
        void OnApplicationExiting() { SaveSession(); }
        Engine::DateTime Now() const;

        std::shared_ptr<GameSession> m_GameSession = std::make_shared<GameSession>();
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        bool m_Listening = false;
    };
} // namespace Scripts::Runtime::Player
