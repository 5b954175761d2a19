/*
 * Counter records keyed by id or by name, as two separate interfaces with a plain implementation
 * of each. CountStatisticsHelper creates a record empty, sets its key and counter through the
 * setters, and later finds it again by that key; the records themselves enforce neither uniqueness
 * nor a range.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Boothstrap
{
    class ICountStatistic
    {
    public:
        virtual ~ICountStatistic() = default;
        virtual int32_t Id() const = 0;
        virtual void SetId(int32_t id) = 0;
        virtual int32_t Counter() const = 0;
        // Replaces the value and does not add: to count 3 more onto 5, the caller passes Counter()
        // + 3 and 8 is stored.
        virtual void SetCounter(int32_t counter) = 0;
    };

    class INamedCountStatistic
    {
    public:
        virtual ~INamedCountStatistic() = default;
        virtual const std::string& Name() const = 0;
        virtual void SetName(std::string name) = 0;
        virtual int32_t Counter() const = 0;
        virtual void SetCounter(int32_t counter) = 0;
    };

    // A counter kept by id.
    class CountStatistic final : public ICountStatistic
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        int32_t Counter() const override { return m_Counter; }
        void SetCounter(int32_t counter) override { m_Counter = counter; }

    private:
        int32_t m_Id = 0;
        int32_t m_Counter = 0;
    };

    // A counter kept by name.
    class NamedCountStatistic final : public INamedCountStatistic
    {
    public:
        // The reference points into the record, so do not keep it across SetName or the growth of
        // a vector holding the record.
        const std::string& Name() const override { return m_Name; }
        void SetName(std::string name) override { m_Name = std::move(name); }
        int32_t Counter() const override { return m_Counter; }
        void SetCounter(int32_t counter) override { m_Counter = counter; }

    private:
        std::string m_Name;
        int32_t m_Counter = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
