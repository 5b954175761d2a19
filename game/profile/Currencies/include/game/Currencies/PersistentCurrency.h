#pragma once

#include "framework/Currencies/GameCurrency.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Currencies
{
    // The saved balance of one currency: a plain integer under its key; a player with nothing
    // saved starts at the currency's start value.
    class PersistentCurrency final : public Firebase::PersistentObjectBase<int32_t>
    {
    public:
        PersistentCurrency(std::string key, std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
            : m_Key(std::move(key)), m_Currency(std::move(currency))
        {
        }

        std::string Key() const override { return m_Key; }
        void OnLoadSuccessful(int32_t loadedData) override { m_Value = loadedData; }
        void OnLoadUnSuccessful() override { m_Value = m_Currency != nullptr ? m_Currency->StartValue : 0; }
        int32_t OnSave() override { return m_Value; }

        int32_t Value() const { return m_Value; }
        // Stores and saves at once.
        void SetValue(int32_t value)
        {
            m_Value = value;
            Save();
        }
        const std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>& Currency() const { return m_Currency; }

    private:
        std::string m_Key;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> m_Currency;
        int32_t m_Value = 0;
    };
} // namespace Scripts::Runtime::Currencies
