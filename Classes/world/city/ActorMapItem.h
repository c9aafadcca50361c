#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "world/city/CreatureMapItem.h"

/// A lord's figure: it stands or runs under its name, country and VIP mark.
class CActorMapItem final : public CCreatureMapItem {
public:
    /// The tag, among the map's children, of the arrow that marks where the own lord is heading.
    static constexpr int kPathArrowTag = 345;

    CActorMapItem();

    bool OnCreateItem(Bytes data) override;
    void Release() override;
    int GetItemClass() const override { return en_MapItemType_Actor; }

private:
    int cmdMove(int, MapItemValue& value) override;
    void propUserName(Access access, MapItemValue& value) override;
    void propNameColor(Access access, MapItemValue& value) override;
    void propPosition(Access access, MapItemValue& value) override;
    void propCountry(Access access, MapItemValue& value) override;
    void propVip(Access access, MapItemValue& value) override;

    void OnDataChanged() override;
    bool ShowsOwnLord() const;
    void TellChatStrip(bool stands) const;
    void EndWalk();
    void ShowState(MapItemState::Id state);
    void ShowPathArrow(engine::Point target);
    void RemovePathArrow();
    void PlaceCountryLabel();

    engine::Ref<engine::Sprite> m_body;
    engine::Ref<engine::Label> m_nameLabel;
    engine::Ref<engine::Label> m_countryLabel;
    engine::Ref<engine::BitmapLabel> m_vipLabel;
    engine::Ref<engine::Animation> m_stand;
    engine::Ref<engine::Animation> m_run;
    engine::WeakRef<engine::Node> m_pathArrow;
    int m_countryId = 0;
    int m_vipLevel = 0;
    bool m_artFacesRight = true;
};
