#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::ConditionDefinitions
{
    // The special offer has not been bought: the game-state data does not mark its purchase key.
    class IsSpecialOfferNotPurchased final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(IsSpecialOfferNotPurchased, ConditionDefinition);

        IsSpecialOfferNotPurchased() = default;
        explicit IsSpecialOfferNotPurchased(std::string offerId) : m_OfferId(std::move(offerId)) {}

        // The game-state key under which a bought special offer is marked.
        static std::string PurchaseKey(const std::string& offerId) { return "offer_purchased_" + offerId; }

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
        const std::string& OfferId() const { return m_OfferId; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = IsSpecialOfferNotPurchased;
            return Engine::Reflect::Record<T>("IsSpecialOfferNotPurchased").Field("m_OfferId", &T::m_OfferId);
        }

        std::string m_OfferId;
    };
} // namespace Scripts::Runtime::ConditionDefinitions
