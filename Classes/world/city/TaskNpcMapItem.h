#pragma once

#include "engine/Sprite.h"
#include "world/city/CreatureMapItem.h"

/// A task NPC's figure: it stands under an icon of its trade, and can be pressed and made to talk.
class CTaskNpcMapItem final : public CCreatureMapItem {
public:
    static constexpr int kHeadIconTag = 34;
    static constexpr int kBubbleTag = 100;

    CTaskNpcMapItem();

    bool OnCreateItem(Bytes data) override;
    int GetItemClass() const override { return en_MapItemType_TaskNpc; }

private:
    int cmdRefreshContentSize(int, MapItemValue&) override;
    int cmdSetPropVisable(int what, MapItemValue& value) override;
    int cmdClicked(int pressed, MapItemValue&) override;
    void propPosition(Access access, MapItemValue& value) override;
    void propContentSize(Access access, MapItemValue& value) override;
    void propTalk(Access access, MapItemValue& value) override;

    void AddHeadIcon(int figureId);
    /// The content size is the area that takes touches: the body, and the icon while that is shown.
    void FitContentSize();

    engine::Ref<engine::Sprite> m_body;
    engine::Size m_bodySize;
};
