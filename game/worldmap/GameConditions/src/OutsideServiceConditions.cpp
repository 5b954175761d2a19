/*
 * Answers questions whose facts come from cross promotion, the rate prompt, sign-in data and
 * player settings. Each condition keeps one service from SetContexts and queries it afresh in
 * IsTrue. The two cross promotion conditions read the same kind of promo item but cover opposite
 * stages: one asks whether it can be shown, the other whether the promoted application has been
 * installed after being shown.
 */
#include "game/GameConditions/OutsideServiceConditions.h"

#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/Analytics/IZelvanRateUsService.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/Player/IPlayerSettingsService.h"

namespace Scripts::Runtime::Commands::Conditions
{
    void IsCrossPromoAvailable::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_CrossPromoService = &RequiredService<Analytics::IZelvanCrossPromoService>(locator, TypeName());
    }

    bool IsCrossPromoAvailable::IsTrue()
    {
        if (ContextUnset(m_CrossPromoService, TypeName()))
            return false;
        // Filled by the call below; its fields are read only after that call has returned true.
        Analytics::ZelvanCrossPromoItem item;
        if (!m_CrossPromoService->TryGetActivePromoItem(item))
            return false;
        // The limit itself is excluded: with MaxImpressions 3, an item with 2 impressions passes
        // and one with 3 does not.
        if (item.Impressions >= item.Config.MaxImpressions)
            return false;
        // Any sprite status other than Loaded rules the item out for now, so the answer can change
        // later without a new item.
        if (item.SpriteStatus != Analytics::RemoteSpriteStatus::Loaded)
            return false;
        // An application that is already installed needs no promotion, so the result is negated
        // here, unlike in IsCrossPromoInstalled.
        return !m_CrossPromoService->IsApplicationInstalled(item.TargetAppId);
    }

    void IsCrossPromoInstalled::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_CrossPromoService = &RequiredService<Analytics::IZelvanCrossPromoService>(locator, TypeName());
    }

    bool IsCrossPromoInstalled::IsTrue()
    {
        if (ContextUnset(m_CrossPromoService, TypeName()))
            return false;
        Analytics::ZelvanCrossPromoItem item;
        if (!m_CrossPromoService->TryGetActivePromoItem(item))
            return false;
        // At least one impression is required, so an installed application whose promo was never
        // shown does not count. A rewarded item answers false from then on.
        if (item.Rewarded || item.Impressions < 1)
            return false;
        return m_CrossPromoService->IsApplicationInstalled(item.TargetAppId);
    }

    void ShouldShowRateUs::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_RateUsService = &RequiredService<Analytics::IZelvanRateUsService>(locator, TypeName());
    }

    bool ShouldShowRateUs::IsTrue()
    {
        if (ContextUnset(m_RateUsService, TypeName()))
            return false;
        // The cooldown is asked about only when ShouldShow has answered true.
        return m_RateUsService->ShouldShow() && m_RateUsService->CooldownExpired();
    }

    void HavePreviousSignInInfo::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_FirebaseDBService = &RequiredService<Firebase::IFirebaseDBService>(locator, TypeName());
    }

    bool HavePreviousSignInInfo::IsTrue()
    {
        if (ContextUnset(m_FirebaseDBService, TypeName()))
            return false;
        const auto profile = m_FirebaseDBService->GetPreviousProfileInfo();
        // The profile is read only if there is one; one that is present but has no info still
        // answers false.
        return profile.has_value() && profile->HasInfo();
    }
} // namespace Scripts::Runtime::Commands::Conditions

namespace Scripts::Runtime::Commands
{
    void GDPRAgreed::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        // GDPRAgreed sits in the outer Commands namespace, so the helpers need the Conditions
        // prefix here.
        m_PlayerSettings = &Conditions::RequiredService<Player::IPlayerSettingsService>(locator, TypeName());
    }

    bool GDPRAgreed::IsTrue()
    {
        if (Conditions::ContextUnset(m_PlayerSettings, TypeName()))
            return false;
        // With m_ShouldAgreed false, this answers true for a player who has not agreed.
        return m_PlayerSettings->Settings().GDPRAggreed == m_ShouldAgreed;
    }
} // namespace Scripts::Runtime::Commands
