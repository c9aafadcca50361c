/*
 * Shows one of the lord's tasks and hands it to the script behind the guide button. ShowTaskInfo
 * walks the task part, passes over grant tasks and those that scp/introduce.xml does not fully
 * describe, and draws the rest one over the other, so the last stays on show. Its id is kept in
 * m_currentTask for OnTaskGuide. Create draws once, and each task response resets the button and
 * draws again.
 */
#include "windows/city/GoalTaskWnd.h"

#include "IEventServer.h"
#include "IScriptCaller.h"
#include "ITaskPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/common/RewardPicture.h"
#include "ui/widgets/XButton.h"
#include "world/Lord.h"

namespace {

constexpr const char* kIntroduce = "scp/introduce.xml";
constexpr const char* kGuidePicture = "common/btn_red_116.png";
constexpr float kRewardScale = 0.4f;
constexpr int kRewards = 2;

/// The picture of a reward: a resource's own, or the goods' picture by its image id.
engine::Ref<engine::Sprite> RewardSprite(const SResItem& reward)
{
    // Goods carry their picture's image id through GoodsImageId, where 0 means none; the other
    // types are looked up by type alone. Null tells the caller to leave the reward out.
    if (reward.type == en_ResType_Goods) {
        const int image = GoodsImageId(reward.value);
        return image ? g_GlobalClient.GetSprite(image) : nullptr;
    }
    const std::string_view picture = ResourcePicture(reward.type);
    return picture.empty() ? nullptr : engine::Sprite::fromPicture(picture);
}

} // namespace

bool CGoalTaskWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent || !Build(builder, parent, definition) || !XmlTable(kIntroduce).GetRootNode())
        return false;
    const bool bound = BindClick(kClose, [this] { DoExit(); }) && BindClick(kGuide, [this] { OnTaskGuide(); })
                       && Listen(Response::TaskRefresh, en_Src_Type_ID_Actor, [this](const IEvent&) {
                              // Reset first: ShowTaskInfo writes the caption only when it finds a
                              // task to show, so "提交" from a finished task would otherwise stay
                              // after that task is gone.
                              ResetGuideButton();
                              ShowTaskInfo();
                          });
    if (!bound)
        return false;
    ShowTaskInfo();
    return true;
}

void CGoalTaskWnd::ResetGuideButton()
{
    if (auto* button = Find<XButton>(kGuide)) {
        button->InitButtonView(kGuidePicture, kGuidePicture, kGuidePicture);
        button->setString("前往"_gbk);
    }
    SetButtonOn(kGuide, true);
}

void CGoalTaskWnd::ShowTaskInfo()
{
    // Cleared before the early return below, so that no old reward stays when there is no task
    // part or no task fits.
    for (int k = 0; k < kRewards; ++k) {
        if (XWindow* holder = Find(kFirstReward + k))
            holder->removeAllChildren();
        SetText(kFirstCount + k, "");
    }
    const auto* tasks = LordPart<ITaskPart>();
    if (!tasks)
        return;
    // There is no break. With fitting tasks at index 0 and 2, the one at 2 overwrites texts,
    // rewards and m_currentTask.
    for (int index = 0; index < tasks->GetTaskNum(); ++index) {
        const SActorTaskClient* task = tasks->GetTaskByIndex(index);
        if (!task || task->kind == TaskKind::Grant)
            continue;
        const TiXmlElement* about = XmlTable(kIntroduce).GetNodeByProp("taskid", task->id);
        if (!about || !about->Attribute("text") || !about->Attribute("taskname"))
            continue;
        m_currentTask = task->id;
        SetText(kDescription, GbkAttribute(about, "text"));
        SetText(kTitle, Format("%s   %d/%d", GbkAttribute(about, "taskname"), task->conditions[0].current,
                               task->conditions[0].required));
        if (auto* button = Find<XButton>(kGuide)) {
            button->InitButtonView(kGuidePicture, kGuidePicture, kGuidePicture);
            button->setString(tasks->IsFinish(task->id) ? "提交"_gbk : "前往"_gbk);
        }
        SetButtonOn(kGuide, true);
        for (int k = 0; k < kRewards; ++k) {
            XWindow* holder = Find(kFirstReward + k);
            // Only the task shown keeps its rewards here; an earlier one's would pile up under them.
            if (holder)
                holder->removeAllChildren();
            SetText(kFirstCount + k, "");
            // The count is written only beside a picture, so a reward without one leaves both
            // places blank.
            auto picture = RewardSprite(task->rewards[k]);
            if (!holder || !picture)
                continue;
            picture->setAnchor({0.5f, 0.5f});
            picture->setScale(kRewardScale);
            holder->addChild(picture);
            SetText(kFirstCount + k, Format("%d", task->rewards[k].count));
        }
    }
}

void CGoalTaskWnd::OnTaskGuide()
{
    // The script decides whether the window closes: an answer of 2 closes it, another number
    // leaves it open.
    if (CallScriptForNumber("OptionalTaskGuide", {m_currentTask}) == kCloseWindow)
        DoExit();
}
