#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::Migration
{
    // One rule of an asset migration: a value read from the old component and the member of
    // the new component it goes to (named by its path, for the tooling's listing).
    template <typename TFrom, typename TTo> class AssetMigrationRule
    {
    public:
        using Source = std::function<std::any(const TFrom&)>;
        using Destination = std::function<void(TTo&, const std::any&)>;

        AssetMigrationRule& From(Source from)
        {
            m_From = std::move(from);
            return *this;
        }
        AssetMigrationRule& To(std::string parameter, std::string memberPath, Destination to)
        {
            m_Parameter = std::move(parameter);
            m_MemberPath = std::move(memberPath);
            m_To = std::move(to);
            return *this;
        }

        const std::string& Parameter() const { return m_Parameter; }
        const std::string& MemberPath() const { return m_MemberPath; }
        // Copies the value over; a rule missing either side does nothing.
        void Apply(const TFrom& from, TTo& to) const
        {
            if (m_From && m_To)
                m_To(to, m_From(from));
        }

    private:
        Source m_From;
        Destination m_To;
        std::string m_Parameter;
        std::string m_MemberPath;
    };

    // The rules that carry an old component's data over to its successor. A derived mapper
    // fills them in CreateMapping, which its constructor calls (a base constructor cannot
    // reach the derived override).
    template <typename TFrom, typename TTo> class AssetMigrationMapper
    {
    public:
        virtual ~AssetMigrationMapper() = default;

        std::vector<AssetMigrationRule<TFrom, TTo>> Rules;

        AssetMigrationRule<TFrom, TTo>& CreateMap()
        {
            Rules.emplace_back();
            return Rules.back();
        }
        int CompareTo(const void*) const { return 0; }
        void Migrate(const TFrom& from, TTo& to) const
        {
            for (const auto& rule : Rules)
                rule.Apply(from, to);
        }

    protected:
        virtual void CreateMapping() = 0;
    };
} // namespace Korvel::Framework::Migration
