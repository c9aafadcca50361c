/*
 * Declares the part that owns a set of statuses and finds them by index or type id.
 */
#pragma once

#include "IStatusPart.h"
#include "world/parts/Part.h"

#include <vector>

class CStatusPart final : public TPart<IStatusPart> {
public:
    std::unique_ptr<IStatus> CreateStatus(Bytes record) const override;
    bool AddStatus(std::unique_ptr<IStatus> status) override;
    std::unique_ptr<IStatus> RemoveStatus(const IStatus* status) override;
    /* For a type that is not held this passes null, which matches no entry, so the answer is null. */
    std::unique_ptr<IStatus> RemoveStatus(int typeId) override { return RemoveStatus(GetStatus(typeId)); }
    int GetStatusNum() const override { return static_cast<int>(m_statuses.size()); }
    IStatus* GetStatusByIndex(int index) const override;
    IStatus* GetStatus(int typeId) const override;

private:
    /* Holds no null, as AddStatus refuses it. */
    std::vector<std::unique_ptr<IStatus>> m_statuses;
};
