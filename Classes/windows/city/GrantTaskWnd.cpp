/*
 * Keeps the server's offer of grant tasks, draws it, and turns touches into requests. An offer
 * event replaces the stored tasks and resets the panel buttons, while a task response redraws the
 * same offer against the lord's task part. What a panel button does is stored in m_actions when
 * its look is set and read when it is pressed. m_boardState and m_currentTask tie the drawing to
 * the touches: they choose the buttons' looks and decide whether the offer may be refreshed.
 */
#include "windows/city/GrantTaskWnd.h"

#include "FloatMsgId.h"
#include "IEventServer.h"
#include "ITaskPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/Task.h"
#include "world/Lord.h"

#include <algorithm>
#include <cstring>

namespace {

using engine::Color;

constexpr const char* kIntroduce = "scp/introduce.xml";
constexpr const char* kTaskGoods = "scp/taskgoods.xml";

using engine::colors::kWhite;
constexpr Color kFreeRefresh{20, 77, 4};
constexpr float kRewardScale = 0.8f;

/// The pictures of the rewards that the board shows; it skips the others.
const char* RewardPicture(int type)
{
    switch (type) {
    case en_ResType_Silver:
        return "common/silvercoin_icon68.png";
    case en_ResType_ArmyMerit:
        return "common/flag_icon68.png";
    case en_ResType_Gold:
        return "common/gold_icon68.png";
    default:
        return nullptr;
    }
}

// The up picture serves for the pressed state too, so callers choose only two pictures.
void ShowButtonFace(XButton& button, const char* disabled, const char* up)
{
    button.SetBitmapDisable(engine::Sprite::fromPicture(disabled).get());
    button.SetBitmapDown(engine::Sprite::fromPicture(up).get());
    button.SetBitmapUp(engine::Sprite::fromPicture(up).get());
}

} // namespace

bool CGrantTaskWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    // Both tables are needed to describe a task, so the window is not created when either has no
    // root.
    if (!XmlTable(kIntroduce).GetRootNode() || !XmlTable(kTaskGoods).GetRootNode())
        return false;
    const bool bound =
        BindClick(kClose, [this] { OnClose(); }) && BindClick(kBuyAccepts, [this] { OnBuyTaskNum(); })
        && BindClick(kRefresh, [this] { OnRefreshTask(); })
        && Listen(Response::TaskRefresh, en_Src_Type_ID_Actor, [this](const IEvent&) { OnTasksChanged(); })
        && Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& event) { OnLordChanged(event); });
    if (!bound)
        return false;
    InitPanelButtons();
    return true;
}

void CGrantTaskWnd::InitPanelButtons()
{
    // The handler captures only the panel's number. It looks up the action when pressed, so this
    // one binding stays right while the button changes between accept, give up and claim.
    for (int panel = 0; panel < kGrantTasksOffered; ++panel)
        BindClick({PanelId(panel), kButton}, [this, panel] { OnPanelButton(panel); });
}

// The server's offer and the lord's changes

int CGrantTaskWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == GrantTaskEvent::Offer)
        return OnOffer(arg.Payload());
    return 1;
}

int CGrantTaskWnd::OnOffer(Bytes payload)
{
    // The price of a new offer, then the tasks offered.
    const auto offer = DecodeHeadedRows<int32_t, SGrantTaskOffered>(payload);
    // Nothing has been changed yet at this point, so a payload that can't be decoded leaves the
    // former offer on show and answers 0.
    if (!offer || !offer->rows)
        return 0;
    m_refreshCost = offer->head;
    const std::vector<SGrantTaskOffered>& offered = *offer->rows;
    // Emptied before the copy, so a short offer leaves no old tasks behind: two offered tasks fill
    // panels 0 and 1, and the remaining panels have empty names, which ShowGrantTask hides. Rows
    // beyond kGrantTasksOffered are dropped.
    m_tasks = {};
    std::copy_n(offered.begin(), std::min<size_t>(offered.size(), kGrantTasksOffered), m_tasks.begin());
    for (int panel = 0; panel < kGrantTasksOffered; ++panel)
        m_taskIds[panel] = m_tasks[panel].id;
    // ShowButtonState touches the buttons only while a task is held, so for a fresh offer it is
    // this reset that brings "接受" back to every panel.
    ResetPanelButtons();
    Redraw();
    return 1;
}

void CGrantTaskWnd::OnTasksChanged()
{
    Redraw();
}

void CGrantTaskWnd::OnLordChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    // Only changes whose source is the lord count here.
    if (!property || event.GetSrcPointer().As<IThing>() != Lord())
        return;
    switch (*property) {
    // Both counts go into the accepts left, so either one redraws that text alone and spares the
    // board a full redraw.
    case en_Creature_PropID_AcceptRewardTaskTimes:
    case en_Creature_PropID_BuyAcceptRewardTaskLeftTimes:
        return ShowAcceptsLeft();
    case en_Creature_PropID_RefreshRewardTaskListTimes:
        return ShowGold();
    default:
        return;
    }
}

