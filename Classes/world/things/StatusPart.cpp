/*
 * Turns a raw record into a status object and keeps the statuses in order of arrival, at most one
 * for each type. Making and adding are separate steps: the caller owns what CreateStatus returns
 * until AddStatus takes it. RemoveStatus hands ownership back, while the lookups lend bare
 * pointers.
 */
#include "world/things/StatusPart.h"

namespace {

template <StatusType::Id Type>
class TStatus final : public IStatus {
public:
    bool Create(Bytes record) override
    {
        const auto context = Decode<SStatusContext>(record);
        // The type must match as well as the layout; a refused record leaves m_context untouched.
        if (!context || context->type != Type)
            return false;
        m_context = *context;
        return true;
    }

    int GetStatusID() const override { return m_context.id; }
    int GetTypeID() const override { return Type; }
    bool IsHealth() const override { return false; }
    int GetLeftTime() const override { return m_context.timeLeft; }

private:
    SStatusContext m_context{};
};

using CRedNameStatus = TStatus<StatusType::RedName>;
using CArrestedStatus = TStatus<StatusType::Arrested>;

template <class Status>
std::unique_ptr<IStatus> TryCreate(Bytes record)
{
    auto status = std::make_unique<Status>();
    return status->Create(record) ? std::move(status) : nullptr;
}

} // namespace

std::unique_ptr<IStatus> CStatusPart::CreateStatus(Bytes record) const
{
    // The kinds are tried in turn: an Arrested record fails here and passes below, and any other
    // type ends in null.
    if (auto redName = TryCreate<CRedNameStatus>(record))
        return redName;
    return TryCreate<CArrestedStatus>(record);
}

bool CStatusPart::AddStatus(std::unique_ptr<IStatus> status)
{
    // The status was passed by value, so a refused one is destroyed on return.
    if (!status || GetStatus(status->GetTypeID()))
        return false;
    m_statuses.push_back(std::move(status));
    return true;
}

std::unique_ptr<IStatus> CStatusPart::RemoveStatus(const IStatus* status)
{
    const auto held = std::ranges::find_if(m_statuses, [status](const auto& each) { return each.get() == status; });
    if (held == m_statuses.end())
        return nullptr;
    // Moved out first, since erasing the entry would destroy the status; later ones then shift
    // down one index.
    std::unique_ptr<IStatus> removed = std::move(*held);
    m_statuses.erase(held);
    return removed;
}

IStatus* CStatusPart::GetStatusByIndex(int index) const
{
    return index >= 0 && index < GetStatusNum() ? m_statuses[static_cast<size_t>(index)].get() : nullptr;
}

IStatus* CStatusPart::GetStatus(int typeId) const
{
    const auto held = std::ranges::find(m_statuses, typeId, &IStatus::GetTypeID);
    return held == m_statuses.end() ? nullptr : held->get();
}
