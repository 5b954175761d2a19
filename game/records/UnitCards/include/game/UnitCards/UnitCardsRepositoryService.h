/*
 * Holds the list of unit card references and hands it to the generic card repository base, which
 * reads it through the GetReferences override. The game context's start and stop calls are
 * forwarded to the base's own pair, so the list must be filled before Initialize runs.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Cards/GameCardRepositoryService.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    using UnitCardsRepositoryBase =
        Scripts::Cards::GameCardRepositoryService<Scripts::Cards::UnitCard, Scripts::Cards::UnitCardReference,
                                                  Scripts::Cards::GameCardPayload, Scripts::Runtime::Units::UnitStats>;

    // The designer list of all unit cards, a designer asset that is a service.
    class UnitCardsRepositoryService : public UnitCardsRepositoryBase, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardsRepositoryService, UnitCardsRepositoryBase, Boothstrap::IInitializableContext);

        using UnitCardsRepositoryBase::Initialize;

        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            // The copy takes its own list of references, so editing one asset's list leaves the
            // other's alone.
            return std::make_shared<UnitCardsRepositoryService>(*this);
        }

        // The context is not read. The using-declaration above keeps the inherited overload
        // without parameters visible; this overload would otherwise hide it.
        void Initialize(Boothstrap::IZelvanGameContext&) override { Initialize(); }
        // The inherited Deinitialize differs only in the case of one letter; spelled alike, this
        // would call itself.
        void DeInitialize() override { Deinitialize(); }

        std::vector<Scripts::Cards::UnitCardReference> m_CardRepository;

    protected:
        // Returns the member itself, not a copy, so changing the list can invalidate iterators a
        // caller still holds.
        const std::vector<Scripts::Cards::UnitCardReference>& GetReferences() override { return m_CardRepository; }
        const Scripts::Runtime::Units::UnitStats* GetAttributes(const Scripts::Cards::UnitCardReference& reference,
                                                                int32_t level) override;
    };
} // namespace Scripts::Runtime::Cards::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Cards::Units::UnitCardsRepositoryService>()
{
    using T = Scripts::Runtime::Cards::Units::UnitCardsRepositoryService;
    return Record<T>("UnitCardsRepositoryService").Field("m_CardRepository", &T::m_CardRepository);
}
