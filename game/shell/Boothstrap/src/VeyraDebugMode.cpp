/*
 * With UltimateMode on, fills the player's collection once FillDelaySeconds have passed after the
 * start: unit cards, then spell cards, then gold. Each part looks up its own service in the
 * running context, so a service that is not there costs a warning and its own part but not the
 * others.
 */
#include "game/Boothstrap/VeyraDebugMode.h"

#include "engine/core/TypeInfo.h"
#include "framework/Extensions/MonoExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <typeinfo>

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        // Gives null, after a warning, both when no game context is running and when the context
        // has no such service, so callers need a single check.
        template <typename T> T* Service()
        {
            auto* context = RunningGameContext::Get();
            T* service = context != nullptr ? context->ServiceLocator().template Get<T>() : nullptr;
            if (service == nullptr)
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<VeyraDebugMode>().Warning(
                    "The collection fill needs {}, which is not registered; skipped.",
                    Engine::DemangledName(typeid(T)));
            return service;
        }
    } // namespace

    void VeyraDebugMode::Start()
    {
        if (UltimateMode)
            Korvel::Framework::Core::Extensions::MonoExtensions::Execute(
                this, [this] { FillUltimate(); }, FillDelaySeconds);
    }

    void VeyraDebugMode::FillUltimate()
    {
        if (auto* units = Service<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>())
            for (const auto& reference : units->GetAllUnitCards())
                units->AddZelvanCard(reference.Id(), CardsCount);
        // A listed spell card for which GetZelvanCard gives nothing is skipped.
        if (auto* spells = Service<Scripts::Runtime::Spells::IZelvanSpellCardService>())
            for (const auto& spellCard : spells->GetAllCards())
                if (const auto card = spells->GetZelvanCard(spellCard))
                    spells->AddZelvanCard(*card, CardsCount);
        // Fetched through the reference once and then kept; a failed fetch is tried again on the
        // next fill.
        if (m_CachedGold == nullptr)
            m_CachedGold = GoldReference.Shared();
        if (m_CachedGold == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<VeyraDebugMode>().Warning(
                "The collection fill has no gold currency ('{}'); the gold is left as it is.", GoldReference.Key());
            return;
        }
        // The gold is set while the cards are added, so a repeated fill leaves the gold at
        // GoldValue.
        if (auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>())
            wallet->Set(*m_CachedGold, GoldValue);
    }
} // namespace Scripts::Runtime::Boothstrap