void CGrantTaskWnd::Redraw()
{
    // The order matters. ShowGrantTask writes the offer's progress and marks the board as
    // accepted; ShowHeldTask then overwrites that progress with the task part's and sets
    // m_currentTask; ShowButtonState needs both the state and the current task.
    ShowGold();
    ShowGrantTask();
    ShowHeldTask();
    ShowButtonState();
}

void CGrantTaskWnd::ResetPanelButtons()
{
    for (int panel = 0; panel < kGrantTasksOffered; ++panel)
        SetPanelButton(panel, "common/btn_red_116.png", "接受"_gbk, true, PanelAction::Accept);
}

void CGrantTaskWnd::SetPanelButton(int panel, const char* picture, std::string_view caption, bool on,
                                   PanelAction action)
{
    // Look, caption, enabled state and action change together. When the button isn't found the
    // action stays as it was too, so m_actions does not run ahead of what the player sees.
    auto* button = Find<XButton>({PanelId(panel), kButton});
    if (!button)
        return;
    ShowButtonFace(*button, picture, picture);
    button->setString(caption);
    SetButtonOn({PanelId(panel), kButton}, on);
    m_actions[panel] = action;
}

void CGrantTaskWnd::ShowGold()
{
    const IActor* lord = Lord();
    auto* refresh = Find<XButton>(kRefresh);
    if (!lord || !refresh)
        return;
    // The same comparison as in OnRefreshTask, so the caption agrees with what a touch does. With
    // 2 of 3 free refreshes used it is still free; with 3 of 3 the cost is shown.
    const bool free = LordProp(en_Creature_PropID_RefreshRewardTaskListTimes)
                      < LordProp(en_Creature_PropID_RefreshRewardTaskListTimesMax);
    SetVisible(kCostMark, !free);
    SetVisible(kCost, !free);
    if (free) {
        ShowButtonFace(*refresh, "common/btn_black_116.png", "common/btn_green_116.png");
        refresh->SetFontColor(kFreeRefresh);
        refresh->setString("免费刷新"_gbk);
    } else {
        SetNumber(kCost, m_refreshCost);
        ShowButtonFace(*refresh, "common/btn_black_116.png", "common/btn_red_116.png");
        refresh->SetFontColor(kWhite);
        refresh->setString("刷  新"_gbk);
    }
    // The state follows IsEnabled, so this redraw does not put a disabled button back to Up.
    refresh->SetButtonState(refresh->IsEnabled() ? ButtonState::Up : ButtonState::Disabled);
}

void CGrantTaskWnd::ShowGrantTask()
{
    const auto* tasks = LordPart<ITaskPart>();
    for (int panel = 0; panel < kGrantTasksOffered; ++panel) {
        const SGrantTaskOffered& task = m_tasks[panel];
        const int id = PanelId(panel);
        // A slot that the offer leaves empty shows nothing of the task that stood there before.
        SetVisible(id, !task.name.Empty());
        if (task.name.Empty())
            continue;
        SetText({id, kName}, task.name.Text(), g_EquipmentProp.GetColorByQuality(task.quality, kWhite));
        // A held task makes the board's state whether or not the tables describe it.
        if (tasks && tasks->IsExist(task.id))
            m_boardState = kAccepted;
        // The reward of the last task drawn here must not stay when this one has none that the board shows.
        ClearPicture({id, kRewardPicture});
        SetText({id, kRewardCount}, "");
        const TiXmlElement* about = XmlTable(kIntroduce).GetNodeByProp("taskid", task.id);
        if (!about)
            continue;
        if (auto* description = Find({id, kDescription}))
            description->SetWindowText(GbkAttribute(about, "text"));
        const TiXmlElement* look = XmlTable(kTaskGoods).GetNodeByProp("taskid", task.id);
        if (!look)
            continue;
        SetPicture({id, kTaskPicture}, TextAttribute(look, "taskimage"));
        SetText({id, kProgress}, Format("进度: %d/%d"_gbk, task.progress, task.needed));
        // A panel has a single count, so the last reward with a known picture wins: gold 10
        // followed by silver 500 leaves "X 500". Rewards of other types are passed over and change
        // nothing.
        for (const SResItem& reward : task.rewards) {
            const char* picture = RewardPicture(static_cast<uint8_t>(reward.type));
            if (!picture)
                continue;
            if (engine::Sprite* shown = SetPicture({id, kRewardPicture}, picture))
                shown->setScale(kRewardScale);
            SetText({id, kRewardCount}, Format("X %d", reward.count));
        }
    }
    ShowAcceptsLeft();
}

