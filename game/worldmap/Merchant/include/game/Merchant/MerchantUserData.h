#pragma once

#include "game/Firebase/PersistentObjectBase.h"
#include "game/Merchant/MerchantData.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Merchant
{
    // The merchants' saved object under "Merchant_Data"; without a record it starts empty.
    class MerchantUserData final : public Firebase::PersistentObjectBase<std::shared_ptr<MerchantData>>
    {
    public:
        static constexpr const char* PersistenceKey = "Merchant_Data";

        // Registers with the manager at once.
        explicit MerchantUserData(Korvel::Framework::Persistence::IPersistenceManager& manager);

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<MerchantData> loadedData) override;
        void OnLoadUnSuccessful() override { Data = std::make_shared<MerchantData>(); }
        std::shared_ptr<MerchantData> OnSave() override { return Data; }

        bool IsLoaded();

        std::shared_ptr<MerchantData> Data = std::make_shared<MerchantData>();
    };
} // namespace Scripts::Runtime::Merchant
