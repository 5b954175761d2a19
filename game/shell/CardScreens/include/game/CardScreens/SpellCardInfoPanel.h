#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/UnitUpgradePanel.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <memory>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::CardScreens
{
    // A spell card's mana cost, amount and duration with the green change the next level brings,
    // the copies toward that level with its upgrade button, and the animation after an upgrade.
    class SpellCardInfoPanel : public Engine::Behaviour<SpellCardInfoPanel>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SpellCardInfoPanel, Boothstrap::IInitializableContext);

        using SpellCard = Scripts::Cards::Spells::SpellCard;
        using SpellCardStats = Scripts::Cards::Spells::SpellCardStats;

        static constexpr const char* UpgradeCheckSource = "Spell_Card_upgrade";

        Engine::ObjectRef<Engine::UI::Text> ManaText;
        Engine::ObjectRef<Engine::UI::Text> SpellType;
        Engine::ObjectRef<Engine::UI::Text> AmountText;
        Engine::ObjectRef<Engine::UI::Text> DurationText;
        Engine::ObjectRef<Engine::UI::Text> DurationLabel;
        // All optional.
        Engine::ObjectRef<Engine::Render::ParticleSystem> ManaUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> AmountUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> DurationUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> UpgradeFx;
        Engine::ObjectRef<Engine::SceneObject> AmountParent;
        Engine::ObjectRef<Engine::SceneObject> DurationParent;
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitUpgradePanel> UpgradeDetails;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> UpgradeSound;

        // The owned card shown, asked to be upgraded: affordable or not, the owner decides.
        Engine::Event<const std::shared_ptr<Spells::ZelvanSpellCard>&> OnUpgradeClick;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // An owned card against its next level, when it can reach it.
        void SetSpell(std::shared_ptr<Spells::ZelvanSpellCard> spellCard);
        // A card not owned: its first level alone.
        void SetSpell(const SpellCard& spell);
        void UpgradeClick();
        // After the upgrade, with the spell at its new level: the numbers that improved turn into
        // their new values one by one, then every text is written anew.
        Engine::Sequence UpgradeEffect(const Spells::DynamicHeroSpell& spellInfo);

        const std::shared_ptr<Spells::ZelvanSpellCard>& Card() const { return m_SpellCard; }
        float ManaDelta() const { return m_ManaDelta; }
        float AmountDelta() const { return m_AmountDelta; }

    protected:
        void Start() override;

    private:
        void SetDetails(const SpellCard& card, const SpellCardStats& stats, const SpellCardStats* compared);
        bool CanPay() const;

        std::shared_ptr<Spells::ZelvanSpellCard> m_SpellCard;
        float m_ManaDelta = 0;
        float m_AmountDelta = 0;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
