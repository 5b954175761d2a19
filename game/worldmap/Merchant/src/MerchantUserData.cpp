/*
 * Holds the merchant's saved records and ties them to the persistence manager, which the
 * constructor registers with.
 */
#include "game/Merchant/MerchantUserData.h"

#include <utility>

namespace Scripts::Runtime::Merchant
{
    MerchantUserData::MerchantUserData(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        RegisterToManager(manager);
    }

    // A load that brings no data starts with empty records, so Data is not null afterwards.
    void MerchantUserData::OnLoadSuccessful(std::shared_ptr<MerchantData> loadedData)
    {
        Data = loadedData != nullptr ? std::move(loadedData) : std::make_shared<MerchantData>();
    }

    bool MerchantUserData::IsLoaded()
    {
        return m_PresistenceManager != nullptr && m_PresistenceManager->IsLoaded(*this);
    }
} // namespace Scripts::Runtime::Merchant
