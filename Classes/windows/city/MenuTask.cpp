// The main menu's main task: its name, its icon or figure, and the glow of its frame, yellow once it is finished.

#include "windows/city/MenuShared.h"
#include "windows/city/MenuWnd.h"

#include "ITaskPart.h"
#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/Tasks.h"
#include "ui/widgets/XLabel.h"
#include "world/Lord.h"
#include "world/city/Figure.h"

#include <algorithm>

using menu::kFrameSeconds;
using menu::kWhite;
using menu::kYellow;

namespace {

// Fading out and back in takes two of these, so the finished mark pulses once a second.
constexpr float kFinishFadeSeconds = 0.5f;
/// The finished mark stands above the button's own pictures.
constexpr int kFinishZ = 5;
/// The kind of task icon that shows a figure from the hero actions rather than a picture.
constexpr int kFigureIcon = 1;
constexpr size_t kMaxTaskName = 63;

/// What the tables tell of a task's look; a task without a title is not shown.
struct STaskLook {
    // Holds GBK bytes, as ReadTaskLook takes them from the table, and must therefore go to
    // setGbkString.
    std::string title;
    // Decides which of the other fields counts: figureId when true, picture when false.
    bool figure = false;
    int figureId = 0;
    std::string picture;
};

// Joins two tables by the task's id: the title comes from one, the icon from the other. An empty
// title ends the reading early, and ShowMainTask skips such a task.
STaskLook ReadTaskLook(int taskId)
{
    STaskLook look;
    look.title = GbkAttribute(XmlTable("scp/introduce.xml").GetNodeByProp("taskid", taskId), "taskname");
    if (look.title.empty())
        return look;
    const TiXmlElement* icon = XmlTable("scp/taskicon.xml").GetNodeByProp("id", taskId);
    look.figure = IntAttribute(icon, "type") == kFigureIcon;
    look.figureId = IntAttribute(icon, "imgid");
    look.picture = TextAttribute(icon, "src");
    return look;
}

} // namespace

// Must run before the first ShowMainTask, which takes the two glow animations and the finished
// mark made here.
void CMenuWnd::PrepareTaskArt()
{
    engine::FrameCache& frames = engine::spriteFrames();
    frames.addSheet("windows/task_yellow.plist");
    frames.addSheet("windows/task_purple.plist");
    // Twenty frames of 0.1 s make a loop of two seconds.
    m_yellowTask = frames.numbered("task_yellow_", 1, 20, kFrameSeconds);
    m_purpleTask = frames.numbered("task_purple_", 1, 20, kFrameSeconds);

    XWindow* button = Find({kTask, kTaskPanel, kTaskButton});
    if (!button)
        return;
    // Glow and label share one parent node, so that ShowMainTask can switch them together while
    // the glow alone pulses.
    auto finish = engine::make<engine::Node>();
    const engine::Size size = button->contentSize();
    // The centre of the button, moved one point to the right: a button of 80 by 60 gives (41, 30).
    finish->setPosition({size.width / 2 + 1, size.height / 2});
    if (auto glow = engine::Sprite::fromPicture("windows/task/task_finish_label2.png")) {
        glow->runAction(engine::repeatForever(
            engine::sequence({engine::fadeOut(kFinishFadeSeconds), engine::fadeIn(kFinishFadeSeconds)})));
        finish->addChild(glow);
    }
    if (auto label = engine::Sprite::fromPicture("windows/task/task_finish_label1.png"))
        finish->addChild(label);
    finish->setVisible(false);
    // The tag is the one the other marks use, but it is looked up among this button's children, so
    // they don't collide.
    button->addChild(finish, kFinishZ, kMarkTag);
}

// Called once from Create and again on each task refresh, so everything it sets must bear being
// set repeatedly.
void CMenuWnd::ShowMainTask()
{
    const auto* tasks = LordPart<ITaskPart>();
    if (!tasks)
        return;
    // The numbers repeat from group to group, so a control is told apart by its full path and not
    // by its last number.
    const ControlPath panel[] = {{kTask, kTaskPanel, kTaskName},
                                 {kTask, kTaskPanel, kTaskIcon},
                                 {kTask, kTaskPanel, kTaskFrame},
                                 {kTask, kTaskPanel, kTaskButton}};
    auto* name = TryFind<XLabel>(panel[0]);
    XWindow* icon = TryFind(panel[1]);
    XWindow* frame = TryFind(panel[2]);
    XWindow* button = TryFind(panel[3]);
    // Checked before anything is changed, so a definition that lacks one of the four leaves the
    // others as they were.
    if (!name || !icon || !frame || !button)
        return;

    // The loop goes on after a match, so of several main tasks with titles the last one stays on
    // display. If none matches, the controls keep what they showed before.
    for (int i = 0; i < tasks->GetTaskNum(); ++i) {
        const SActorTaskClient* task = tasks->GetTaskByIndex(i);
        if (!task || task->kind != TaskKind::Main)
            continue;
        const STaskLook look = ReadTaskLook(task->id);
        if (look.title.empty())
            continue;
        name->setGbkString(std::string(CutGbk(look.title, kMaxTaskName)));

        engine::Point place;
        engine::Ref<engine::Sprite> picture;
        if (look.figure) {
            SRestingFigure figure = MakeRestingFigure(m_heroActions, look.figureId, RestChild::Last);
            picture = std::move(figure.sprite);
            // Shifts the figure by its shadow, so that it is placed by where it stands and not by
            // its frame: a shadowX of 12 gives 5 - 12 = -7 from the middle of the box.
            place = {5 - figure.shadowX, 0};
        } else if (!look.picture.empty()) {
            picture = engine::Sprite::fromPicture(look.picture);
        }
        if (picture) {
            // A figure is drawn larger than the icon's box; the empty sides of its frame may pass the box's.
            const engine::Size box = icon->contentSize();
            const engine::Size drawn = picture->contentSize();
            // Pictures are shrunk but not enlarged. In a box of 80 by 80, a picture of 160 by 100
            // gets min(0.5, 0.8) = 0.5, while a figure 120 high gets 80 / 120 however wide it is.
            if (drawn.height > box.height || (!look.figure && drawn.width > box.width))
                picture->setScale(look.figure ? box.height / drawn.height
                                              : std::min(box.width / drawn.width, box.height / drawn.height));
            icon->SetBackGroundBitmap(picture);
            picture->setPosition(place + box.center());
        }

        const bool finished = tasks->IsFinish(task->id);
        engine::Sprite* frameArt = frame->GetBackGroundBitmap();
        if (frameArt) {
            // The glow repeats forever, so without this stop each refresh would add one more
            // animation to the frame.
            frameArt->stopAllActions();
            if (engine::Animation* glow = finished ? m_yellowTask.get() : m_purpleTask.get())
                frameArt->runAction(engine::repeatForever(engine::animate(glow)));
        }
        name->SetFontColor(finished ? kYellow : kWhite);
        if (engine::Node* mark = button->childByTag(kMarkTag))
            mark->setVisible(finished);
        // The icon makes way for the finished mark and comes back once an unfinished task is
        // shown.
        icon->setVisible(!finished);
    }
}
