/*
 * Draws one row of an ability's level list: its texts, its selection mark and the look of its
 * state. SetData has to run before SetState, which compares the ranks stored there.
 */
#include "game/CardScreens/AbilityLevelRow.h"

#include "engine/tween/Shortcuts.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void AbilityLevelRow::SetData(int heroRank, int32_t unlockRank, int32_t level, const std::string& description)
    {
        Level = level;
        m_HeroRank = heroRank;
        m_UnlockRank = unlockRank;
        if (auto* text = m_Level.Get())
            text->SetText(std::to_string(level));
        if (auto* text = m_Description.Get())
            text->SetText(description);
    }

    void AbilityLevelRow::SetSelected(bool active)
    {
        m_IsSelected = active;
        if (auto* selector = m_Selector.Get())
            selector->SetActive(active);
    }

    void AbilityLevelRow::SetState(AbilityLevelState state)
    {
        State = state;
        if (auto* lock = m_Lock.Get())
            lock->SetActive(state == AbilityLevelState::Locked);
        if (auto* obtained = m_Obtained.Get())
            obtained->Owner()->SetActive(state == AbilityLevelState::Purchased);
        if (auto* button = m_Button.Get())
            button->SetInteractable(state != AbilityLevelState::Purchased);
        if (auto* image = m_StateImage.Get())
        {
            // The state's numeric value is the index, so the graphics must stand in the order of
            // the enum.
            const auto& sprite = m_StateGraphics[static_cast<size_t>(state)];
            image->SetSprite(sprite);
            Engine::Color color = image->GetColor();
            // A state without a sprite turns the image transparent; the colour itself is kept.
            color.a = sprite != nullptr ? 1.0f : 0.0f;
            image->SetColor(color);
        }
        // Shown when the rank is what is lacking: rank 2 against unlock rank 4 shows "4". At rank
        // 4 a locked row shows just its lock.
        const bool badge = state == AbilityLevelState::Locked && m_HeroRank < m_UnlockRank;
        if (auto* text = m_UnlockRankBadgeText.Get(); text != nullptr && state == AbilityLevelState::Locked)
            text->SetText(std::to_string(m_UnlockRank));
        if (auto* object = m_UnlockRankBadge.Get())
            object->SetActive(badge);
    }

    void AbilityLevelRow::AnimateLevelUp()
    {
        auto* obtained = m_Obtained.Get();
        if (obtained == nullptr)
            return;
        // The mark must be active and start at alpha 0 to fade in. An earlier fade is killed
        // first, or two would drive the same colour.
        obtained->Owner()->SetActive(true);
        obtained->SetColor({1, 1, 1, 0});
        m_Fade.Kill();
        m_Fade = Engine::Tweening::FadeTo(obtained, 1.0f, LevelUpFadeSeconds);
    }
} // namespace Scripts::Runtime::CardScreens
