#include "core/GlobalClient.h"
#include "protocol/WndId.h"
#include "tests/support/CityWorld.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContainerTest : public testing::Test, public CityWorld {
protected:
    static constexpr uint32_t kId = 77;

    ContainerTest()
    {
        AddGoods(1, 5);
        AddGoods(2, 6);
        m_box->BindWnd(WndId::Chat);
        m_box->BindWnd(WndId::Chat);
    }

    static IContainer* Create(const SContainerCreate& record)
    {
        return g_GlobalClient.GetContainerMgr()->CreateContainer(record);
    }

    void Update(std::vector<SContainerSlot> slots, uint32_t id = kId)
    {
        m_told.clear();
        m_responses.clear();
        Receive(MainId::Container, ContainerMsg::SlotUpdate, id, slots);
    }

    static WndEvent SlotChanged(int slot) { return {999, slot, kId}; }
    static Buffer Change(int slot, Uid before, Uid after) { return Pack(slot, 0, before, after); }

    IContainer* m_box = Create({.id = kId, .size = 4});
    std::vector<WndEvent>& m_told = Watch(WndId::Chat);
    std::vector<Buffer>& m_responses = Hear(ContainerEvent::Updated, en_Src_Type_ID_Container);
};

TEST_F(ContainerTest, AnUpdateFillsSlotsAndTellsWindowsAndListeners)
{
    Dispatch(Buffer{9,   4, 77, 0, 0, 0,                                           //
                    1,   0, 0,  0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, //
                    2,   0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, //
                    0xEE});
    EXPECT_THAT(m_told, ElementsAre(SlotChanged(2), SlotChanged(0)));
    EXPECT_THAT(m_responses, ElementsAre(Pack(kId, 2, Change(2, kNoUid, 1), Change(0, kNoUid, 2))));
    EXPECT_EQ(m_box->GetGoods(Uid{1})->GetLocation(), 2);
    EXPECT_EQ(m_box->GetGoods(2)->GetNumber(), 5);
    EXPECT_TRUE(m_box->GetGoods(0)->IsLock());
    EXPECT_EQ(m_box->GetGoodsNumber(), 2);
    EXPECT_EQ(m_box->FindSpareLocation(), 1);

    FindThing(1)->Release();
    EXPECT_EQ(m_box->GetGoods(2)->GetNumber(), 0);
    EXPECT_EQ(m_box->GetGoods(2)->GetName(), "");
}

TEST_F(ContainerTest, EachKindOfRecordIsReportedAsWhatItDid)
{
    constexpr Uid kUnknown = 99;
    const struct {
        Uid before, record, after;
        bool reported;
    } cases[] = {
        {1, 1, 1, true},
        {1, 2, 2, true},
        {1, kNoUid, kNoUid, true},
        {1, kUnknown, kNoUid, true},
        {kNoUid, kNoUid, kNoUid, false},
        {kNoUid, kUnknown, kNoUid, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.before << " gets " << each.record);
        Update({{each.before, 3, 0, 0}});
        Update({{each.record, 3, 1, 0}});

        const IContainerGoods* goods = m_box->GetGoods(3);
        EXPECT_EQ(goods ? goods->GetUID() : kNoUid, each.after);
        EXPECT_TRUE(!goods || goods->IsLock());
        EXPECT_EQ(m_told.size(), each.reported ? 1u : 0u);
        EXPECT_THAT(m_responses,
                    ElementsAre(each.reported ? Pack(kId, 1, Change(3, each.before, each.after)) : Pack(kId, 0)));
    }
}

TEST_F(ContainerTest, ASlotOutsideStopsTheUpdateSilently)
{
    for (const int slot : {4, -1}) {
        Update({{1, 0, 0, 0}, {2, slot, 0, 0}, {2, 1, 0, 0}});
        EXPECT_TRUE(m_box->GetGoods(0));
        EXPECT_FALSE(m_box->GetGoods(1));
        EXPECT_THAT(m_told, IsEmpty());
        EXPECT_THAT(m_responses, IsEmpty());
    }
}

