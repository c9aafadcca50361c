#pragma once

#include "IThing.h"

/// Builds one class of thing from a server context: makes it, gives it the context, prepares it, stores it in the
/// game world and adds its parts. When a step fails, the half-built thing is released.
class CBuildDirector {
public:
    virtual ~CBuildDirector() = default;

    bool Construct_PrivateContext(Uid uid, Bytes context) { return Construct(uid, context, View::Private); }
    bool Construct_PublicContext(Uid uid, Bytes context) { return Construct(uid, context, View::Public); }
    /// The thing last built; null after a failure.
    IThing* GetResult() const { return m_result.lock().get(); }

protected:
    enum class View { Private, Public };

    virtual std::shared_ptr<IThing> Make(Bytes context) const = 0;
    virtual bool Prepare(IThing&, View) const { return true; }
    virtual bool BuildParts(IThing&, View) const { return true; }

private:
    bool Construct(Uid uid, Bytes context, View view);

    std::weak_ptr<IThing> m_result;
};

/// The player's own lord goes on the map and gets every part; another lord only gets its list of heroes.
class CActorBuildDirector final : public CBuildDirector {
    std::shared_ptr<IThing> Make(Bytes context) const override;
    bool Prepare(IThing& thing, View view) const override;
    bool BuildParts(IThing& thing, View view) const override;
};

class CHeroBuildDirector final : public CBuildDirector {
    std::shared_ptr<IThing> Make(Bytes context) const override;
    bool BuildParts(IThing& thing, View view) const override;
};

class CTaskNpcBuildDirector final : public CBuildDirector {
    std::shared_ptr<IThing> Make(Bytes context) const override;
    bool Prepare(IThing& thing, View view) const override;
};

class CBuildingBuildDirector final : public CBuildDirector {
    std::shared_ptr<IThing> Make(Bytes context) const override;
};

class CMoneyTreeBuildDirector final : public CBuildDirector {
    std::shared_ptr<IThing> Make(Bytes context) const override;
};

/// The kind in the context's head chooses the class.
class CGoodsBuildDirector final : public CBuildDirector {
    std::shared_ptr<IThing> Make(Bytes context) const override;
};

/// Makes the part with that id and gives it to the thing; a part that does not suit is discarded.
bool BuildPart(IThing& thing, unsigned partId);
