#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionBase.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Korvel::Framework::MetaRewards::Definitions
{
    // Definition lists of several kinds under one reward scaling: a roll yields one merged
    // list of amounts, a preview one merged list of previews.
    class RewardsDefinitionCollection
    {
    public:
        // Each definition list under its element class, in the collection's order.
        using DefinitionLists = std::vector<std::pair<std::type_index, std::vector<RewardsDefinitionBase*>>>;

        virtual ~RewardsDefinitionCollection() = default;

        // The lists themselves: what a designer put in them is what a roll sees.
        virtual DefinitionLists Definitions() { return {}; }
        // Takes the element out of the first list of its class.
        virtual void Remove(const RewardsDefinitionBase* element) = 0;
        // Appends a copy of the element to the first list of its class; `type` is not read.
        virtual void Add(const std::type_info& type, const RewardsDefinitionBase* element) = 0;

        float RewardScaling() const { return m_RewardScaling; }
        void SetRewardScaling(float rewardScaling) { m_RewardScaling = rewardScaling; }

        // Every list in order at the collection's scaling, concatenated and merged.
        std::vector<std::shared_ptr<Interfaces::IRewardAmount>> Generate();
        std::vector<std::shared_ptr<Interfaces::IRewardPreview>> Preview();

    protected:
        RewardsDefinitionCollection() = default;
        explicit RewardsDefinitionCollection(float rewardScaling) : m_RewardScaling(rewardScaling) {}
        RewardsDefinitionCollection(const RewardsDefinitionCollection&) = default;
        RewardsDefinitionCollection& operator=(const RewardsDefinitionCollection&) = default;

        float m_RewardScaling = 1.0f;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<RewardsDefinitionCollection>("RewardsDefinitionCollection")
                .Field("m_RewardScaling", &RewardsDefinitionCollection::m_RewardScaling);
        }
    };

    namespace detail
    {
        template <typename TDef>
        void AddList(RewardsDefinitionCollection::DefinitionLists& lists, std::vector<TDef>& list)
        {
            std::vector<RewardsDefinitionBase*> items;
            items.reserve(list.size());
            for (auto& item : list)
                items.push_back(&item);
            lists.emplace_back(std::type_index(typeid(TDef)), std::move(items));
        }

        // Appends a copy when the element is of the list's class.
        template <typename TDef> bool TryAdd(std::vector<TDef>& list, const RewardsDefinitionBase* element)
        {
            const auto* typed = dynamic_cast<const TDef*>(element);
            if (typed == nullptr)
                return false;
            list.push_back(*typed);
            return true;
        }

        // True when the element is of the list's class (removed when it is in the list).
        template <typename TDef> bool TryRemove(std::vector<TDef>& list, const RewardsDefinitionBase* element)
        {
            if (dynamic_cast<const TDef*>(element) == nullptr)
                return false;
            const auto found =
                std::find_if(list.begin(), list.end(), [&](const TDef& item) { return &item == element; });
            if (found != list.end())
                list.erase(found);
            return true;
        }

        [[noreturn]] void ThrowWrongDefinitionClass(const std::type_info& expected,
                                                    const RewardsDefinitionBase& element);
    } // namespace detail

    // The typed collections: one to four lists, Definitions1..Definitions4, each filed under its
    // element class in that order.
    template <typename... TDefs> class RewardsDefinitionCollectionOf;

    template <typename TDef> class RewardsDefinitionCollectionOf<TDef> : public RewardsDefinitionCollection
    {
    public:
        std::vector<TDef> Definitions1;

        DefinitionLists Definitions() override
        {
            DefinitionLists lists;
            detail::AddList(lists, Definitions1);
            return lists;
        }
        // With one list, an element of another class is an error; none adds nothing.
        void Add(const std::type_info&, const RewardsDefinitionBase* element) override
        {
            if (element != nullptr && !detail::TryAdd(Definitions1, element))
                detail::ThrowWrongDefinitionClass(typeid(TDef), *element);
        }
        void Remove(const RewardsDefinitionBase* element) override { detail::TryRemove(Definitions1, element); }
    };

    template <typename TDef, typename TDef2>
    class RewardsDefinitionCollectionOf<TDef, TDef2> : public RewardsDefinitionCollection
    {
    public:
        std::vector<TDef> Definitions1;
        std::vector<TDef2> Definitions2;

        DefinitionLists Definitions() override
        {
            DefinitionLists lists;
            detail::AddList(lists, Definitions1);
            detail::AddList(lists, Definitions2);
            return lists;
        }
        // An element of none of the lists' classes is ignored.
        void Add(const std::type_info&, const RewardsDefinitionBase* element) override
        {
            (void)(detail::TryAdd(Definitions1, element) || detail::TryAdd(Definitions2, element));
        }
        void Remove(const RewardsDefinitionBase* element) override
        {
            (void)(detail::TryRemove(Definitions1, element) || detail::TryRemove(Definitions2, element));
        }
    };

    template <typename TDef, typename TDef2, typename TDef3>
    class RewardsDefinitionCollectionOf<TDef, TDef2, TDef3> : public RewardsDefinitionCollection
    {
    public:
        std::vector<TDef> Definitions1;
        std::vector<TDef2> Definitions2;
        std::vector<TDef3> Definitions3;

        DefinitionLists Definitions() override
        {
            DefinitionLists lists;
            detail::AddList(lists, Definitions1);
            detail::AddList(lists, Definitions2);
            detail::AddList(lists, Definitions3);
            return lists;
        }
        void Add(const std::type_info&, const RewardsDefinitionBase* element) override
        {
            (void)(detail::TryAdd(Definitions1, element) || detail::TryAdd(Definitions2, element) ||
                   detail::TryAdd(Definitions3, element));
        }
        void Remove(const RewardsDefinitionBase* element) override
        {
            (void)(detail::TryRemove(Definitions1, element) || detail::TryRemove(Definitions2, element) ||
                   detail::TryRemove(Definitions3, element));
        }
    };

    template <typename TDef, typename TDef2, typename TDef3, typename TDef4>
    class RewardsDefinitionCollectionOf<TDef, TDef2, TDef3, TDef4> : public RewardsDefinitionCollection
    {
    public:
        std::vector<TDef> Definitions1;
        std::vector<TDef2> Definitions2;
        std::vector<TDef3> Definitions3;
        std::vector<TDef4> Definitions4;

        DefinitionLists Definitions() override
        {
            DefinitionLists lists;
            detail::AddList(lists, Definitions1);
            detail::AddList(lists, Definitions2);
            detail::AddList(lists, Definitions3);
            detail::AddList(lists, Definitions4);
            return lists;
        }
        void Add(const std::type_info&, const RewardsDefinitionBase* element) override
        {
            (void)(detail::TryAdd(Definitions1, element) || detail::TryAdd(Definitions2, element) ||
                   detail::TryAdd(Definitions3, element) || detail::TryAdd(Definitions4, element));
        }
        void Remove(const RewardsDefinitionBase* element) override
        {
            (void)(detail::TryRemove(Definitions1, element) || detail::TryRemove(Definitions2, element) ||
                   detail::TryRemove(Definitions3, element) || detail::TryRemove(Definitions4, element));
        }
    };
} // namespace Korvel::Framework::MetaRewards::Definitions
