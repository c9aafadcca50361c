#pragma once

#include "IConfigDataCenter.h"

#include <map>

/// One XML file of records by id. Of two rows with one id the later counts; an incomplete row is skipped.
template <class Record>
class TConfigTable {
public:
    /// False when the file is missing or has no root.
    bool Create();

    const Record* Find(int id) const
    {
        const auto found = m_records.find(id);
        return found != m_records.end() ? &found->second : nullptr;
    }

private:
    std::map<int, Record> m_records;
};

using CImgIDMapFileNameConfig = TConfigTable<SImgIDMapFileName>;
using CDiscussPoliticalConfig = TConfigTable<SDisscussPolitical>;
using CGoverConfig = TConfigTable<SGover>;
using CAreaConfig = TConfigTable<SArea>;
using CSoundConfig = TConfigTable<SSound>;

class CConfigDataCenter final : public IConfigDataCenter {
public:
    bool Create();

    const SImgIDMapFileName* GetImgIDMapFileName(int id) const override { return m_images.Find(id); }
    const SDisscussPolitical* GetDisscussPoliticalInfo(int id) const override { return m_discussions.Find(id); }
    const SGover* GetGoverInfo(int id) const override { return m_ranks.Find(id); }
    const SArea* GetAreaInfo(int id) const override { return m_areas.Find(id); }
    const SSound* GetSoundInfo(int id) const override { return m_sounds.Find(id); }

private:
    CImgIDMapFileNameConfig m_images;
    CDiscussPoliticalConfig m_discussions;
    CGoverConfig m_ranks;
    CAreaConfig m_areas;
    CSoundConfig m_sounds;
};
