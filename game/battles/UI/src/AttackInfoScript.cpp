/*
 * Fills a preview card with the damage and kill range of an attack, and shows or hides the card
 * with tweens. SetAttackResult writes the texts and picks the row to display. Show mirrors the
 * card's parts when it reaches into the right half of the screen, and OnHidden mirrors them back.
 * m_Hiding holds the hide tween, and both Show and Hide consult it, so a show requested during a
 * hide waits until OnHidden carries it out.
 */
#include "game/UI/CombatScreen/AttackInfoScript.h"

#include "engine/render/Screen.h"
#include "engine/text/NumberFormat.h"
#include "framework/Animation/TweenExtensions.h"

#include "Terms.h"

#include <cmath>

namespace Scripts::UI::CombatScreen
{
    using Korvel::Framework::Components::Extensions::TweenExtensions;

    // Bounds that lie within 0.09 of each other collapse into one number: 12.0 and 12.05 give
    // "12", while 10 and 14 give "10 - 14".
    std::string AttackInfoScript::DamageText(float minimum, float maximum)
    {
        if (std::fabs(minimum - maximum) > 0.09f)
            return Engine::Text::Format("{0:0} - {1:0}", {minimum, maximum});
        return Engine::Text::Format("{0:0}", {minimum});
    }

    std::string AttackInfoScript::KillsText(int minimum, int maximum)
    {
        if (minimum == maximum)
            return Engine::Text::Format("{0:0}", {minimum});
        return Engine::Text::Format("{0:0} - {1:0}", {minimum, maximum});
    }

    void AttackInfoScript::LimitRowsLayoutWidth(bool DoLimit)
    {
        for (auto& row : RowsToLimitWidth)
        {
            Engine::UI::LayoutElement* element = row.Get();
            if (element == nullptr)
                continue;
            // A width of -1 is written when no limit applies. With a RowWidthLimit of 200, a row
            // now 260 wide gets 200 and one 150 wide gets -1.
            float width = -1;
            if (DoLimit)
            {
                const auto* rect = element->GetComponent<Engine::UI::LayoutRect>();
                const float current = rect != nullptr ? rect->GetRect().width : 0.0f;
                if (RowWidthLimit <= current)
                    width = RowWidthLimit;
            }
            element->SetPreferredWidth(width);
        }
    }

    void AttackInfoScript::SetAttackResult(const External_Assets::HexCombat::Scripts::Core::AttackPreview& result)
    {
        // The old limits come off before the texts change and are worked out again at the end.
        LimitRowsLayoutWidth(false);
        // Stands in for a missing bound. The references below may point at it, so it has to live
        // as long as they do.
        const External_Assets::HexCombat::Scripts::Core::AttackResult none;
        const auto& minimum = result.Minimum ? *result.Minimum : none;
        const auto& maximum = result.Maximum ? *result.Maximum : none;
        const bool immune = result.Resistance >= ImmuneResistance;

        std::string damage = DamageText(minimum.FullDamage, maximum.FullDamage);
        std::string kills = KillsText(minimum.StackDead, maximum.StackDead);
        // Immunity replaces both texts, so the term appears whichever row is displayed.
        if (immune)
            damage = kills = Terms::Get(Terms::Immune);
        if (auto* text = DamageStat.Get())
            text->SetText(damage);
        if (auto* text = DeathStat.Get())
            text->SetText(kills);

        // The upper bound alone decides: a range of 0 to 2 kills displays the death row and hides
        // the damage row. With no possible kill, no damage and no immunity, both rows are hidden.
        const bool mayKill = maximum.StackDead >= 1;
        if (auto* row = DamageRow.Get())
            row->SetActive(!mayKill && (maximum.FullDamage > 0 || immune));
        if (auto* row = DeathRow.Get())
            row->SetActive(mayKill);

        if (auto* icon = Icon.Get())
        {
            icon->SetSprite(result.AttackIcon);
            icon->SetColor(immune ? Engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : Engine::Color::White());
        }
        LimitRowsLayoutWidth(true);
    }

    // Pivot, anchors and alignment are set outright, but x is negated, so two calls in a row for
    // the same side would bring x back to its old sign. Calls for one transform therefore have to
    // alternate, and Offset records which side is in force.
    void AttackInfoScript::Flip(Engine::Transform* transform, bool left)
    {
        if (transform == nullptr || transform->Owner() == nullptr)
            return;
        for (Engine::SceneObject* child : transform->Owner()->Children())
        {
            if (auto* rect = child->GetComponent<Engine::UI::LayoutRect>())
            {
                rect->SetPivot(left ? Engine::Vector2{1.0f, 0.5f} : Engine::Vector2{0.0f, 0.5f});
                const Engine::Vector2 anchor = left ? Engine::Vector2{0.0f, 0.5f} : Engine::Vector2{1.0f, 0.5f};
                rect->SetAnchorMin(anchor);
                rect->SetAnchorMax(anchor);
                Engine::Vector3 position = rect->LocalPosition();
                position.x = -position.x;
                rect->SetLocalPosition(position);
            }
            if (auto* text = child->GetComponent<Engine::UI::Text>())
                text->SetAlignment(left ? Engine::UI::TextAnchor::MiddleRight : Engine::UI::TextAnchor::MiddleLeft);
        }
    }

    void AttackInfoScript::FlipChildren(Engine::Transform* transform, bool left)
    {
        Offset = left;
        Flip(transform, left);
    }

    void AttackInfoScript::Show()
    {
        // Visible stays true until OnHidden, so during a hide this branch only notes the wish to
        // show again; on a card that is fully shown it does nothing.
        if (Visible)
        {
            if (m_Hiding->IsActive())
                m_ShowAfterHide = true;
            return;
        }
        Owner()->SetActive(true);
        if (const auto* rect = GetComponent<Engine::UI::LayoutRect>())
        {
            const auto corners = rect->GetWorldCorners();
            if (corners[2].x > static_cast<float>(Engine::Screen::Width() / 2))
            {
                Offset = true;
                for (auto& thing : ThingsToFlip)
                    Flip(thing.Get(), true);
            }
        }
        if (auto* panel = InfoPanel.Get())
            TweenExtensions::DOAnimateShow(panel, 0.2f);
        Visible = true;
    }

    void AttackInfoScript::Hide()
    {
        if (!Visible || m_Hiding->IsActive())
            return;
        // The tween may outlast the card, so its callback goes through a reference and checks it
        // before use.
        Engine::ObjectRef<AttackInfoScript> self(this);
        auto done = [self]
        {
            if (AttackInfoScript* card = self.Get())
                card->OnHidden();
        };
        // Without a panel there is no tween to wait for, so the hide finishes at once.
        if (auto* panel = InfoPanel.Get())
            *m_Hiding = TweenExtensions::DOAnimateHide(panel, 0.1f, done);
        else
            OnHidden();
    }

    void AttackInfoScript::OnHidden()
    {
        *m_Hiding = Engine::Sequence();
        Visible = false;
        if (Offset)
        {
            Offset = false;
            for (auto& thing : ThingsToFlip)
                Flip(thing.Get(), false);
        }
        // The pending show has to come last: Show returns early while Visible is true, and it
        // activates the owner that this line switches off. The wish is cleared first so that it is
        // served once.
        Owner()->SetActive(false);
        if (m_ShowAfterHide)
        {
            m_ShowAfterHide = false;
            Show();
        }
    }
} // namespace Scripts::UI::CombatScreen
