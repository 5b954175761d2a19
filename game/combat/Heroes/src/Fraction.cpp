/*
 * Resolves the asset links of factions on demand, for a faction's icon and for lookup by id.
 */
#include "game/Heroes/Fraction.h"

namespace Scripts::Runtime::Heroes
{
    std::shared_ptr<Engine::Render::Sprite> Fraction::Icon() const
    {
        // A link that gives no sprite asset leaves the cache null, so the next call tries again.
        if (m_CachedIcon == nullptr)
            if (const Engine::SpriteAsset* icon = m_IconReference.Get())
                m_CachedIcon = icon->Sprite();
        return m_CachedIcon;
    }

    std::shared_ptr<Fraction> FractionService::GetFraction(int32_t id) const
    {
        for (const auto& fraction : GetAllFractions())
            if (fraction != nullptr && fraction->Id() == id)
                return fraction;
        return nullptr;
    }

    const std::vector<std::shared_ptr<Fraction>>& FractionService::GetAllFractions() const
    {
        // The same vector is refilled on every call, GetFraction's included, so iterators into the
        // list do not survive another lookup.
        m_Resolved.clear();
        for (const auto& link : m_Fractions)
            m_Resolved.push_back(link.Shared());
        return m_Resolved;
    }
} // namespace Scripts::Runtime::Heroes
