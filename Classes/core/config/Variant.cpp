/*
 * A variant holds nothing, a whole number, a real number, a text view or a pointer to a table or
 * row. The readers convert between numbers and texts where they can and otherwise give a neutral
 * value; `ChangeType` stores such a conversion in place.
 */
#include "IClientScriptUpdate.h"
#include "core/Log.h"

#include <cmath>
#include <cstdlib>

CVariant CVariant::operator[](int index) const
{
    return Verify(Object() != nullptr) ? Object()->GetData(index) : CVariant();
}

void CVariant::ChangeType(VariantType type)
{
    // An empty variant stays empty whatever type is asked for.
    if (Type() == VariantType::Empty || Type() == type)
        return;
    const bool toNumber = type == VariantType::Long || type == VariantType::Float;
    // Only numbers can be the target and objects cannot be converted; in other cases the value
    // stays unchanged.
    if (Verify(toNumber && Type() != VariantType::Object))
        m_value = type == VariantType::Long ? VARIANT(Long()) : VARIANT(Float());
}

std::string_view CVariant::Text() const
{
    // Numbers are not formatted: they give an empty view.
    const auto* text = std::get_if<std::string_view>(&m_value);
    return text ? *text : std::string_view();
}

int32_t CVariant::Long() const
{
    if (const auto* whole = std::get_if<int32_t>(&m_value))
        return *whole;
    if (const auto* real = std::get_if<double>(&m_value))
        return std::isnan(*real) ? 0 : static_cast<int32_t>(std::clamp<double>(*real, INT32_MIN, INT32_MAX));
    return ParseInt(Text());
}

double CVariant::Float() const
{
    if (const auto* whole = std::get_if<int32_t>(&m_value))
        return *whole;
    if (const auto* real = std::get_if<double>(&m_value))
        return *real;
    // `strtof` needs a terminated string, which a view does not promise, so the text is copied.
    // Text that is not a number gives 0.
    return std::strtof(std::string(Text()).c_str(), nullptr);
}

const IScriptIterator* CVariant::Object() const
{
    const auto* object = std::get_if<const IScriptIterator*>(&m_value);
    return object ? *object : nullptr;
}
