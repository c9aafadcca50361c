#pragma once

#include "protocol/OnlineGift.h"
#include "ui/XMainWnd.h"

#include <string>

/// The next gift for time spent online (window 126): its six prizes, the time still to wait, which it reads each
/// second from the main menu's copy of the gift record, and the button that takes the gift once the time has passed.
class COnlineGiftBagWnd : public XMainWnd {
public:
    enum Control { kClose = 3, kTime = 4, kText = 5, kTake = 6 };
    /// The tags of gift i's picture and count, children of the window.
    static constexpr int kFirstPicture = 50;
    static constexpr int kFirstCount = 100;
    static constexpr int kGifts = 6;

    ~COnlineGiftBagWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    const SOnlineGiftContext& Gift() const { return m_gift; }
    /// How a gift's count reads: "9999", "1.05万", "12.3万", "150万".
    static std::string CountText(int count);

private:
    void OnGetReword();
    void Refresh();
    void ShowGifts();
    void Close();

    bool m_ticking = false;
    SOnlineGiftContext m_gift{};
};
