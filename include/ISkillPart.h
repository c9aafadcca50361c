#pragma once

#include "IThingPart.h"

/// The skills that a hero holds, and the one it uses.
class ISkillPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Skill;

    /// Takes an `SSkillContext`.
    virtual bool SetContext(Bytes context) = 0;
    virtual int GetActiveSkillNum() const = 0;
    /// 0 past the end.
    virtual int GetActiveSkillID(int index) const = 0;
    virtual int GetUsingSkillID() const = 0;
    virtual bool IsHoldSkill(int id) const = 0;
};
