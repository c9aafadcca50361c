/*
 * Builds one scene whose desktop shows labels, actions, touch, text input and the back key, and
 * logs what happens to each control. onLaunch makes the scene; the desktop's constructor fills it,
 * and after that everything is driven by the engine's callbacks. Going to the background stops the
 * director, and coming back starts it again.
 */
#include "tests/sample/SampleApp.h"

#include "SceneTag.h"
#include "core/Log.h"
#include "core/sdk/PlatformSdk.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Shapes.h"
#include "engine/TextInput.h"

using namespace engine;

namespace {

// Tags need to be unique only among the children of one parent, so the panel and a caption may
// both be 1.
enum Tag { kPanel = 1, kCaption = 1, kButton = 2, kEditBox = 3, kHiddenButton = 4 };

constexpr Color kLacquer{132, 30, 24};
constexpr Color kParchment{244, 230, 196};
constexpr Color kNight{40, 44, 52};

class CountingButton final : public ColorLayer {
public:
    explicit CountingButton(Point corner) : ColorLayer(kLacquer, {200, 60})
    {
        setPosition(corner);
        setTouchEnabled(true);
        m_caption->setPosition(contentSize().center());
        addChild(m_caption, 0, kCaption);
    }

    // The test of the whole tree lets a hidden button, or one under a hidden parent, refuse the
    // touch.
    bool onTouchBegan(const Touch& touch) override { return isVisibleInTree() && containsWorldPoint(touch.location); }

    void onTouchEnded(const Touch& touch) override
    {
        // Lifting the finger outside the button calls the tap off: neither the caption nor the
        // count changes.
        if (!containsWorldPoint(touch.location))
            return;
        // The count goes up before it is shown, so the first tap reads 1, here and in the log.
        m_caption->setText(Format("击鼓 %d", ++m_taps));
        Log("sample: tap %d", m_taps);
    }

private:
    Ref<Label> m_caption = make<Label>("击鼓", "", 28);
    int m_taps = 0;
};

Ref<Node> MakeEditBox()
{
    const auto box = make<EditBox>(Size{300, 44}, make<ColorLayer>(kNight));
    box->setPosition({300, 240});
    // The callback refers to the box without owning it, so it must not outlive the box.
    box->setDelegate({.began = [] { Log("sample: editing"); },
                      .returned = [&box = *box] { Log("sample: typed <%s>", box.text()); }});
    return box;
}

Ref<Node> MakeBanner()
{
    const auto banner = make<Label>("风起云涌", "", 48);
    banner->setPosition({412, 560});
    // The two moves cancel out, from x 412 to 612 and back, so the banner does not drift; one
    // round takes 1 + 1 + 0.5 = 2.5 s.
    banner->runAction(repeatForever(
        sequence({easeBackInOut(moveBy(1, {200, 0})), easeElasticOut(moveBy(1, {-200, 0})), delay(0.5f)})));
    return banner;
}

class SampleDesktop final : public ColorLayer {
public:
    SampleDesktop() : ColorLayer(kNight)
    {
        setKeysEnabled(true);
        addChild(MakeBanner());

        const auto panel = make<ColorLayer>(kParchment, Size{600, 340});
        panel->setPosition({212, 120});
        panel->addChild(make<CountingButton>(Point{200, 60}), 0, kButton);
        panel->addChild(MakeEditBox(), 0, kEditBox);
        panel->addChild(make<CountingButton>(Point{}), 0, kHiddenButton);
        panel->childByTag(kHiddenButton)->setVisible(false);
        addChild(panel, 0, kPanel);
    }

    void onEnterFinished() override
    {
        ColorLayer::onEnterFinished();
        // Logged 0.1 s after the scene has been entered, not during the entry itself.
        scheduleOnce("ready", 0.1f, [] { Log("sample: ready"); });
    }

    void onBackKey() override { showTipDialog("提示"_gbk, "确定要离开吗？"_gbk); }
};

} // namespace

bool SampleApp::onLaunch()
{
    const auto scene = make<Scene>();
    // The tag is the one by which other code looks up the desktop of a running scene.
    scene->addChild(make<SampleDesktop>(), 0, en_NodeIdentify_Desktop);
    director().replaceScene(scene);
    return true;
}

void SampleApp::onEnterBackground()
{
    director().stop();
}

void SampleApp::onEnterForeground()
{
    director().start();
}
