/*
 * Keeps the battle log as one growing string and shows it in a panel that rolls open and shut.
 * Attacks and deaths append to m_BattleInfo whether or not the panel is open, and FlushInfo copies
 * the log to the label only while m_BattleMessagesInfoVisible is set. InfoPanelRolloutClick flips
 * that flag, tweens the panel's lower anchor and fills or empties the label. Clear empties the log
 * and forces the panel shut.
 */
#include "game/UI/CombatScreen/BattleInfoPanel.h"

#include "engine/text/NumberFormat.h"
#include "engine/tween/Tween.h"

#include "Terms.h"

namespace Scripts::UI::CombatScreen
{
    namespace
    {
        constexpr float RollTime = 0.6f;

        // A null unit gives an empty bold name, so the log line is still built.
        std::string NamePiece(const External_Assets::HexCombat::Scripts::Core::IUnit* unit)
        {
            return "<b>" + (unit != nullptr ? unit->Name() : std::string()) + "</b>";
        }

        // Both callbacks go through a reference and check it, so a rect that goes away during the
        // roll is skipped. The getter reads the anchor as it stands, which lets a roll begin from
        // a half-open position.
        Engine::Tween AnchorMinTo(Engine::UI::LayoutRect* rect, Engine::Vector2 end)
        {
            Engine::ObjectRef<Engine::UI::LayoutRect> ref(rect);
            return Engine::Tween::To(std::function<Engine::Vector2()>(
                                         [ref]
                                         {
                                             const auto* at = ref.Get();
                                             return at != nullptr ? at->AnchorMin() : Engine::Vector2{};
                                         }),
                                     std::function<void(Engine::Vector2)>(
                                         [ref](Engine::Vector2 value)
                                         {
                                             if (auto* at = ref.Get())
                                                 at->SetAnchorMin(value);
                                         }),
                                     end, RollTime)
                .Target(rect);
        }
    } // namespace

    void BattleInfoPanel::Initialize()
    {
        m_BattleInfo.clear();
    }

    void BattleInfoPanel::SetVisibleText(const std::string& text)
    {
        if (Engine::UI::Text* label = BattleInfoText.Get())
            label->SetText(text);
    }

    void BattleInfoPanel::Clear()
    {
        m_BattleInfo.clear();
        SetVisibleText(std::string());
        InfoPanelRolloutClick(true);
    }

    void BattleInfoPanel::UnitAttacked(const External_Assets::HexCombat::Scripts::Core::AttackEventArgs& attack)
    {
        // An attack that carries no Damage is logged with zero damage, no kills and no critical
        // hit.
        const float fullDamage = attack.Damage ? attack.Damage->FullDamage : 0.0f;
        const int stackDead = attack.Damage ? attack.Damage->StackDead : 0;
        const bool critical = attack.Damage && attack.Damage->IsCriticalHit;
        const std::string damage = Engine::Text::Format("<color=red>{0:0}</color>", {fullDamage});
        std::string killsFormat;
        m_BattleInfo += "\n";
        if (attack.Attacker != nullptr)
        {
            // The term's pattern sees the attacker as {0}, the defender as {1}, the critical text
            // or an empty string as {2} and the coloured damage as {3}; a changed order here would
            // have to be matched in the term.
            m_BattleInfo += Engine::Text::Format(Terms::Get(Terms::Attack),
                                                 {NamePiece(attack.Attacker), NamePiece(attack.Defender),
                                                  critical ? Terms::Get(Terms::CriticalHit) : std::string(), damage});
            killsFormat = "{0} {1}.";
        }
        else
        {
            m_BattleInfo += Engine::Text::Format(Terms::Get(Terms::Damage), {NamePiece(attack.Defender), damage});
            killsFormat = "{0} {1}";
        }
        // Zero kills add nothing to the line; three kills add "3", a space and the Died term.
        if (stackDead >= 1)
            m_BattleInfo += Engine::Text::Format(killsFormat, {stackDead, Terms::Get(Terms::Died)});
        FlushInfo();
    }

    void BattleInfoPanel::UnitDied(const External_Assets::HexCombat::Scripts::Core::IUnit* unit1)
    {
        m_BattleInfo += "\n" + NamePiece(unit1) + " " + Terms::Get(Terms::Died) + ".";
        FlushInfo();
    }

    void BattleInfoPanel::FlushInfo()
    {
        if (m_BattleMessagesInfoVisible)
            SetVisibleText(m_BattleInfo);
    }

    // An anchor height of 0.85 is the closed state and 0 the open one. With forceHide the panel
    // goes to the closed state whatever the flag says; otherwise each call toggles it.
    void BattleInfoPanel::InfoPanelRolloutClick(bool forceHide)
    {
        Engine::UI::LayoutRect* rect = m_Rect.Get();
        if (forceHide || m_BattleMessagesInfoVisible)
        {
            if (rect != nullptr)
            {
                Engine::ObjectRef<BattleInfoPanel> self(this);
                // The label is emptied when the roll ends and not before, so the text stays
                // readable while the panel closes.
                AnchorMinTo(rect, {0.0f, 0.85f})
                    .OnComplete(
                        [self]
                        {
                            if (BattleInfoPanel* panel = self.Get())
                                panel->SetVisibleText(std::string());
                        });
            }
            // Dropped at once and not at the end of the roll, so messages that arrive meanwhile go
            // into the log alone.
            m_BattleMessagesInfoVisible = false;
            if (Engine::Transform* arrow = ArrowGraphic.Get())
                arrow->SetLocalScale({1, 1, 1});
        }
        else
        {
            // Brings the label up to date, as FlushInfo held back whatever was logged while the
            // panel was closed.
            SetVisibleText(m_BattleInfo);
            if (rect != nullptr)
                AnchorMinTo(rect, {0.0f, 0.0f});
            m_BattleMessagesInfoVisible = true;
            if (Engine::Transform* arrow = ArrowGraphic.Get())
                arrow->SetLocalScale({1, -1, 1});
        }
    }
} // namespace Scripts::UI::CombatScreen
