#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

/// The kind of object that fires an event. In a subscription, Root stands for any.
enum en_Src_Type_ID : uint8_t {
    en_Src_Type_ID_Root = 0,
    en_Src_Type_ID_Thing = 1,
    en_Src_Type_ID_Goods = 2,
    en_Src_Type_ID_Creature = 3,
    en_Src_Type_ID_Actor = 4,
    en_Src_Type_ID_Hero = 5,
    en_Src_Type_ID_Monster = 6,
    en_Src_Type_ID_TaskNpc = 7,
    en_Src_Type_ID_Build = 8,
    en_Src_Type_ID_MoneyTree = 9,
    en_Src_Type_ID_LogicThing = 10,
    en_Src_Type_ID_Equipment = 11,
    en_Src_Type_ID_PkFight = 12,
    en_Src_Type_ID_Container = 13,
    en_Src_Type_ID_Science = 14,
    en_Src_Type_ID_Formation = 15,
    en_Src_Type_ID_WorldMap = 16,
    en_Src_Type_ID_Customs = 17,
    en_Src_Type_ID_CustomsData = 18,
    en_Src_Type_ID_Scene = 19,
    en_Src_Type_ID_Wnd = 20,
    en_Src_Type_ID_Music = 21,
    en_Src_Type_ID_ActorItem = 22,
    en_Src_Type_ID_Max = 23,
};

/// The base of whatever can be the source of an event, so that it is the same source through any of its interfaces.
class IEventSource {
public:
    virtual ~IEventSource() = default;
};

/// The object that fired an event, or none. Compared by identity; in a subscription, none stands for any.
class EventSource {
public:
    EventSource() = default;
    EventSource(IEventSource* object) : m_object(object) {}

    /// The object, if it is a T. Only to be asked during the delivery of its event.
    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(m_object);
    }

    explicit operator bool() const { return m_object != nullptr; }
    friend auto operator<=>(const EventSource& a, const EventSource& b)
    {
        return std::compare_three_way()(a.m_object, b.m_object);
    }
    friend bool operator==(const EventSource&, const EventSource&) = default;

private:
    IEventSource* m_object = nullptr;
};
