/*
 * Turns the designers' list of spell card links into the cards that the database and
 * ZelvanSpellCardService work on. Starting it only runs the base's Init(), and GetCards() resolves
 * the links. The service looks it up as ISpellCardsRepositoryService, while the player database
 * links to the concrete asset for its migration.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRepositoryScriptableService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Spells/SpellCard.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class ISpellCardsRepositoryService : public virtual Korvel::Framework::MetaCards::IGameCardRepositoryService<
                                             Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats>
    {
    public:
        ENGINE_DECLARE_BASES(ISpellCardsRepositoryService,
                             Korvel::Framework::MetaCards::IGameCardRepositoryService<
                                 Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats>);
    };

    // The designer list of all spell cards.
    class SpellCardsRepositoryScriptableService
        : public Korvel::Framework::MetaCards::GameCardRepositoryScriptableService<
              Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats>,
          public ISpellCardsRepositoryService,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SpellCardsRepositoryScriptableService, ISpellCardsRepositoryService,
                             Boothstrap::IInitializableContext);

        using GameCardRepositoryScriptableService::GetCards;

        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            return std::make_shared<SpellCardsRepositoryScriptableService>(*this);
        }

        // The context is not used, so the repository depends on no other service at start-up. The
        // database's migration also calls Init() directly.
        void Initialize(Boothstrap::IZelvanGameContext&) override { Init(); }
        void DeInitialize() override {}

        // Designer field. Its order is the order GetCards() returns; an entry that cannot be
        // loaded is logged and left out.
        std::vector<Engine::AssetLink<Scripts::Cards::Spells::SpellCard>> CardRepository;

    protected:
        // Builds a new vector on each call. Declaring it would hide the base's other GetCards
        // overloads, which the public using-declaration above keeps callable; this one without
        // arguments stays protected. Its body is in SpellCardsPlayerDatabaseService.cpp.
        std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>> GetCards() override;
    };
} // namespace Scripts::Runtime::Spells

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::SpellCardsRepositoryScriptableService>()
{
    using T = Scripts::Runtime::Spells::SpellCardsRepositoryScriptableService;
    return Record<T>("SpellCardsRepositoryScriptableService").Field("CardRepository", &T::CardRepository);
}