TEST_F(ContainerTest, ALongUpdateIsAppliedWholeAndItsResponseIsCut)
{
    const IContainer* store = Create({.id = 78, .size = 100, .type = ContainerType::Counted});
    std::vector<SContainerSlot> slots;
    for (int slot = 0; slot < 100; ++slot)
        slots.push_back({1, slot, 0, slot});
    Update(slots, 78);

    EXPECT_EQ(store->FindSpareLocation(), -1);
    EXPECT_EQ(store->GetGoods(99)->GetNumber(), 99);
    EXPECT_EQ(m_responses.at(0).size(), 2048u);
    EXPECT_EQ(DecodeHead<SContainerUpdateHead>(m_responses[0])->count, 85);
}

TEST_F(ContainerTest, SizesOnlyGrowAndStaySane)
{
    for (const int size : {3, 4, -1, 0x7FFFFFFF, 6})
        Receive(MainId::Container, ContainerMsg::SizeChange, kId, size);
    Receive(MainId::Container, ContainerMsg::SizeChange, kId, 8, uint8_t{0});
    EXPECT_THAT(m_told, ElementsAre(WndEvent{888, 6, kId}));
    EXPECT_EQ(m_box->GetSpareLocationNum(), 6);

    EXPECT_FALSE(Create({.id = 1, .size = -1}));
    EXPECT_FALSE(Create({.id = 2, .size = kMaxContainerSize + 1}));
    EXPECT_TRUE(Create({.id = 3, .size = kMaxContainerSize}));
    EXPECT_FALSE(Create({.id = kId, .size = 1}));
    m_box->Release();
    EXPECT_TRUE(Create({.id = kId, .size = 1}));
}

TEST_F(ContainerTest, RequestsHaveTheirWireLayout)
{
    IContainer* other = Create({.id = 78, .size = 2});
    Update({{1, 3, 0, 0}});
    const IContainerGoods* goods = m_box->GetGoods(3);

    other->AddGoods(goods, -1, 5);
    other->AddAllGoodsFromContainer(m_box);
    other->DestroyGoods(goods);
    m_box->Open();
    m_box->Close();
    m_box->UseGoods(3);
    EXPECT_THAT(TakeSent(),
                ElementsAre(Buffer{9, 0, 78, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0,
                                   0, 0, 0,  5, 0, 0, 0,   77,  0,   0,   0, 3, 0, 0, 0},
                            Buffer{9, 1, 78, 0, 0, 0, 77, 0, 0, 0},
                            Buffer{9, 2, 1, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0, 3, 0, 0, 0}, Buffer{9, 5, 77, 0, 0, 0},
                            Buffer{9, 6, 77, 0, 0, 0}, Buffer{9, 7, 77, 0, 0, 0, 3, 0, 0, 0}));

    other->AddGoods(goods, 0, 0);
    m_box->AddGoods(goods, 3, 1);
    m_box->UseGoods(4);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(ContainerTest, AddingAndRemovingArePutToTheVoteOnlyWhenPossible)
{
    Update({{1, 0, 0, 0}, {2, 1, 1, 0}});
    std::vector<Buffer> votes;
    for (const EventId id : {ContainerEvent::VoteAdd, ContainerEvent::VoteRemove})
        subscriptions.OnVote(id, en_Src_Type_ID_Container, m_box, [&](const IEvent& event) {
            votes.emplace_back(event.GetContext().begin(), event.GetContext().end());
            return event.GetID() == ContainerEvent::VoteRemove;
        });

    EXPECT_FALSE(m_box->CanRemove(m_box->GetGoods(1), 1)) << "locked";
    EXPECT_FALSE(m_box->CanRemove(m_box->GetGoods(0), 2));
    EXPECT_FALSE(m_box->CanAdd(m_box->GetGoods(0), 4));
    EXPECT_TRUE(m_box->CanRemove(m_box->GetGoods(0), 0));
    EXPECT_FALSE(m_box->CanAdd(m_box->GetGoods(0), 3)) << "vetoed";
    EXPECT_THAT(votes, ElementsAre(Pack(0, kId, Uid{1}, 0, 0, 0), Pack(0, kId, Uid{1}, 3, 0, 0)));
}

} // namespace
