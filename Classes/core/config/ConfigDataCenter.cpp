/*
 * Five XML tables become maps of typed records, which are looked up by id. One generic loop in
 * `TConfigTable::Create` does the reading, and the `Layout` specialization of each record type
 * tells it which file to open, which rows to accept and how to build a record. `Row` wraps an XML
 * element so that those layouts stay short. `CConfigDataCenter::Create` has to run before the
 * look-ups can find anything.
 */
#include "core/config/ConfigDataCenter.h"

#include "core/XmlParser.h"
#include "protocol/Wire.h"

namespace {

/// The attributes of one row.
class Row {
public:
    explicit Row(const TiXmlElement* element) : m_element(element) {}

    // A row without an id gives -1, which fails both the `> 0` and the `>= 0` tests below.
    int32_t Id() const { return IntAttribute(m_element, "id", -1); }
    int32_t Number(const char* name) const { return IntAttribute(m_element, name); }

    std::string Text(const char* name) const
    {
        // The limit counts bytes, not characters: 63 bytes hold 21 characters of three bytes each.
        constexpr size_t kMaxBytes = 63;
        return std::string(CutUtf8(TextAttribute(m_element, name), kMaxBytes));
    }

    bool HasIdAnd(std::initializer_list<const char*> names) const
    {
        // The id test comes first, so a null element gives -1 and is never dereferenced. An
        // attribute only has to be present: `name=""` passes.
        return Id() > 0 && std::ranges::all_of(names, [this](const char* name) { return m_element->Attribute(name); });
    }

private:
    const TiXmlElement* m_element;
};

/// A table's file, which of its rows count, and how they are read.
template <class Record>
struct Layout;

template <>
struct Layout<SImgIDMapFileName> {
    static constexpr const char* kFile = "scp/imgidfile.xml";
    static bool Counts(Row row) { return row.HasIdAnd({"src"}); }
    static SImgIDMapFileName Read(Row row) { return {row.Id(), row.Text("src")}; }
};

template <>
struct Layout<SDisscussPolitical> {
    static constexpr const char* kFile = "scp/discuss_political_content.xml";
    static bool Counts(Row row) { return row.HasIdAnd({"caption", "content", "ResultA", "ResultB"}); }
    static SDisscussPolitical Read(Row row)
    {
        // Designated initializers must follow the order in which the struct declares its members.
        // The prizes are not among the required attributes, so an absent one is stored as 0.
        return {.id = row.Id(),
                .caption = row.Text("caption"),
                .content = row.Text("content"),
                .resultA = row.Text("ResultA"),
                .resultB = row.Text("ResultB"),
                .resultAPrize1 = row.Number("ResultAPrize1"),
                .resultAPrize2 = row.Number("ResultAPrize2"),
                .resultBPrize1 = row.Number("ResultBPrize1"),
                .resultBPrize2 = row.Number("ResultBPrize2")};
    }
};

template <>
struct Layout<SGover> {
    static constexpr const char* kFile = "scp/gover.xml";
    // An id is enough here; absent numbers become 0 and an absent title becomes empty.
    static bool Counts(Row row) { return row.Id() > 0; }
    static SGover Read(Row row)
    {
        return {.id = row.Id(),
                .officialTitle = row.Text("OfficialTitle"),
                .needRepute = row.Number("NeedRepute"),
                .answerTimesAdd = row.Number("AnswerTimesAdd"),
                .salarySilver = row.Number("SalarySilver"),
                .salaryGold = row.Number("SalaryGold"),
                .attackPer = row.Number("AttackPer"),
                .defencePer = row.Number("DefencePer")};
    }
};

template <>
struct Layout<SArea> {
    static constexpr const char* kFile = "scp/area.xml";
    static bool Counts(Row row) { return row.HasIdAnd({"name"}); }
    static SArea Read(Row row) { return {row.Id(), row.Text("name")}; }
};

template <>
struct Layout<SSound> {
    static constexpr const char* kFile = "scp/sound.xml";
    // Unlike in the other tables, id 0 is valid, but the name must not be empty.
    static bool Counts(Row row) { return row.Id() >= 0 && !row.Text("name").empty(); }
    static SSound Read(Row row) { return {row.Id(), row.Text("name")}; }
};

} // namespace

template <class Record>
bool TConfigTable<Record>::Create()
{
    CXmlParser file;
    // Loading alone is no proof of a usable table, because a malformed file loads too and merely
    // has no root.
    if (!file.LoadXmlFile(Layout<Record>::kFile) || !file.GetRootNode())
        return false;
    for (const TiXmlElement* element : ChildElements(file.GetRootNode())) {
        if (const Row row(element); Layout<Record>::Counts(row))
            m_records.insert_or_assign(row.Id(), Layout<Record>::Read(row));
    }
    return true;
}

bool CConfigDataCenter::Create()
{
    // The chain stops at the first failure: if the areas cannot be read, the sounds are not tried,
    // while the three tables before them stay filled.
    return m_images.Create() && m_discussions.Create() && m_ranks.Create() && m_areas.Create() && m_sounds.Create();
}
