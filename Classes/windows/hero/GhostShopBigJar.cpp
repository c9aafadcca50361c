// The ghost shop's big jar: its holder, where four pairs of small jars run into the big one as the switch turns to
// it, and run out again, outermost pair first, as it turns back.

#include "windows/hero/GhostShopShared.h"
#include "windows/hero/GhostShopWnd.h"

#include "engine/Actions.h"

namespace {

using namespace engine;
using namespace ghostshop;

// The big jar, in a holder whose middle stands where the middle jar of the row does.
constexpr Size kHolderSize{670, 250};
constexpr float kHolderY = 360 + (171 - 250 * kTwoThirds) / 2;
constexpr int kHolderZ = 20;
constexpr float kBigJarX = 388.5f;
constexpr Size kBigJarSize{250, 250};
constexpr int kBigJarZ = 10;
constexpr Point kBigJarAnchor{0.5f, 0.104f};
constexpr float kHolderMiddle = 513.5f;
constexpr int kHolderJars = 4; ///< on each side of the big jar
/// The jar k places out on the left has the tag k, the one on the right k + 5.
constexpr int RightJarTag(int k)
{
    return k + CGhostShopWnd::kBigJar;
}
/// How far the foot of the big jar's picture stands above its window, at its first scale.
constexpr float kBigJarFoot = 26 * kTwoThirds;
/// The outermost pair of small jars leaves first, this long after the switch.
constexpr float kFirstPairWaits = 0.15f;
/// The big jar's size as the small jars run into it, one after another.
constexpr float kBigJarScales[kHolderJars + 1] = {kTwoThirds, 0.75f, 0.8333f, 0.9167f, 1.0f};
constexpr float kHolderJarStep = 0.3f;
/// The broken big jar is drawn in the size of the whole jar.
constexpr float kBrokenBigJarScale = 1.5f;

} // namespace

bool CGhostShopWnd::MakeBigJarHolder()
{
    m_holder = XWindow::Create();
    m_holder->SetWindowPos({{0, kHolderY}, kHolderSize});
    m_holder->SetWndTraits(WndTraits::Enabled, true);
    m_holder->setTag(kBigJarHolder);
    m_holder->setVisible(false);

    auto bigJar = XWindow::Create();
    bigJar->SetWindowPos({{kBigJarX, 0}, kBigJarSize});
    bigJar->SetWndTraits(WndTraits::Enabled, true);
    auto button = MakeJarButton(kBigJarSize, kBigJarAnchor, {kBigJarSize.width / 2, kBigJarFoot},
                                [this](XWindow*) { OnHitBigJar(); });
    auto broken = Picture(kBrokenJarPicture, {0.5f, 0}, {kBigJarSize.width / 2, 0}, kBrokenJar, false);
    if (!button || !broken)
        return false;
    broken->setScale(kBrokenBigJarScale);
    bigJar->addChild(button);
    bigJar->addChild(broken);
    m_holder->addChild(bigJar, kBigJarZ, kBigJar);

    for (int k = 1; k <= kHolderJars; ++k) {
        const float out = kJarStep * static_cast<float>(k);
        for (const auto& [tag, x] :
             {std::pair{k, kHolderMiddle - out}, std::pair{RightJarTag(k), kHolderMiddle + out}}) {
            auto jar = Picture(kBigJarPicture, {0.5f, 0}, {x, 0}, tag, true);
            if (!jar)
                return false;
            jar->setScale(kTwoThirds);
            m_holder->addChild(jar);
        }
    }
    addChild(m_holder, kHolderZ);
    return true;
}

void CGhostShopWnd::SlideHolderIn()
{
    m_holder->SetWndTraits(WndTraits::Enabled, false);
    const float y = m_holder->position().y;
    m_holder->stopActionByTag(kSlideTag);
    m_holder->runAction(sequence({moveTo(kRowSlide, {kScreen.width, y}), moveTo(kRowSlide, {0, y}), call([this] {
                                      m_holder->SetWndTraits(WndTraits::Enabled, true);
                                      m_busy = false;
                                  })}),
                        kSlideTag);
}

void CGhostShopWnd::SwitchToBigJar()
{
    JarRow()->setVisible(false);
    m_holder->setVisible(true);
    for (int k = 1; k <= kHolderJars; ++k) {
        const float seconds = kHolderJarStep * static_cast<float>(k);
        for (const int tag : {k, RightJarTag(k)}) {
            Node* jar = m_holder->childByTag(tag);
            if (!jar)
                continue;
            std::vector<Action> steps{moveTo(seconds, {kHolderMiddle, 0}), hide()};
            if (tag == k)
                steps.push_back(call([this, k] {
                    ScaleBigJar(kBigJarScales[k]);
                    if (k == kHolderJars)
                        m_busy = false;
                }));
            jar->runAction(sequence(std::move(steps)));
        }
    }
}

void CGhostShopWnd::SwitchToSingleJars()
{
    for (int i = 0; i < kHolderJars; ++i) {
        const float wait = kFirstPairWaits + kHolderJarStep * static_cast<float>(i);
        m_holder->runAction(sequence({delay(wait), call([this, pair = kHolderJars - i] { SendPairOut(pair); })}));
    }
}

void CGhostShopWnd::SendPairOut(int pair)
{
    ScaleBigJar(kBigJarScales[pair - 1]);
    const float out = kJarStep * static_cast<float>(pair);
    const float seconds = kHolderJarStep * static_cast<float>(pair);
    for (const auto& [tag, x] :
         {std::pair{pair, kHolderMiddle - out}, std::pair{RightJarTag(pair), kHolderMiddle + out}}) {
        Node* jar = m_holder->childByTag(tag);
        if (!jar)
            continue;
        jar->setVisible(true);
        std::vector<Action> steps{moveTo(seconds, {x, 0})};
        // The innermost pair leaves last, and all of them arrive together.
        if (pair == 1 && tag == pair)
            steps.push_back(call([this] {
                m_busy = false;
                JarRow()->setVisible(true);
                m_holder->setVisible(false);
            }));
        jar->runAction(sequence(std::move(steps)));
    }
}
