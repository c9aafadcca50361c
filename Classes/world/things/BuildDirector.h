#pragma once

#include "IThing.h"

/// Builds one class of thing from a server context: makes it, gives it the context, prepares it, stores it in the
/// game world and adds its parts. When a step fails, the half-built thing is released. Each director is one object,
/// made on first use by its `Instance`.
class CBuildDirector {
public:
    virtual ~CBuildDirector() = default;

    bool Construct_PrivateContext(Uid uid, Bytes context) { return Construct(uid, context, View::Private); }
    bool Construct_PublicContext(Uid uid, Bytes context) { return Construct(uid, context, View::Public); }
    /// The thing last built; null after a failure.
    IThing* GetResult() const { return m_result.lock().get(); }

protected:
    enum class View { Private, Public };

    /// The frame of every build; the hooks below fill it in.
    virtual bool Construct(Uid uid, Bytes context, View view);
    virtual std::shared_ptr<IThing> Make() const = 0;
    virtual bool Prepare(IThing&, View) const { return true; }
    virtual bool BuildParts(IThing&, View) const { return true; }

    void SetResult(const std::shared_ptr<IThing>& thing) { m_result = thing; }

private:
    std::weak_ptr<IThing> m_result;
};

/// The player's own lord goes on the map and gets every part; another lord only gets its list of heroes.
class CActorBuildDirector final : public CBuildDirector {
public:
    static CActorBuildDirector& Instance();

private:
    std::shared_ptr<IThing> Make() const override { return BuildActor(); }
    bool Prepare(IThing& thing, View view) const override;
    bool BuildParts(IThing& thing, View view) const override;

    static std::shared_ptr<IThing> BuildActor();
    static bool BuildPrivatePart(IThing& lord);
    static bool BuildPublicPart(IThing& lord);
};

class CHeroBuildDirector final : public CBuildDirector {
public:
    static CHeroBuildDirector& Instance();

private:
    std::shared_ptr<IThing> Make() const override { return BuildHero(); }
    bool Prepare(IThing& thing, View view) const override;
    bool BuildParts(IThing& thing, View) const override { return BuildPart(thing); }

    static std::shared_ptr<IThing> BuildHero();
    static bool BuildPart(IThing& hero);
};

class CTaskNpcBuildDirector final : public CBuildDirector {
public:
    static CTaskNpcBuildDirector& Instance();

private:
    std::shared_ptr<IThing> Make() const override { return BuildTaskNpc(); }
    bool Prepare(IThing& thing, View view) const override;

    static std::shared_ptr<IThing> BuildTaskNpc();
};

class CBuildingBuildDirector final : public CBuildDirector {
public:
    static CBuildingBuildDirector& Instance();

private:
    std::shared_ptr<IThing> Make() const override { return BuildBuilding(); }
    bool Prepare(IThing& thing, View view) const override;
    bool BuildParts(IThing&, View) const override { return BuildPart(); }

    static std::shared_ptr<IThing> BuildBuilding();
    /// A building has no parts.
    static bool BuildPart() { return true; }
};

class CMoneyTreeBuildDirector final : public CBuildDirector {
public:
    static CMoneyTreeBuildDirector& Instance();

private:
    std::shared_ptr<IThing> Make() const override { return BuildMoneyTree(); }
    bool Prepare(IThing& thing, View view) const override;
    bool BuildParts(IThing&, View) const override { return BuildPart(); }

    static std::shared_ptr<IThing> BuildMoneyTree();
    /// A money tree has no parts.
    static bool BuildPart() { return true; }
};

/// The kind in the context's head chooses the class, by the row of `m_pfBuildFun`.
class CGoodsBuildDirector final : public CBuildDirector {
public:
    static CGoodsBuildDirector& Instance();

    /// Gives a goods object the context of one view.
    using ContextStep = bool (*)(IThing& goods, Bytes context);
    /// Makes one class of goods with that UID and context, stores it and prepares it; null when a step fails.
    using BuildFun = std::shared_ptr<IThing> (*)(Uid uid, Bytes context, ContextStep step);

    static bool CreateGoodsWithPrivateContext(IThing& goods, Bytes context);
    static bool CreateGoodsWithPublicContext(IThing& goods, Bytes context);

    static std::shared_ptr<IThing> BuildAEquipment(Uid uid, Bytes context, ContextStep step);
    static std::shared_ptr<IThing> BuildAFragment(Uid uid, Bytes context, ContextStep step);
    static std::shared_ptr<IThing> BuildAMagicWeapon(Uid uid, Bytes context, ContextStep step);
    static std::shared_ptr<IThing> BuildAGoldSilverFruit(Uid uid, Bytes context, ContextStep step);

private:
    bool Construct(Uid uid, Bytes context, View view) override;
    std::shared_ptr<IThing> Make() const override { return nullptr; }

    /// By goods kind; row 0 is no kind.
    static const BuildFun m_pfBuildFun[5];
};

/// Makes the part with that id and gives it to the thing; a part that does not suit is discarded.
bool BuildPart(IThing& thing, unsigned partId);
