/*
 * Compares and hashes reward types by name, so separate objects with one name count as one type.
 */
#include "framework/MetaRewards/RewardType.h"

#include "framework/Core/Helpers/StringHelper.h"

namespace Korvel::Framework::MetaRewards
{
    bool RewardType::Equals(const Engine::Object* other) const
    {
        const auto* type = dynamic_cast<const RewardType*>(other);
        return type != nullptr && type->Name() == Name();
    }

    // Must use the name alone, as Equals does, or equal types could get different hashes.
    int32_t RewardType::GetHashCode() const
    {
        return Core::Helpers::StringHelper::GetDeterministicHashCode(Name());
    }

    bool RewardType::Equals(const RewardType* left, const RewardType* right)
    {
        // Also covers two nulls, which count as equal.
        if (left == right)
            return true;
        if (left == nullptr || right == nullptr)
            return false;
        return left->Equals(static_cast<const Engine::Object*>(right));
    }
} // namespace Korvel::Framework::MetaRewards
