#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Screens/ScreenView.h"
#include "game/AdventureScreens/AdventureMapDetails.h"
#include "game/AdventureScreens/PerksPanel.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardWidgets/CurrencyChangeView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
    class IPerksService;
} // namespace Scripts::Runtime::Adventure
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
    class IPlayerArmy;
}

namespace Scripts::Runtime::AdventureScreens
{
    // Where the player starts an adventure: pays to roll a run (its map, restricted factions and
    // three perks), pays to reroll the perks, sees the army power they give against the run's
    // difficulty, and plays.
    class AdventureMainPopup : public Korvel::Framework::Screens::ScreenView<AdventureMainPopup>,
                               public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureMainPopup, Korvel::Framework::Screens::Screen,
                             Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>);

        using PerkList = PerksPanel::PerkList;

        static constexpr const char* TemplateAddress = "ui/screens/AdventureMainPopup";
        static constexpr const char* SpendReason = "adventure_perks";
        static constexpr int32_t PerksPerRoll = 3;

        // Designer fields.
        Engine::ObjectRef<PerksPanel> m_PerksPanel;
        Engine::ObjectRef<Engine::UI::Button> m_PlayButton;
        Engine::ObjectRef<Engine::UI::Button> m_RollPerksButton;
        Engine::ObjectRef<Screens::CurrencyChangeView> m_RollPerksCost;
        Engine::ObjectRef<Engine::UI::Button> m_ReRollPerksButton;
        Engine::ObjectRef<Screens::CurrencyChangeView> m_ReRollPerksCost;
        Engine::ObjectRef<AdventureMapDetails> m_AdventureMapDetails;
        Engine::ObjectRef<Engine::UI::Text> m_ArmyPowerText;
        // Hue and brightness of the army power when it matches the run or beats it, and when it
        // falls short.
        Engine::Color m_BestPowerColor{0.2f, 0.85f, 0.3f, 1};
        Engine::Color m_WorstPowerColor{0.9f, 0.25f, 0.2f, 1};
        Engine::ObjectRef<Engine::UI::AlphaGroup> m_ArmyPowerPanel;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_FreeIndicators;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_PriceIndicators;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // For the tutorial's steps.
        Engine::SceneObject* MapInfoPanel() const;
        Engine::SceneObject* FactionRestrictions() const;
        Engine::SceneObject* PerksPanelObject() const;
        Engine::UI::Button* RollButton() const { return m_RollPerksButton.Get(); }
        Engine::UI::Button* ReRollButton() const { return m_ReRollPerksButton.Get(); }
        Engine::UI::Button* PlayButton() const { return m_PlayButton.Get(); }
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& FreeIndicators() const { return m_FreeIndicators; }
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& PriceIndicators() const { return m_PriceIndicators; }

        // Bound to the buttons; each runs on the frame loop.
        void OnRollPerksButtonClicked();
        void OnRerollPerksButtonClicked();
        void OnButtonPlayClicked();
        // Bound to the close button; refused while a roll runs.
        void Close() { CloseScreen(); }
        Engine::Task<> RollPerksAsync();
        Engine::Task<> RerollPerksAsync();
        Engine::Task<> PlayAsync();
        // The tutorial's free, scripted rolls.
        Engine::Task<> TutorialRollPerks();
        Engine::Task<> TutorialRerollPerks();

        bool IsRolling() const { return m_IsRolling; }
        const PerkList& Perks() const { return m_Perks; }

        // The army power's text colour for a score against the run's power: unsaturated at an
        // equal score, the best colour at twice the power and above, the worst at half and below;
        // a ratio that is no number is unsaturated too.
        static Engine::Color PowerColor(float ratio, const Engine::Color& best, const Engine::Color& worst);
        // The score of the best stacks no restricted faction holds, each buffed by the perks.
        int64_t TopArmyScoreWithPerks(const PerkList& perks) const;
        void RefreshArmyScore(const PerkList& perks);

        bool OnCanHideScreen(bool isTopScreen) override;

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;

    private:
        // Pays the cost, or opens the shop at its currency and answers false.
        Engine::Task<bool> TrySpend(Korvel::Framework::Currencies::CurrencyChange cost);
        void Refund(const Korvel::Framework::Currencies::CurrencyChange& cost);
        void SetButtonsInteractable(bool interactable);
        // The play layout (play and reroll) once perks are rolled, else the roll layout.
        void SetPlayLayout(bool play);
        void SetArmyPowerShown(bool shown);
        void StartRolling();
        void StopRolling();
        using RollStep = Engine::Task<> (AdventureMainPopup::*)(bool& rolled);
        // Runs the step with the buttons locked and the popup held open, however it ends; a paid
        // step that fails before it rolled anything gives the price back.
        Engine::Task<> WhileRolling(RollStep step, std::optional<Korvel::Framework::Currencies::CurrencyChange> paid);
        // A new run when none exists, announced with the shown roll price, and its details.
        Engine::Task<> RollRun();
        // Kept and offered, dealt onto the cards, then the army power and the play layout.
        Engine::Task<> ShowRolledPerks(PerkList perks);
        // The same after the cards turn, announced with the shown reroll price.
        Engine::Task<> ShowRerolledPerks(PerkList perks);
        Engine::Task<> RollRunAndPerks(bool& rolled);
        Engine::Task<> RerollRunPerks(bool& rolled);
        Engine::Task<> TutorialRoll(bool& rolled);
        Engine::Task<> TutorialReroll(bool& rolled);
        Korvel::Framework::Currencies::CurrencyChange ShownCost(
            const Engine::ObjectRef<Screens::CurrencyChangeView>& view) const;
        void KeepPerks(PerkList perks);
        // The tutorial's fixed perk: buff template, rarity entry and allowed faction by index.
        std::shared_ptr<Settings::Perk> TutorialPerk(size_t buffTemplate, size_t rarityEntry,
                                                     const std::shared_ptr<Heroes::Fraction>& fraction) const;
        std::vector<std::shared_ptr<Heroes::Fraction>> AllowedFractions() const;

        Adventure::IAdventureService* m_AdventureService = nullptr;
        Adventure::IPerksService* m_PerksService = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        PerkList m_Perks;
        bool m_IsRolling = false;
    };
} // namespace Scripts::Runtime::AdventureScreens
