/*
 * Sells the roll of a new run with its perks, the reroll of those perks, and starts the run. A
 * paid click goes through TrySpend and then WhileRolling, which locks the popup, runs one roll
 * step and unlocks it again, refunding when the step failed too early. The perks service holds the
 * rolled perks between showings, so a popup opened again continues with them. The tutorial uses
 * the same path with fixed perks and no payment. After a roll the army's score with the perks is
 * set against the map's power and coloured by the ratio.
 */
#include "game/AdventureScreens/AdventureMainPopup.h"

#include "engine/core/ColorHsv.h"
#include "framework/Core/Messages.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/Adventure/AdventureGeneratedEventArgs.h"
#include "game/Adventure/AdventureInfo.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Adventure/IPerksService.h"
#include "game/Adventure/PerksService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Players/FactionBuffModificator.h"
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/UnitConditions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::AdventureScreens
{
    namespace
    {
        using Events::ChannelId;
        using Korvel::Framework::Currencies::CurrencyChange;
        namespace Core = External_Assets::HexCombat::Scripts::Core;

        // Failing here, at initialization, lets the rest of the class use the service pointers
        // without null checks.
        template <typename T> T* Required(Boothstrap::IZelvanGameContext& context, const char* what)
        {
            T* service = context.ServiceLocator().Get<T>();
            if (service == nullptr)
                throw std::logic_error(std::string("AdventureMainPopup needs the ") + what);
            return service;
        }

        // Switches the button's whole object on or off, whereas SetInteractable leaves it visible
        // and only blocks it.
        void SetShown(const Engine::ObjectRef<Engine::UI::Button>& button, bool shown)
        {
            if (Engine::UI::Button* control = button.Get())
                control->Owner()->SetActive(shown);
        }

        void SetInteractable(const Engine::ObjectRef<Engine::UI::Button>& button, bool interactable)
        {
            if (Engine::UI::Button* control = button.Get())
                control->SetInteractable(interactable);
        }

        void SetCost(const Engine::ObjectRef<Screens::CurrencyChangeView>& view, const CurrencyChange& cost)
        {
            if (Screens::CurrencyChangeView* shown = view.Get())
                shown->SetCurrencyChange(cost);
        }

        // A new run, or new perks for it, with what the shown price asked.
        template <typename Channel>
        void PublishRoll(const Channel& channel, Adventure::IAdventureService& adventure, const CurrencyChange& price)
        {
            Adventure::AdventureGeneratedEventArgs args;
            const auto& info = adventure.GetAdventureInfo();
            args.AdventureUid = info.AdventureGuid;
            args.ArenaRank = info.ArenaRank;
            args.MapDefinition = adventure.GetAdventureMap();
            args.Price = price;
            // The arguments live on this stack frame, so a listener must not keep the pointer
            // after the publish returns.
            Korvel::Framework::Core::Messages::Publish(channel, &args);
        }
    } // namespace

    void AdventureMainPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_AdventureService = Required<Adventure::IAdventureService>(context, "adventure service");
        m_PerksService = Required<Adventure::IPerksService>(context, "perks service");
        m_CurrencyInventory = Required<Currencies::ICurrencyInventory>(context, "currency inventory");
        m_PlayerArmy = Required<Player::IPlayerArmy>(context, "player army");
        m_UnitCardService = Required<Cards::Units::IZelvanUnitCardService>(context, "unit card service");
    }

    Engine::SceneObject* AdventureMainPopup::MapInfoPanel() const
    {
        AdventureMapDetails* details = m_AdventureMapDetails.Get();
        return details != nullptr ? details->Owner() : nullptr;
    }

    Engine::SceneObject* AdventureMainPopup::FactionRestrictions() const
    {
        AdventureMapDetails* details = m_AdventureMapDetails.Get();
        return details != nullptr ? details->FactionRestrictions() : nullptr;
    }

    Engine::SceneObject* AdventureMainPopup::PerksPanelObject() const
    {
        PerksPanel* panel = m_PerksPanel.Get();
        return panel != nullptr ? panel->Owner() : nullptr;
    }

    // The map details are awaited before the prices are set. Army power starts hidden, and OnShow
    // reveals it again if perks are already rolled.
    Engine::Task<> AdventureMainPopup::OnSetupBeforeShow()
    {
        if (AdventureMapDetails* details = m_AdventureMapDetails.Get())
            co_await details->UpdateDetails(*m_AdventureService);
        SetCost(m_RollPerksCost, m_PerksService->GetPerksRollCost());
        SetCost(m_ReRollPerksCost, m_PerksService->GetPerksReRollCost());
        SetArmyPowerShown(false);
        m_IsRolling = false;
    }

    void AdventureMainPopup::OnShow(bool)
    {
        SetButtonsInteractable(true);
        SetPlayLayout(false);
        // Perks left from an earlier showing are already rolled: they appear uncovered at once,
        // and the player gets play and reroll instead of the first roll. With none, the cards go
        // back to their start.
        const PerkList& preRolled = m_PerksService->PreRolledPerks();
        if (!preRolled.empty())
        {
            if (PerksPanel* panel = m_PerksPanel.Get())
                panel->ShowPreRolledPerks(preRolled);
            RefreshArmyScore(preRolled);
            SetArmyPowerShown(true);
            SetPlayLayout(true);
        }
        else if (PerksPanel* panel = m_PerksPanel.Get())
            panel->Refresh();
    }

    // Refuses to hide during a roll, so the screen stays up while a step is still working with its
    // cards and views. WhileRolling clears the flag on success and on failure.
    bool AdventureMainPopup::OnCanHideScreen(bool)
    {
        return !m_IsRolling;
    }

    void AdventureMainPopup::OnRollPerksButtonClicked()
    {
        RollPerksAsync().Forget();
    }

    void AdventureMainPopup::OnRerollPerksButtonClicked()
    {
        RerollPerksAsync().Forget();
    }

    void AdventureMainPopup::OnButtonPlayClicked()
    {
        PlayAsync().Forget();
    }

    // True only once the cost is spent. A shortage asks for the shop and gives false, and the
    // player has to press again after buying. A cost without a currency also gives false, with no
    // shop request.
    Engine::Task<bool> AdventureMainPopup::TrySpend(CurrencyChange cost)
    {
        const Korvel::Framework::Currencies::GameCurrency* currency = cost.Currency.Get();
        if (currency != nullptr && m_CurrencyInventory->HasEnough(cost, std::string(SpendReason)))
        {
            m_CurrencyInventory->WithReason(std::string(SpendReason), std::nullopt)->Spend(cost);
            co_return true;
        }
        // The shop sits above these screens: the request goes through the bus, and the command
        // pipeline opens the shop at the currency.
        if (currency != nullptr)
            Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Shop::CURRENCY_REQUESTED,
                                                       cost.Currency.Get());
        co_return false;
    }

    // Books the return under the same reason as the spending, so the two entries belong together.
    void AdventureMainPopup::Refund(const CurrencyChange& cost)
    {
        if (cost.Currency.Get() != nullptr)
            m_CurrencyInventory->WithReason(std::string(SpendReason), std::nullopt)->Add(cost);
    }

    void AdventureMainPopup::StartRolling()
    {
        m_IsRolling = true;
        SetButtonsInteractable(false);
    }

    void AdventureMainPopup::StopRolling()
    {
        SetButtonsInteractable(true);
        m_IsRolling = false;
    }

    // Stores the perks twice: the popup's copy feeds the cards and the score, while PlayAsync and
    // the next OnShow read the service's.
    void AdventureMainPopup::KeepPerks(PerkList perks)
    {
        m_Perks = std::move(perks);
        m_PerksService->SetPreRolledPerks(m_Perks);
    }

    Engine::Task<> AdventureMainPopup::RollPerksAsync()
    {
        // The price is read once and passed on, so a refund returns exactly what was spent even if
        // the service's price has moved since.
        const CurrencyChange cost = m_PerksService->GetPerksRollCost();
        const bool paid = co_await TrySpend(cost);
        if (!paid)
            co_return;
        auto rolling = WhileRolling(&AdventureMainPopup::RollRunAndPerks, cost);
        co_await rolling;
    }

    Engine::Task<> AdventureMainPopup::RerollPerksAsync()
    {
        const CurrencyChange cost = m_PerksService->GetPerksReRollCost();
        const bool paid = co_await TrySpend(cost);
        if (!paid)
            co_return;
        auto rolling = WhileRolling(&AdventureMainPopup::RerollRunPerks, cost);
        co_await rolling;
    }

    Engine::Task<> AdventureMainPopup::TutorialRollPerks()
    {
        // No price is handed over, so a failure in the tutorial's step refunds nothing.
        auto rolling = WhileRolling(&AdventureMainPopup::TutorialRoll, std::nullopt);
        co_await rolling;
    }

    Engine::Task<> AdventureMainPopup::TutorialRerollPerks()
    {
        auto rolling = WhileRolling(&AdventureMainPopup::TutorialReroll, std::nullopt);
        co_await rolling;
    }

    Engine::Task<> AdventureMainPopup::PlayAsync()
    {
        // The perks join the run before it is entered; the popup closes only after the entry has
        // finished.
        m_PerksService->AddPerks(m_PerksService->PreRolledPerks());
        co_await m_AdventureService->EnterAdventureAsync(DestroyToken());
        CloseScreen();
    }

    // The step reports through its flag: it sets it to true once the player has something for the
    // price. If InitAdventureAsync throws, the flag is still false and the price goes back; if the
    // card animation throws later, the price is kept. The flag lives in this coroutine's frame,
    // which outlasts the awaited step.
    Engine::Task<> AdventureMainPopup::WhileRolling(RollStep step, std::optional<CurrencyChange> paid)
    {
        StartRolling();
        bool rolled = false;
        try
        {
            co_await (this->*step)(rolled);
        }
        catch (...)
        {
            // Nothing rolled: the price goes back. Either way the popup can close again.
            if (paid && !rolled)
                Refund(*paid);
            StopRolling();
            // The failure still reaches whoever awaits the roll; only the popup's own state is put
            // right here.
            throw;
        }
        StopRolling();
    }

    Engine::Task<> AdventureMainPopup::RollRun()
    {
        // The run has to exist first: the event below reads its id, arena and map, and the details
        // panel draws from it.
        co_await m_AdventureService->InitAdventureAsync(DestroyToken());
        PublishRoll(ChannelId::Adventure::ADVENTURE_GENERATED, *m_AdventureService, ShownCost(m_RollPerksCost));
        if (AdventureMapDetails* details = m_AdventureMapDetails.Get())
            co_await details->UpdateDetails(*m_AdventureService);
    }

    Engine::Task<> AdventureMainPopup::ShowRolledPerks(PerkList perks)
    {
        // Kept before the animation starts, so the perks are already with the service if the
        // animation fails.
        KeepPerks(std::move(perks));
        if (PerksPanel* panel = m_PerksPanel.Get())
            co_await panel->AnimatePerksRoll(m_Perks);
        SetArmyPowerShown(true);
        RefreshArmyScore(m_Perks);
        // The play button appears here but stays blocked until WhileRolling calls StopRolling.
        SetPlayLayout(true);
    }

    Engine::Task<> AdventureMainPopup::ShowRerolledPerks(PerkList perks)
    {
        KeepPerks(std::move(perks));
        if (PerksPanel* panel = m_PerksPanel.Get())
        {
            // The cards finish turning before the first new perk is dealt. The army power panel is
            // not switched on here, as the first roll or OnShow has done that.
            co_await panel->PrepareReroll();
            co_await panel->AnimatePerksRoll(m_Perks);
        }
        PublishRoll(ChannelId::Adventure::PERKS_REROLLED, *m_AdventureService, ShownCost(m_ReRollPerksCost));
        RefreshArmyScore(m_Perks);
        SetPlayLayout(true);
    }

    Engine::Task<> AdventureMainPopup::RollRunAndPerks(bool& rolled)
    {
        co_await RollRun();
        // From here the price is kept, since a new run exists even if drawing the perks fails.
        rolled = true;
        PerkList perks = m_PerksService->RollPerks(m_AdventureService->GetRestrictedFractions(), PerksPerRoll);
        co_await ShowRolledPerks(std::move(perks));
    }

    Engine::Task<> AdventureMainPopup::RerollRunPerks(bool& rolled)
    {
        PerkList perks = m_PerksService->RollPerks(m_AdventureService->GetRestrictedFractions(), PerksPerRoll);
        // No new run is made here, so the drawn perks are what the price buys: a failed draw is
        // refunded, a failed animation is not.
        rolled = true;
        co_await ShowRerolledPerks(std::move(perks));
        // Raised after ShowRerolledPerks, which publishes the price shown on the button. Raising
        // the count and refreshing the cost earlier would publish the next reroll's price instead
        // of this one's.
        m_PerksService->IncreaseReRollCount();
        SetCost(m_ReRollPerksCost, m_PerksService->GetPerksReRollCost());
    }

    Engine::Task<> AdventureMainPopup::TutorialRoll(bool&)
    {
        co_await RollRun();
        // Asked only after RollRun, because the allowed factions depend on the new run's
        // restrictions. Fewer than three factions make at() throw.
        const auto fractions = AllowedFractions();
        PerkList perks{TutorialPerk(0, 0, fractions.at(0)), TutorialPerk(1, 0, fractions.at(1)),
                       TutorialPerk(0, 1, fractions.at(2))};
        co_await ShowRolledPerks(std::move(perks));
    }

    Engine::Task<> AdventureMainPopup::TutorialReroll(bool&)
    {
        const auto fractions = AllowedFractions();
        const auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::PerksSettings>();
        const size_t rarities = settings != nullptr ? settings->PerkRaritySettings.size() : 0;
        // The count is unsigned, so with a single rarity the subtraction of 2 below would wrap to
        // a huge index. With five rarities the second perk takes entry 3 and the last one entry 4.
        if (rarities < 2)
            throw std::logic_error("The tutorial's reroll needs at least two perk rarities");
        // The first and the last share faction and buff, so they merge.
        PerkList perks{TutorialPerk(0, 2, fractions.at(0)), TutorialPerk(1, rarities - 2, fractions.at(1)),
                       TutorialPerk(0, rarities - 1, fractions.at(0))};
        co_await ShowRerolledPerks(std::move(perks));
        // The reroll count is not raised on this path, unlike in RerollRunPerks.
        SetCost(m_ReRollPerksCost, m_PerksService->GetPerksReRollCost());
    }

    std::vector<std::shared_ptr<Heroes::Fraction>> AdventureMainPopup::AllowedFractions() const
    {
        const auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::PerksSettings>();
        if (settings == nullptr)
            throw std::logic_error("The tutorial's perks need the perk settings");
        // Works from the same restricted factions as a real roll, so the tutorial's perks suit the
        // run.
        return Adventure::PerksService::AllowedFractions(*settings, m_UnitCardService,
                                                         m_AdventureService->GetRestrictedFractions());
    }

    // Builds the perk by hand instead of drawing it: the buff and the faction are chosen
    // separately, while chance and value come with the rarity entry. An index outside the
    // settings' lists throws.
    std::shared_ptr<Settings::Perk> AdventureMainPopup::TutorialPerk(
        size_t buffTemplate, size_t rarityEntry, const std::shared_ptr<Heroes::Fraction>& fraction) const
    {
        const auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::PerksSettings>();
        if (settings == nullptr)
            throw std::logic_error("The tutorial's perks need the perk settings");
        const Settings::PerkRaritySettings& rarity = settings->PerkRaritySettings.at(rarityEntry);
        auto perk = std::make_shared<Settings::Perk>();
        perk->BuffTemplate = settings->PerkBuffTemplates.at(buffTemplate);
        perk->Rarity = rarity.Rarity.Shared();
        perk->Chance = rarity.Chance;
        perk->Value = rarity.Value;
        perk->Fraction = fraction;
        return perk;
    }

    // Turns the ratio of score to power into a saturation and keeps the hue and brightness of the
    // chosen colour. Even strength gives no saturation; at 2 and above the best colour is full, at
    // 0.5 and below the worst one is. A ratio of 1.5 gives t = 0.5, the best colour at half
    // saturation; 0.75 also gives t = 0.5, inverted to half of the worst colour.
    Engine::Color AdventureMainPopup::PowerColor(float ratio, const Engine::Color& best, const Engine::Color& worst)
    {
        float lower = 1;
        float upper = 2;
        const Engine::Color* color = &best;
        bool inverted = false;
        if (ratio < 1)
        {
            lower = 0.5f;
            upper = 1;
            color = &worst;
            inverted = true;
        }
        // A ratio that is no number (no score against no power) stays unsaturated.
        float t = std::isnan(ratio) ? 0.0f : (std::clamp(ratio, lower, upper) - lower) / (upper - lower);
        // Clamping does not remove a NaN, which is why it is replaced before this point.
        t = std::clamp(t, 0.0f, 1.0f);
        const Engine::Hsv hsv = Engine::ColorHsv::RGBToHSV(*color);
        // The saturation of the given colour is replaced, not scaled, so a pale best colour still
        // ends fully saturated.
        return Engine::ColorHsv::HSVToRGB(hsv.h, inverted ? 1 - t : t, hsv.v, true);
    }

    int64_t AdventureMainPopup::TopArmyScoreWithPerks(const PerkList& perks) const
    {
        std::vector<std::shared_ptr<Core::UnitBuffCombatModificator>> buffs;
        // Perks that share faction and buff are merged first, so the score counts the combined
        // buff and not the separate cards. Empty entries are skipped.
        for (const auto& perk : Adventure::PerksService::MergePerks(perks))
            if (perk != nullptr)
                buffs.push_back(Core::PlayerFactionBuff(perk->BuffTemplate, perk->Value, perk->Fraction));
        const std::vector<std::shared_ptr<Units::UnitTemplateConstrain>> constraints{
            m_AdventureService->GetUnitConstraints()};
        // The buffs are lent by pointer to a local list, valid for this call only. The run's unit
        // constraints go along with them.
        return m_PlayerArmy->GetArmyScore(&buffs, constraints);
    }

    void AdventureMainPopup::RefreshArmyScore(const PerkList& perks)
    {
        const int64_t score = TopArmyScoreWithPerks(perks);
        // Done in floating point: a score of 1500 against a power of 1000 gives 1.5. A power of
        // zero gives infinity, shown as the full best colour, or NaN when the score is zero too,
        // which PowerColor handles.
        const float ratio = static_cast<float>(score) / m_AdventureService->GetModifiedAdventurePower();
        if (Engine::UI::Text* text = m_ArmyPowerText.Get())
        {
            text->SetColor(PowerColor(ratio, m_BestPowerColor, m_WorstPowerColor));
            text->SetText(Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(score, 1));
        }
    }

    void AdventureMainPopup::SetButtonsInteractable(bool interactable)
    {
        SetInteractable(m_RollPerksButton, interactable);
        SetInteractable(m_ReRollPerksButton, interactable);
        SetInteractable(m_PlayButton, interactable);
    }

    // Roll and reroll are never offered together: before the first roll only the roll button
    // shows, afterwards play and reroll take its place.
    void AdventureMainPopup::SetPlayLayout(bool play)
    {
        SetShown(m_PlayButton, play);
        SetShown(m_ReRollPerksButton, play);
        SetShown(m_RollPerksButton, !play);
    }

    // Hides by transparency, so the panel's object stays active and its text can be updated while
    // unseen.
    void AdventureMainPopup::SetArmyPowerShown(bool shown)
    {
        if (Engine::UI::AlphaGroup* panel = m_ArmyPowerPanel.Get())
            panel->SetAlpha(shown ? 1.0f : 0.0f);
    }

    // Reads the price from the view, not from the service, so events carry what the player saw.
    // Without a view the price is a default one.
    CurrencyChange AdventureMainPopup::ShownCost(const Engine::ObjectRef<Screens::CurrencyChangeView>& view) const
    {
        const Screens::CurrencyChangeView* shown = view.Get();
        return shown != nullptr ? shown->Currency() : CurrencyChange{};
    }
} // namespace Scripts::Runtime::AdventureScreens
