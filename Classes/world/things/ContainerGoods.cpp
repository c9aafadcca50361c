/*
 * Stands in for goods lying in a slot by keeping their UID and looking the real object up on each
 * query. Once the world no longer holds the goods, queries that need them give zero, an empty name
 * or nothing.
 */
#include "world/things/ContainerGoods.h"

#include "IGoods.h"
#include "core/GlobalClient.h"

bool CContainerGoods::Create(const SContainerGoodsCreate& record)
{
    // Stored first, because `GetGoods` searches by the UID in the record.
    m_record = record;
    return GetGoods() != nullptr;
}

int CContainerGoods::GetNumber() const
{
    // Here the record's own number counts, and the goods are not consulted.
    if (m_record.type == ContainerType::Counted)
        return m_record.number;
    const IGoods* goods = GetGoods();
    return goods ? goods->GetNumber() : 0;
}

int CContainerGoods::GetGoodsID() const
{
    const IGoods* goods = GetGoods();
    return goods ? goods->GetGoodsID() : 0;
}

std::string_view CContainerGoods::GetName() const
{
    const IGoods* goods = GetGoods();
    return goods ? goods->GetName() : std::string_view();
}

int CContainerGoods::GetPropNum(int id) const
{
    const IGoods* goods = GetGoods();
    return goods ? goods->GetPropNum(id) : 0;
}

std::optional<std::string_view> CContainerGoods::GetPropStr(int id) const
{
    const IGoods* goods = GetGoods();
    return goods ? goods->GetPropStr(id) : std::nullopt;
}

IGoods* CContainerGoods::GetGoods() const
{
    return g_GlobalClient.GetGoods(m_record.uid);
}
