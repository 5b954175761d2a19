/*
 * Offers the bundle that belongs to a dungeon class named by a message, through templates that
 * concrete settings and schedulers fill in. The settings turn their definitions into a payload
 * table of class and offer id. The scheduler stores the class from HandleClass, checks it against
 * that table and the active offers, and then fetches the offer itself from the settings. The
 * pending class links these steps and is cleared when an offer starts, so it has to survive from
 * the check until then.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Settings/DungeonClass.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/SpecialOffers/ConditionalSpecialOffersScheduler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The bundle of one dungeon class.
    struct DungeonClassOfferDefinition : ISpecialOffersDefinition
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> Offer;

        SpecialOfferList SpecialOffers() const override
        {
            return Offer != nullptr ? SpecialOfferList{Offer} : SpecialOfferList{};
        }
    };

    struct DungeonClassOfferRow
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
        // Only the id is kept, which is enough to compare with the active offers; the offer object
        // stays in the settings.
        std::string OfferId;
    };

    // The offer id of each dungeon class, one row per definition in order.
    class DungeonClassOfferPayload : public SpecialOfferPayload
    {
    public:
        ENGINE_DECLARE_BASES(DungeonClassOfferPayload, SpecialOfferPayload);

        std::vector<DungeonClassOfferRow> Table;

        // The first row's id for the class.
        std::optional<std::string> FindOfferId(Map::DungeonClass dungeonClass) const
        {
            // Rows are searched in definition order, as GetOffer searches the definitions. If two
            // definitions share Bronze, with ids A and B, both lookups settle on the first, so the
            // id checked and the offer given belong together.
            for (const DungeonClassOfferRow& row : Table)
                if (row.Class == dungeonClass)
                    return row.OfferId;
            return std::nullopt;
        }
    };

    // Definitions by dungeon class, with the class-to-offer table in the payload.
    template <typename TDefinition, typename TPayload>
    class DungeonClassOfferSettings : public SchedulableSpecialOfferSettingWithDefinitions<TDefinition, TPayload>
    {
    public:
        std::shared_ptr<TPayload> OnCollectPayload() const override
        {
            // The base call comes first because it supplies the payload object to which the rows
            // are added.
            std::shared_ptr<TPayload> payload =
                SchedulableSpecialOfferSettingWithDefinitions<TDefinition, TPayload>::OnCollectPayload();
            // A definition without an offer still gets a row, which keeps the table in step with
            // the definitions. The null check guards the call to Id().
            for (const TDefinition& definition : this->m_OffersDefinitions)
                payload->Table.push_back(
                    {definition.Class, definition.Offer != nullptr ? definition.Offer->Id() : std::string()});
            return payload;
        }

        // The offer of the first definition of the class; null for none.
        static std::shared_ptr<ISpecialOffer> GetOffer(const DungeonClassOfferSettings& setting,
                                                       Map::DungeonClass dungeonClass)
        {
            for (const TDefinition& definition : setting.m_OffersDefinitions)
                if (definition.Class == dungeonClass)
                    return definition.Offer;
            return nullptr;
        }

    protected:
        // Declaring the copy constructor suppresses the implicit default one, so both are spelled
        // out. Being protected, they can be used only through derived classes.
        DungeonClassOfferSettings() = default;
        DungeonClassOfferSettings(const DungeonClassOfferSettings&) = default;
    };

    // The bundle of the dungeon class a message names, unless it is active already.
    template <typename TSetting, typename TPayload>
    class DungeonClassOfferScheduler : public ConditionalSpecialOffersScheduler<TSetting, TPayload>
    {
    public:
        // Holds one class, not a queue: a second message before the offer starts replaces the
        // first. The integer argument is ignored.
        void HandleClass(int32_t, Map::DungeonClass dungeonClass) { m_PendingClass = dungeonClass; }
        std::optional<Map::DungeonClass> PendingClass() const { return m_PendingClass; }

    protected:
        DungeonClassOfferScheduler() = default;
        // Copies the base only. The pending class takes its default and is empty in the copy, so a
        // class waiting in the original is not carried over.
        DungeonClassOfferScheduler(const DungeonClassOfferScheduler& other)
            : ConditionalSpecialOffersScheduler<TSetting, TPayload>(other)
        {
        }

        // A class whose offer is missing or active is dropped; one that waits for its
        // conditions stays.
        bool OnShouldAddOffer(const TPayload& payload, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList& activeOffers) override
        {
            // Returns without a reset, so a class whose conditions do not hold yet is looked at
            // again on the next check.
            if (!this->ConditionsHold() || !m_PendingClass.has_value())
                return false;
            const std::optional<std::string> id = payload.FindOfferId(*m_PendingClass);
            // The class stays pending on success, because OnGetNewOffer still needs it.
            if (id.has_value() && !SpecialOffersUtility::IsActive(activeOffers, *id))
                return true;
            // Reached when the table has no row for the class or its offer is active. Dropping it
            // means that the offer does not follow by itself once the active one ends.
            m_PendingClass.reset();
            return false;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TSetting& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override
        {
            return m_PendingClass.has_value() ? TSetting::GetOffer(setting, *m_PendingClass) : nullptr;
        }
        void OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override
        {
            ConditionalSpecialOffersScheduler<TSetting, TPayload>::OnStartOffer(offer, startedAt);
            // The class is used up here, so another offer needs a new message.
            m_PendingClass.reset();
        }

    private:
        std::optional<Map::DungeonClass> m_PendingClass;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

namespace Scripts::Runtime::Shop::SpecialOffers::detail
{
    // Works for a type that has members named Class and Offer; the caller supplies the reflected
    // name.
    template <typename T> constexpr auto DescribeClassOfferDefinition(std::string_view name)
    {
        return Engine::Reflect::Record<T>(name).Field("Class", &T::Class).Field("Offer", &T::Offer);
    }
    template <typename T> constexpr auto DescribeClassOfferPayload(std::string_view name)
    {
        // The template keyword is required because Record<T> depends on T; without it the compiler
        // would read the angle bracket after Base as less-than.
        return Engine::Reflect::Record<T>(name).template Base<SpecialOfferPayload>().Field("Table", &T::Table);
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers::detail

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DungeonClassOfferRow>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DungeonClassOfferRow;
    // Rows are described separately because the payload's Table field is a vector of them.
    return Record<T>("DungeonClassOfferRow").Field("Class", &T::Class).Field("OfferId", &T::OfferId);
}