void CGrantTaskWnd::ShowAcceptsLeft()
{
    if (!Lord())
        return;
    const int allowed = LordProp(en_Creature_PropID_AcceptRewardTaskTimesMax);
    // Bought accepts add to what is left but not to the allowance. With 3 allowed, 2 bought ones
    // left and 1 used, 3 + 2 - 1 gives "4/3", so the first number may exceed the second.
    const int left = allowed + LordProp(en_Creature_PropID_BuyAcceptRewardTaskLeftTimes)
                     - LordProp(en_Creature_PropID_AcceptRewardTaskTimes);
    SetText(kAcceptsLeft, Format("%d/%d", left, allowed));
}

void CGrantTaskWnd::ShowHeldTask()
{
    const auto* tasks = LordPart<ITaskPart>();
    if (!tasks)
        return;
    for (int panel = 0; panel < kGrantTasksOffered; ++panel) {
        // The name tells whether the slot is filled; an empty slot's id is not looked up in the
        // task part.
        const SActorTaskClient* held = m_tasks[panel].name.Empty() ? nullptr : tasks->GetTask(m_taskIds[panel]);
        if (!held)
            continue;
        // Any held task of the offer becomes the current one, but only one of the grant kind
        // replaces the progress text.
        m_currentTask = held->id;
        if (held->kind == TaskKind::Grant)
            SetText({PanelId(panel), kProgress},
                    Format("进度: %d/%d"_gbk, held->conditions[0].current, held->conditions[0].required));
    }
}

void CGrantTaskWnd::ShowButtonState()
{
    const auto* tasks = LordPart<ITaskPart>();
    // After a give-up or a claim the state is kSent, so the buttons keep their look until
    // ShowGrantTask finds a held task again or a new offer resets them.
    if (m_boardState != kAccepted || !tasks)
        return;
    for (int panel = 0; panel < kGrantTasksOffered; ++panel) {
        const int id = m_taskIds[panel];
        // While one task is held the others can't be accepted: if panel 1 holds it, the buttons of
        // the other filled panels turn black and go off.
        if (!tasks->IsExist(id))
            SetPanelButton(panel, "common/btn_black_116.png", "接受"_gbk, false, PanelAction::Accept);
        else if (id == m_currentTask && tasks->IsFinish(id))
            SetPanelButton(panel, "common/btn_red_116.png", "领取"_gbk, true, PanelAction::Claim);
        else if (id == m_currentTask)
            SetPanelButton(panel, "common/btn_red_116.png", "取消"_gbk, true, PanelAction::GiveUp);
    }
}

// Touches

void CGrantTaskWnd::OnPanelButton(int panel)
{
    switch (m_actions[panel]) {
    case PanelAction::Accept:
        // The board state is left alone here. It becomes kAccepted only when a redraw finds the
        // task in the task part.
        m_currentTask = m_taskIds[panel];
        return SendRequest(Request::AcceptGrantTask, m_currentTask);
    case PanelAction::GiveUp:
        // Leaving kAccepted lifts the bar in OnRefreshTask at once. If a redraw still finds the
        // task held, ShowGrantTask sets kAccepted again.
        m_boardState = kSent;
        return SendRequest(Request::GiveUpGrantTask, m_currentTask);
    case PanelAction::Claim:
        m_boardState = kSent;
        return SendRequest(Request::ClaimGrantTask, m_currentTask);
    }
}

void CGrantTaskWnd::OnBuyTaskNum()
{
    if (LordProp(en_Creature_PropID_HoldGold) < 1)
        return ShowFloatMsg(FloatMsgId::NotEnoughGold);
    // The price grows with the accepts bought so far: none gives 10, two give 10 * (2 + 1) = 30.
    // This is the count of purchases, not the bought accepts still left that ShowAcceptsLeft adds.
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->BuyGrantTaskNum(AcceptPrice(LordProp(en_Creature_PropID_BuyAcceptRewardTaskTimes)));
}

void CGrantTaskWnd::OnRefreshTask()
{
    if (m_boardState == kAccepted)
        return ShowFloatMsg(FloatMsgId::TaskAlreadyAccepted);
    // Free only while fewer refreshes were used than are free; past that every refresh asks before it takes gold.
    if (LordProp(en_Creature_PropID_RefreshRewardTaskListTimes)
        < LordProp(en_Creature_PropID_RefreshRewardTaskListTimesMax))
        return SendRequest(Request::RefreshGrantTasks);
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->BuyRefreshGrantTaskNum(m_refreshCost);
}

void CGrantTaskWnd::OnClose()
{
    removeAllChildren();
    RemoveWindow();
}
