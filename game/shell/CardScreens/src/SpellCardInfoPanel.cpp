/*
 * Shows one spell's type, mana cost, duration and amount, next to what the following level would
 * change. Both SetSpell overloads end in SetDetails, which writes the texts and records the mana
 * and amount differences. UpgradeEffect later reads those differences to choose which lines to
 * animate, so it has to run before another SetSpell resets them. Initialize supplies the currency
 * inventory that CanPay needs, and Start binds the upgrade button, whose click is passed on
 * through OnUpgradeClick.
 */
#include "game/CardScreens/SpellCardInfoPanel.h"

#include "engine/ui/Button.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardUpgradePurchase.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Utils/FormatingExtensions.h"
#include "game/Utils/IntExtensions.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        namespace Format = Scripts::Runtime::Utils::FormatingExtensions;
        using Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat;

        // An unset or destroyed reference is skipped silently, so a layout may leave out any of
        // the optional labels.
        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (auto* label = text.Get())
                label->SetText(value);
        }

        void SetShown(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            if (auto* target = object.Get())
                target->SetActive(shown);
        }
    } // namespace

    void SpellCardInfoPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CurrencyInventory = context.ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (auto* upgrade = UpgradeDetails.Get())
            upgrade->Initialize(context);
    }

    void SpellCardInfoPanel::Start()
    {
        if (auto* upgrade = UpgradeDetails.Get())
            if (auto* button = upgrade->UpgradeButton.Get())
                button->onClick.Bind(this, &SpellCardInfoPanel::UpgradeClick);
    }

    // Takes the player's own card. A null pointer still replaces the held card, so CanPay answers
    // false afterwards, while the texts are left as they were.
    void SpellCardInfoPanel::SetSpell(std::shared_ptr<Spells::ZelvanSpellCard> spellCard)
    {
        m_SpellCard = std::move(spellCard);
        if (m_SpellCard == nullptr || m_SpellCard->Card() == nullptr)
            return;
        const SpellCard& definition = *m_SpellCard->Card();
        // The next level is looked up only when the card can be upgraded; at level 3 this compares
        // against level 4. A null here means SetDetails adds no green differences.
        const SpellCardStats* compared = m_SpellCard->IsUpgradable()
                                             ? &definition.GetLevelAttributes(m_SpellCard->CurrentState()->Level() + 1)
                                             : nullptr;
        SetDetails(definition, m_SpellCard->CurrentAtributes(), compared);
        if (auto* upgrade = UpgradeDetails.Get())
        {
            upgrade->Owner()->SetActive(true);
            upgrade->SetUnit(*m_SpellCard, false);
        }
    }

    // A bare definition has no player state, so it is shown with its level 1 attributes, without a
    // comparison and with the upgrade block hidden.
    void SpellCardInfoPanel::SetSpell(const SpellCard& spell)
    {
        SetDetails(spell, spell.GetLevelAttributes(1), nullptr);
        if (auto* upgrade = UpgradeDetails.Get())
            upgrade->Owner()->SetActive(false);
    }

    void SpellCardInfoPanel::SetDetails(const SpellCard& card, const SpellCardStats& stats,
                                        const SpellCardStats* compared)
    {
        // Cleared on each call, so a line that has no difference this time is not animated by
        // UpgradeEffect because of an earlier card.
        m_ManaDelta = 0;
        m_AmountDelta = 0;
        const auto* type = card.SpellType();
        SetText(SpellType, type != nullptr ? type->DisplayName() : std::string());

        std::string mana = std::to_string(stats.ManaCost);
        if (compared != nullptr && compared->ManaCost != stats.ManaCost)
        {
            // A cheaper next level shows as a positive reduction.
            m_ManaDelta = static_cast<float>(stats.ManaCost - compared->ManaCost);
            // With a cost of 30 now and 25 at the next level, the delta is 5 and the text reads 30
            // followed by a green "- 5".
            mana += " <color=green> - " + std::to_string(stats.ManaCost - compared->ManaCost) + "</color>";
        }
        SetText(ManaText, mana);

        const bool duration = type != nullptr && type->HasAdditionalParam;
        SetShown(DurationParent, duration);
        if (duration)
        {
            SetText(DurationLabel, type->AdditionalParamLabel());
            std::string range = Format::DurationLabel(stats);
            // The delta has two parts, x and y, and a change in either one is enough to append it.
            if (compared != nullptr)
                if (const auto delta = Format::DurationDelta(stats, *compared); delta.x != 0 || delta.y != 0)
                    range += " <color=green> + " + Format::ToLabel(delta) + "</color>";
            SetText(DurationText, range);
        }

        // A spell whose value is zero or less hides the whole amount block, and m_AmountDelta then
        // stays 0.
        SetShown(AmountParent, stats.Value > 0);
        if (stats.Value > 0)
        {
            std::string amount = WhiteSpaceFormat(stats.Value);
            if (compared != nullptr && compared->Value != stats.Value)
            {
                m_AmountDelta = compared->Value - stats.Value;
                amount += " <color=green> + " + WhiteSpaceFormat(m_AmountDelta) + "</color>";
            }
            SetText(AmountText, amount);
        }
    }

    bool SpellCardInfoPanel::CanPay() const
    {
        // False until both a card has been set and Initialize has found the inventory.
        if (m_SpellCard == nullptr || m_CurrencyInventory == nullptr)
            return false;
        return CardUpgradePurchase::CanPay(CardUpgradePurchase::PriceOf(*m_SpellCard, CardUpgradePurchase::Gold()),
                                           *m_CurrencyInventory, UpgradeCheckSource);
    }

    void SpellCardInfoPanel::UpgradeClick()
    {
        // Only the click effect depends on the price. The event goes out either way, so its
        // listeners must handle a player who cannot pay.
        if (CanPay())
            if (auto* effect = UpgradeFx.Get())
                effect->Play();
        OnUpgradeClick.Invoke(m_SpellCard);
    }

    Engine::Sequence SpellCardInfoPanel::UpgradeEffect(const Spells::DynamicHeroSpell& spellInfo)
    {
        Engine::Sequence sequence = Engine::Sequence::Create();
        if (auto* sound = UpgradeSound.Get())
            sound->Play();
        if (spellInfo.Card == nullptr)
            return sequence;
        // These are the attributes at the level spellInfo reports, while the deltas tested below
        // date from the last SetDetails call.
        const SpellCardStats& stats = spellInfo.Card->GetLevelAttributes(spellInfo.Level());
        if (m_ManaDelta > 0)
            Scripts::Runtime::Screens::AppendUpgradeStep(sequence, ManaUpgradeParticles, ManaText,
                                                         std::to_string(stats.ManaCost));
        if (m_AmountDelta > 0)
            Scripts::Runtime::Screens::AppendUpgradeStep(sequence, AmountUpgradeParticles, AmountText,
                                                         WhiteSpaceFormat(stats.Value));
        // The duration's change is shown in its text, which the rewrite below brings up to date.
        auto self = Engine::ObjectRef<SpellCardInfoPanel>(this);
        std::shared_ptr<const SpellCard> card = spellInfo.Card;
        sequence.AppendCallback(
            [self, card]
            {
                if (auto* panel = self.Get())
                {
                    // Prefers the held card, because that path restores the upgrade block and
                    // computes new deltas for the level after this one.
                    if (panel->m_SpellCard != nullptr)
                        panel->SetSpell(panel->m_SpellCard);
                    else
                        panel->SetSpell(*card);
                }
            });
        return sequence;
    }
} // namespace Scripts::Runtime::CardScreens
