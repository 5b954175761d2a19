/*
 * Declares the asset that builds a battle side for the player or a generated opponent from
 * designer fields and borrowed services. Initialize has to run first, because it fills the service
 * pointers and the context that the other methods read. Private helpers make the participant with
 * its brain and hero, and the public Construct methods for whole sides then wrap it in a set-up
 * with stacks and an army score.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/Players/BasicEffects.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class IPlayerHeroes;
    class IPlayerSpellBook;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerLeaderBoardService;

    // The services the factory builds sides from; any may be missing, which the side then lacks.
    struct PlayerSetupServices
    {
        // Without it the player's side has no hero, no stacks and no army size set.
        Player::IPlayerHeroes* Heroes = nullptr;
        Player::IPlayerDetails* Details = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* PowerCalculator = nullptr;
        // Without it the player's battle hero keeps the spell book its creation gave it.
        Player::IPlayerSpellBook* SpellBook = nullptr;
        Cards::Units::IZelvanUnitCardService* UnitCards = nullptr;
        // Without it an opponent that comes with no name gets an empty one.
        IPlayerLeaderBoardService* LeaderBoard = nullptr;
    };

    // A designer asset that is the battle sides' factory.
    class PlayerSetupFactory : public Engine::DataAssetOf<PlayerSetupFactory>, public IPlayerSetupFactory
    {
    public:
        ENGINE_DECLARE_BASES(PlayerSetupFactory, IPlayerSetupFactory);

        // Designer fields.
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::BasicEffects> BasicHeroEffects;
        Engine::AssetLink<Scripts::AI::Brains::AiBrainSetup> DefaultPlayerAutoFightBrain;

        // Takes the services from the context's locator and keeps the context for the AI brains.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void Initialize(Boothstrap::IZelvanGameContext& context, const PlayerSetupServices& services);
        // The context and the services are borrowed, so there is nothing to release; the stored
        // pointers keep their values until the next Initialize.
        void DeInitialize() override {}

        std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultPlayerSetup(int playerNumber) override;
        std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultOpponent(
            int playerNumber, const GeneratedOpponent& opponent, std::optional<std::string> opponentName) override;
        std::shared_ptr<ZelvanPlayer> ConstructDefaultZelvanPlayer(int playerNumber) override;
        std::shared_ptr<IPlayerBrain> GetDefaultAutoFightBrain() override;
        std::shared_ptr<IPlayerBrain> GetDefaultHumanBrain() override;

    private:
        using StackList = std::vector<std::shared_ptr<Scripts::Runtime::Units::CardUnitStack>>;

        // Changes the stacks in place, so whoever shares them sees the new templates.
        void RefreshUnitTemplates(StackList& stacks);
        std::shared_ptr<ZelvanPlayer> ConstructZelvanPlayer(int playerNumber, const std::string& playerName);
        std::shared_ptr<ZelvanPlayer> ConstructDefaultOpponentPlayer(int playerNumber,
                                                                     const GeneratedOpponent& opponent,
                                                                     const std::string& name);
        // Null when the opponent brings no brain and no default one can be made.
        std::shared_ptr<IPlayerBrain> GetOpponentBrain(const GeneratedOpponent& opponent, int playerNumber);
        void ApplyEffects(ZelvanPlayer& player) const;
        std::string Username() const;

        PlayerSetupServices m_Services;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };
} // namespace Scripts::Runtime::PlayerSetup

// The field names are strings apart from the members, so renaming a member leaves its described
// name as it was. The services and the context are not described.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::PlayerSetup::PlayerSetupFactory>()
{
    using T = Scripts::Runtime::PlayerSetup::PlayerSetupFactory;
    return Record<T>("PlayerSetupFactory")
        .Field("BasicHeroEffects", &T::BasicHeroEffects)
        .Field("DefaultPlayerAutoFightBrain", &T::DefaultPlayerAutoFightBrain);
}
