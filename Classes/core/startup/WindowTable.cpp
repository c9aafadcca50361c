#include "core/startup/WindowTable.h"

#include "core/login/CreateActorWnd.h"
#include "core/login/LoginWnd.h"
#include "core/login/SelectSceneWnd.h"
#include "ui/common/ActionFloatMsgWnd.h"
#include "ui/common/AnimationWnd.h"
#include "ui/common/RollMsgWnd.h"
#include "windows/city/ChatSmallWnd.h"
#include "windows/city/FAQWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SettingWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/ActorAttrWnd.h"

std::vector<SWindowClass> WindowTable()
{
    // One row a line, in the order of the ids.
    // clang-format off
    return {
        WindowClass<CSettingWnd>(WndId::Setting),
        WindowClass<CRollMsgWnd>(WndId::RollMsg),
        WindowClass<CLoginWnd>(WndId::Login),
        WindowClass<CMenuWnd>(WndId::Menu),
        WindowClass<CCreateActorWnd>(WndId::CreateActor),
        WindowClass<CPromptWnd>(WndId::Prompt),
        WindowClass<CActorAttrWnd>(WndId::ActorAttr),
        WindowClass<CSelectSceneWnd>(WndId::SelectScene),
        WindowClass<CAnimationWnd>(WndId::Animation),
        WindowClass<CFAQWnd>(WndId::FAQ),
        WindowClass<CChatSmallWnd>(WndId::ChatSmall),
        WindowClass<CActionFloatMsgWnd>(WndId::ActionFloatMsg),
    };
    // clang-format on
}
