/*
 * Runs the pre-fight popup over in-memory services, so a test can open it, click in it and read
 * back what it asked for. The fakes share state: the heroes are built over the army, the army
 * carries the healing fake, and the participant factory reads whichever hero is selected. A test
 * builds a record with Data, opens it with Show and ends it with Close. Data takes the player's
 * side from the selected hero, so the selection has to be made first.
 */
#pragma once

#include "game/ShellTesting/ArmyScreenFixture.h"

#include "framework/Currencies/GameCurrency.h"
#include "game/Battle/PreFightScreenData.h"
#include "game/BattleTesting/PlayerSetupFactoryStub.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Player/GameSession.h"
#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/PreFightPopup/PreFightPopupContent.h"
#include "game/PreFightPopup/PreFightPopupPrompt.h"
#include "game/ProfileTesting/FakeGameSession.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitConditions.h"
#include "game/WorldmapTesting/FakeAutoHeal.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PreFightTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::Battle::PreFightChoice;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;
    using Scripts::Runtime::Units::CardUnitStack;
    using Scripts::Screens::Popups::PreFightPopup;
    using ZelvanPlayer = Core::Players::ZelvanPlayer;

    // Writes down the stacks whose healing timer was asked for.
    class FakeHealing final : public Scripts::Testing::PlayerArmyHealingStub
    {
    public:
        // Stacks in the order they were asked for, repeats included; a test that wants a second
        // round of requests clears the list first.
        std::vector<Stack> Asked;

        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> GetHealingTimer(const Stack& stack) override
        {
            Asked.push_back(stack);
            return nullptr;
        }
    };

    // The player's unit collection: the cards in army order and their stacks; it heals through
    // the fake above.
    class FakeArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(FakeArmy, Scripts::Testing::InMemoryArmy);

        // The base's service pointer is aimed at a member of the same object, so the healing fake
        // is reached through the army and is not registered on its own.
        FakeArmy() { HealingService = &Heal; }
        FakeHealing Heal;
    };

    // The owned heroes over the army above, writing down every change the popup asks for.
    class FakeHeroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(FakeHeroes, Scripts::Testing::InMemoryHeroes);

        explicit FakeHeroes(FakeArmy& army) : InMemoryHeroes(&army) {}

        // One text per request in call order: "add 12@1" for unit 12 into slot 1, "remove 12",
        // "change 8". Tests compare these texts literally.
        std::vector<std::string> Calls;

        void AddUnitToHero(int32_t unitId, int32_t slot) override
        {
            Calls.push_back("add " + std::to_string(unitId) + "@" + std::to_string(slot));
            InMemoryHeroes::AddUnitToHero(unitId, slot);
        }
        void RemoveUnitFromHero(int32_t unitId) override
        {
            Calls.push_back("remove " + std::to_string(unitId));
            InMemoryHeroes::RemoveUnitFromHero(unitId);
        }
        void ChangeHero(IPlayerHero* hero) override
        {
            // The base call has to come first here: the log line reads Selected, and logged
            // earlier it would carry the id of the hero being left.
            InMemoryHeroes::ChangeHero(hero);
            Calls.push_back("change " + std::to_string(Selected->CardId()));
        }
    };

    // Participants for player 0 that lead with the current hero.
    class FakeFactory final : public Scripts::Testing::PlayerSetupFactoryStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeFactory, Scripts::Testing::PlayerSetupFactoryStub);

        explicit FakeFactory(FakeHeroes& heroes) : m_Heroes(heroes) {}
        // Keeps a share of each participant made, so a test can count them and compare their
        // identity with what the popup put into its record.
        std::vector<std::shared_ptr<ZelvanPlayer>> Made;

        std::shared_ptr<ZelvanPlayer> ConstructDefaultZelvanPlayer(int playerNumber) override
        {
            auto player = std::make_shared<ZelvanPlayer>();
            player->SetPlayerNumber(playerNumber);
            auto hero = std::make_shared<Scripts::Testing::GamePlayHeroStub>();
            // The aliasing constructor points at the card's definition but shares ownership of the
            // card, so both stay alive as long as this stub does. A hero must be selected by now.
            hero->Definition = std::shared_ptr<Core::Players::Hero>(m_Heroes.Selected, m_Heroes.Selected->Hero());
            player->ChangeHero(hero);
            Made.push_back(player);
            return player;
        }

    private:
        FakeHeroes& m_Heroes;
    };

    // No ads bridge: no video ever answers.
    class SilentAds final : public Scripts::Runtime::IAdEventRequest
    {
    public:
        ENGINE_DECLARE_BASES(SilentAds, Scripts::Runtime::IAdEventRequest);
        void ShowInterestial(std::string, std::vector<std::any>) override {}
        // The callback is dropped without being called, in line with the readiness checks below
        // that answer no.
        void ShowRewarded(std::function<void(bool)>, std::string, std::vector<std::any>) override {}
        void ShowBaner(std::string, std::vector<std::any>) override {}
        void ShowOfferwall(Scripts::Runtime::OfferwallType, std::string, std::vector<std::any>) override {}
        void GetOfferWallCredits(std::function<void(int64_t, int64_t)>, std::string, std::vector<std::any>) override {}
        bool IsOfferWallReady(Scripts::Runtime::OfferwallType) const override { return false; }
        bool IsRewardedReady() const override { return false; }
    };

    // A battle rule that bars the units of one name.
    class BarUnit final : public Scripts::Runtime::Units::UnitTemplateConstrain
    {
    public:
        explicit BarUnit(std::string unit) : m_Unit(std::move(unit)) {}
        using UnitTemplateConstrain::IsConditionMet;
        std::string Name() const override { return "No " + m_Unit; }
        // True means the unit is barred. The name has to match exactly, and a null unit is not
        // barred. The using declaration above keeps the base's other overloads visible, which this
        // override would hide.
        bool IsConditionMet(const Core::IUnitTemplate* unit) const override
        {
            return unit != nullptr && unit->Name() == m_Unit;
        }

    private:
        std::string m_Unit;
    };

    // The popup on the army screens' fixture, over fake services, shown through the battle
    // service's prompt.
    class PreFightFixture : public HolderTesting::ArmyScreenFixture<FakeArmy, FakeHeroes>
    {
    protected:
        // The services are registered as pointers to the fixture's own members. The hub is shown
        // last, when they are in place and hero 7 is selected.
        PreFightFixture()
        {
            Scripts::Screens::Popups::RegisterPreFightPopupContent();
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&army}, {&heroes}, {&wallet}, {&power}, {&factory}, {&tooltips}, {&session}, {&ads}, {&autoHeal}});
            // Ties the currency to the wallet: tests set the gems through wallet.Balances[2].
            gems->SetId(2);
            heroes.Selected = Hero(7);
            ShowHub();
        }

        // The show and hide handlers belong to the popup class and not to an instance, so without
        // this they would stay subscribed for the next test.
        ~PreFightFixture() override { PreFightPopup::ResetEvents(); }

        std::shared_ptr<CardsPlayerHero> Hero(int id)
        {
            auto definition = std::make_shared<Core::Players::Hero>();
            definition->SetId(id);
            auto hero = CardsPlayerHero::Create(definition, 1, 1);
            heroes.Owned.push_back(hero);
            return hero;
        }

        // A card of the player's army: a full stack of five.
        ArmyStackCard Card(const std::string& unit, float score = 1) { return Unit(unit, score); }

        std::shared_ptr<CardZelvanPlayerSetup> Side(const std::shared_ptr<CardsPlayerHero>& hero)
        {
            auto side = std::make_shared<CardZelvanPlayerSetup>();
            auto player = std::make_shared<ZelvanPlayer>();
            auto shown = std::make_shared<Scripts::Testing::GamePlayHeroStub>();
            shown->Definition = std::shared_ptr<Core::Players::Hero>(hero, hero->Hero());
            player->ChangeHero(shown);
            side->ChangePlayer(player);
            side->Units = hero->Units->SharedStacks();
            return side;
        }

        // The opponent gets neither a participant nor units here; a test that needs an enemy adds
        // them to the returned record. Without an environment an empty one is put in, so
        // BattleSetup is not null.
        PreFightScreenData Data(std::shared_ptr<Core::BattleEnvironmentSetup> environment = nullptr)
        {
            PreFightScreenData data;
            data.Player = Side(heroes.Selected);
            data.Opponent = std::make_shared<CardZelvanPlayerSetup>();
            data.Caption = "Prepare for Battle";
            data.BattleSetup = environment != nullptr ? environment : std::make_shared<Core::BattleEnvironmentSetup>();
            return data;
        }

        // Runs the engine until the showing has finished and returns the popup the prompt holds,
        // or null if there is none.
        PreFightPopup* Show(const PreFightScreenData& data)
        {
            auto shown = prompt.Show(data);
            runtime.Await(shown);
            PreFightPopup* popup = prompt.Shown();
            // Handed over after the showing, so it is in place for later clicks such as the bribe
            // but not while the popup first fills itself.
            if (popup != nullptr)
                popup->m_GemsCurrency = gems;
            return popup;
        }

        void Close()
        {
            prompt.Close();
            // Closing takes several frames; they are run here so that the popup has left the stack
            // before a test checks it or opens the next one.
            runtime.RunFrames(30);
        }

        // The unit card ids in slot order; 0 for an empty slot.
        std::vector<int> SlotIds(PreFightPopup* popup) const { return SlotIdsOf(*popup->HeroArmy.Get()); }

        Scripts::Testing::FakeWallet wallet;
        FakeFactory factory{heroes};
        Scripts::Testing::FakeGameSession session;
        SilentAds ads;
        Scripts::Testing::FakeAutoHeal autoHeal;
        Scripts::Screens::Popups::PreFightPopupPrompt prompt{locator};
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    };
} // namespace PreFightTesting
