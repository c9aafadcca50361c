#pragma once

#include "protocol/Wire.h"
#include "ui/XMainWnd.h"

#include <array>
#include <vector>

class IContainer;
class IContainerGoods;
class XViewBoxs;
class XViewbox;
struct SSwipe;

/// The bag: twenty slots a page of the packet's five pages and of the VIP packet's one. A touched item opens
/// its card beside the grid; a locked slot offers to buy slots; one button sells all green equipment.
class CPackSackWnd : public XMainWnd {
public:
    enum Control { kClose = 1, kTabs = 2, kGrid = 8, kFill = 9, kSellGreen = 11 };
    /// Made by the window: the open card, and the count label of a slot.
    enum Made { kCard = 999, kCount = 999 };
    /// Tabs 1 to 5 are the packet's pages.
    enum Tab { kVipTab = 6 };
    enum BoxState { kLocked = -1, kEmpty = 0, kShowing = 1 };

    static constexpr int kSlotsPerPage = 20;
    static constexpr int kPacketPages = 5;
    static constexpr int kVipPage = 5;

    ~CPackSackWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int GetPage() const { return m_page; }
    /// The display index and state of a box of the shown page.
    int IndexOf(int box) const { return m_boxes.at(static_cast<size_t>(box)).index; }
    int StateOf(int box) const { return m_boxes.at(static_cast<size_t>(box)).state; }
    /// The first display index of a page, or -1.
    static int FirstIndexOf(int page);

private:
    struct SBox {
        int index = -1;
        int state = kEmpty;
    };
    /// A listed item, known by where it lies.
    struct SListed {
        int slot;
        Uid uid;
    };

    IContainer* Packet() const;
    IContainer* VipPacket() const;
    IContainer* Current() const;
    /// The item at that display index of the list, if it still lies where it was listed.
    const IContainerGoods* ListedAt(int index) const;

    void OnClose();
    void OnTab(int tab);
    void OnSwipe(const SSwipe& swipe);
    void OnCell(int box);
    void OpenCard(const IContainerGoods& goods);
    void RemoveCard();
    void BuyCellsUpTo(int index);
    void AskToSellGreen() const;
    void SellGreen() const;

    void RefreshTabs();
    void RebuildList();
    void RefreshBoxes();
    void ShowBox(XViewbox& cell, SBox& box, XViewBoxs& grid);
    void RefreshFill();
    void RefreshSellGreen();

    uint32_t m_packetId = 0; ///< 0: the lord has no such bag.
    uint32_t m_vipId = 0;
    bool m_onVip = false;
    int m_page = -1;
    int m_location = -1;
    double m_swipedAt = -1; ///< The game time of the last swipe.
    std::vector<SListed> m_list;
    std::array<SBox, kSlotsPerPage> m_boxes{};
};
