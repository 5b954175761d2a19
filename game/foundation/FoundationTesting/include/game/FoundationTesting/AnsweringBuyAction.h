#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/Shop/GameProduct.h"

namespace Scripts::Testing
{
    // A buy action that grants nothing and answers as the test says; its calls are counted.
    class AnsweringBuyAction final : public Engine::DataAssetOf<AnsweringBuyAction, Korvel::Framework::Shop::BuyAction>
    {
    public:
        bool ProcessPurchase(Korvel::Framework::Shop::GameProduct&) override
        {
            ++Calls;
            return Answer;
        }
        bool Answer = true;
        int Calls = 0;
    };
} // namespace Scripts::Testing
