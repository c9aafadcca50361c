#include "ui/scene/TransitionAction.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"

namespace {

class CWndAction : public ITransitionAction {
public:
    bool Create(Bytes data) override
    {
        const auto id = Decode<uint32_t>(data);
        m_windowId = id.value_or(0);
        return id.has_value();
    }

    void OnExecute() override
    {
        if (IWndMgr* manager = g_GlobalClient.GetWndMgr())
            Apply(*manager, m_windowId, manager->GetDesktop(nullptr));
    }

private:
    virtual void Apply(IWndMgr& manager, unsigned id, XDesktop* desktop) = 0;

    unsigned m_windowId = 0;
};

class CCreateWndAction final : public CWndAction {
    void Apply(IWndMgr& manager, unsigned id, XDesktop* desktop) override { manager.CreateWnd(id, desktop); }
};

class CHideWndAction final : public CWndAction {
    void Apply(IWndMgr& manager, unsigned id, XDesktop* desktop) override { manager.ShowWnd(id, desktop, false); }
};

class CShowWndAction final : public CWndAction {
    void Apply(IWndMgr& manager, unsigned id, XDesktop* desktop) override { manager.ShowWnd(id, desktop, true); }
};

std::unique_ptr<ITransitionAction> Make(TransitionActionType type)
{
    switch (type) {
    case TransitionActionType::CreateWnd:
        return std::make_unique<CCreateWndAction>();
    case TransitionActionType::HideWnd:
        return std::make_unique<CHideWndAction>();
    case TransitionActionType::ShowWnd:
        return std::make_unique<CShowWndAction>();
    }
    return nullptr;
}

} // namespace

const CTransitionActionFactory* CTransitionActionFactory::GetInstance()
{
    static const CTransitionActionFactory instance;
    return &instance;
}

std::unique_ptr<ITransitionAction> CTransitionActionFactory::CreateAction(TransitionActionType type, Bytes data) const
{
    auto action = Make(type);
    return action && action->Create(data) ? std::move(action) : nullptr;
}
