/*
 * Keeps the player's army in two forms: live stacks shared with the rest of the game, and a plain
 * record of card ids and counts that is saved. Initialize hands over the collaborators, then
 * OnStart loads the record and builds the stacks from it. Later changes act on the stacks and are
 * saved through FlushData, which the healing subservice also reaches through the data interface.
 * Scores are computed from the live stacks with the power calculator.
 */
#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/PlayerArmyData.h"
#include "game/PlayerArmy/PlayerArmyHealingSubservice.h"

#include <memory>
#include <string>

namespace Scripts::AI::Power
{
    // Forward declarations are enough here, because the header uses these classes only through
    // pointers and references.
    class IPowerCalculatorService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Configuration
{
    class HeroConfigurations;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Player
{
    // The army record under "Player_Army", built into shared stacks at start (priority 1).
    class PlayerArmyService final : public IPlayerArmy,
                                    public IPlayerArmyDataSubservice,
                                    public Boothstrap::IInitializableContext,
                                    public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                    public Firebase::PersistentObjectBase<std::shared_ptr<PlayerArmyData>>
    {
    public:
        ENGINE_DECLARE_BASES(PlayerArmyService, IPlayerArmy, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);

        // Existing profiles are stored under this string, so changing it would leave their armies
        // unread.
        static constexpr const char* PersistenceKey = "Player_Army";

        // The power calculator may be missing until the opponents register one; only scores need it.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Without a context there is no healing (Healing() fails); without a health manager
        // nothing heals over time.
        void Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager,
                        AI::Power::IPowerCalculatorService* power, Cards::Units::IZelvanUnitCardService& unitCards,
                        const Configuration::HeroConfigurations& heroes, const Arena::IBattleProgressService& progress,
                        Boothstrap::IZelvanGameContext* context = nullptr, IUnitsHealthManager* health = nullptr,
                        Currencies::ICurrencyInventory* wallet = nullptr);
        void DeInitialize() override;
        int32_t Priority() const override { return 1; }
        // Loads and builds the army.
        void OnStart() override;

        // m_Army starts as a default army rather than null, so the dereference also holds before
        // OnStart.
        Units::UnitCardArmy& Army() override { return *m_Army; }
        IPlayerArmyHealingSubservice& Healing() override;
        std::vector<ArmyStackCard> GetCardArmy() override;
        void AddStack(std::shared_ptr<Units::CardUnitStack> stack) override;
        void ChangeVariant(const Cards::Units::ZelvanUnitCard& card, int32_t newVariant) override;
        // Nothing stops the count at zero, yet a saved count must lie within 0 to 1,000,000 to be
        // readable, so callers choose a change that stays in range: for a stack of 5, -5 is the
        // lowest.
        void ChangeStack(const Cards::Units::ZelvanUnitCard& card, int32_t countChange) override;
        int32_t GetArmySlots() const override;
        // The arena's slot count becomes the number of stacks counted: with 3 slots and stack
        // scores of 50, 40, 30 and 20, the score is 120.
        int64_t GetArmyScore() const override { return GetArmyScore(GetArmySlots()); }
        int64_t GetArmyScore(int32_t bestUnits) const override;
        int64_t GetArmyScore(const std::vector<const Units::IUnitTemplateCondition*>& constraints) const override;
        int64_t GetArmyScore(
            const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*
                unitBuffs,
            const std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>& unitConstrain) const override;

        void FlushData() override;
        // An old single-record profile's stacks become the record; saved.
        void MigrateFromPlayerData(const std::vector<CardStack>& army);

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<PlayerArmyData> loadedData) override;
        void OnLoadUnSuccessful() override;
        // Hands out the record itself and does not look at m_Army. A stack healed from 40 to 60
        // would still be saved as 40 unless the record is brought up to date first.
        std::shared_ptr<PlayerArmyData> OnSave() override { return m_PlayerData; }

    private:
        std::shared_ptr<Units::CardUnitStack> FindStack(int32_t cardId) const;
        // The list is new but its pointers are shared, so healing a stack from it changes the
        // army's own stack.
        IPlayerArmyHealingSubservice::Stacks Stacks() const;
        // The calculator may not be registered yet, and a reference cannot express that, so ask
        // for it only when a score is really needed.
        const AI::Power::IPowerCalculatorService& Power() const;
        int64_t StackScore(const Units::CardUnitStack& stack) const;
        // The scores come by value, so reordering them here leaves the caller's list untouched.
        static int64_t SumOfBest(std::vector<int64_t> scores, int32_t bestUnits);
        // The pointers are borrowed: the army has to keep these stacks alive for the length of the
        // call.
        int64_t BestScores(const std::vector<const Units::CardUnitStack*>& stacks, int32_t bestUnits) const;

        std::shared_ptr<Units::UnitCardArmy> m_Army = std::make_shared<Units::UnitCardArmy>();
        // Starts as an empty record, so OnSave has an object to return even before a load.
        std::shared_ptr<PlayerArmyData> m_PlayerData = std::make_shared<PlayerArmyData>();
        // This and the next three pointers are not owned and stay null until Initialize, which
        // therefore has to precede OnStart: building a stack reads its full strength from the unit
        // card.
        AI::Power::IPowerCalculatorService* m_PowerCalculatorService = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        const Configuration::HeroConfigurations* m_HeroConfig = nullptr;
        const Arena::IBattleProgressService* m_BattleProgress = nullptr;
        // Null until healing is set up with a context, which is when Healing() starts to work. It
        // keeps a reference to that context, so the context must outlive it. Being the last
        // member, it is destroyed first, while the army and record still exist.
        std::unique_ptr<PlayerArmyHealingSubservice> m_HealingSubservice;
    };
} // namespace Scripts::Runtime::Player
