#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentData.h"
#include "framework/Persistence/IPersistentObject.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Analytics
{
    // This frame's game-time delta in seconds, as the engine scales it (0 while paused).
    double RateUsFrameDelta();

    // Designer settings of the invitation to rate the game.
    class RateUsSettings : public Engine::DataAssetOf<RateUsSettings>
    {
    public:
        // Play time before the first invitation of a run and between two invitations.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan CooldownPeriod;
        int32_t MaxShowInSession = 0;
        int32_t MaxShowGlobal = 0;
        // The store's page address up to the package identifier, which is appended to it.
        std::string StorePageAddress;
    };

    // The saved record "Rate_Us_Data": what survives from one run to the next.
    struct RateUsData : public Korvel::Framework::Persistence::IPersistentData
    {
        bool Rated = false;
        int32_t RateUsShown = 0;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };

    // The rules of the invitation: never after the player rated, at most so many times per run and
    // in all, and only after a cooling-off period of play. TInterface is the game's service
    // interface (ShouldShow, CooldownExpired, Show, Rate, Later); TContext gives the locator.
    template <typename TContext, typename TInterface>
    class RateUsService : public TInterface,
                          public Korvel::Framework::Core::IStarteable,
                          public Korvel::Framework::Core::IUpdateable,
                          public Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<RateUsData>>
    {
    public:
        ENGINE_DECLARE_BASES(RateUsService, TInterface, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable,
                             Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<RateUsData>>);

        static constexpr const char* PersistenceKey = "Rate_Us_Data";

        // std::invalid_argument without settings.
        explicit RateUsService(std::shared_ptr<const RateUsSettings> settings) : m_Settings(std::move(settings))
        {
            if (m_Settings == nullptr)
                throw std::invalid_argument("The rate-us service needs its settings.");
        }

        std::string Key() const override { return PersistenceKey; }

        bool ShouldShow() const override
        {
            return !Data().Rated && !m_SessionRated && m_CurrentSessionShowCount < m_Settings->MaxShowInSession &&
                   Data().RateUsShown < m_Settings->MaxShowGlobal;
        }
        bool CooldownExpired() const override { return m_TimeToShow <= 0.0; }

        // std::invalid_argument without a persistence manager.
        virtual void Initialize(TContext& context)
        {
            auto* persistence =
                context.ServiceLocator().template Get<Korvel::Framework::Persistence::IPersistenceManager>();
            if (persistence == nullptr)
                throw std::invalid_argument("The rate-us service keeps its record through the persistence manager, "
                                            "and none is registered.");
            RegisterToManager(*persistence);
        }
        void OnStart() override
        {
            Load();
            RestartCooldown();
        }
        virtual void DeInitialize() {}

        void Rate() override
        {
            m_SessionRated = true;
            Data().Rated = true;
            // Saved first: the store page may take the player away for good.
            Save();
            RateTrigger();
        }
        // The count and the cooldown were taken care of when the invitation showed.
        void Later() override {}
        void OnUpdate() override
        {
            if (m_SessionRated || Data().Rated || m_TimeToShow <= 0.0)
                return;
            m_TimeToShow -= RateUsFrameDelta();
        }
        void Show() override
        {
            ++m_CurrentSessionShowCount;
            ++Data().RateUsShown;
            Save();
            RestartCooldown();
        }

        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            m_PersistenceManager = &manager;
            manager.Register<std::shared_ptr<RateUsData>>(*this);
        }
        void Save() override { Manager().template Save<std::shared_ptr<RateUsData>>(*this); }
        void Load() override { Manager().template Load<std::shared_ptr<RateUsData>>(*this); }
        void OnLoadSuccessful(std::shared_ptr<RateUsData> data) override
        {
            m_Data = data != nullptr ? std::move(data) : std::make_shared<RateUsData>();
        }
        void OnLoadUnSuccessful() override { m_Data = std::make_shared<RateUsData>(); }
        std::shared_ptr<RateUsData> OnSave() override { return m_Data; }

    protected:
        // What rating does beyond remembering it; the game opens the store page.
        virtual void RateTrigger() {}

        const RateUsSettings& Settings() const { return *m_Settings; }

    private:
        RateUsData& Data() const
        {
            if (m_Data == nullptr)
                m_Data = std::make_shared<RateUsData>();
            return *m_Data;
        }
        void RestartCooldown() { m_TimeToShow = m_Settings->CooldownPeriod.TotalSeconds(); }
        Korvel::Framework::Persistence::IPersistenceManager& Manager() const
        {
            if (m_PersistenceManager == nullptr)
                throw std::logic_error("The rate-us service saves before it was initialized.");
            return *m_PersistenceManager;
        }

        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        mutable std::shared_ptr<RateUsData> m_Data;
        std::shared_ptr<const RateUsSettings> m_Settings;
        int32_t m_CurrentSessionShowCount = 0;
        bool m_SessionRated = false;
        double m_TimeToShow = 0.0;
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::RateUsSettings>()
{
    using T = Scripts::Runtime::Analytics::RateUsSettings;
    return Record<T>("RateUsSettings")
        .Field("CooldownPeriod", &T::CooldownPeriod)
        .Field("MaxShowInSession", &T::MaxShowInSession)
        .Field("MaxShowGlobal", &T::MaxShowGlobal)
        .Field("StorePageAddress", &T::StorePageAddress);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::RateUsData>()
{
    using T = Scripts::Runtime::Analytics::RateUsData;
    return Record<T>("RateUsData").Field("Rated", &T::Rated).Field("RateUsShown", &T::RateUsShown);
}
