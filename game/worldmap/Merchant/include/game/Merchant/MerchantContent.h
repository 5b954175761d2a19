#pragma once

namespace Scripts::Runtime::Merchant
{
    // Files the merchant's map component for scene documents and his popup's template.
    void RegisterMerchantContent();
} // namespace Scripts::Runtime::Merchant
