/*
 * Writes small name tables and checks the names drawn from them. Create has to load both tables
 * first; a draw then joins a surname to a given name of the sex asked for, or gives nothing when
 * there is none.
 */
#include "core/config/RandomActorName.h"
#include "tests/support/ScratchAssets.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::AnyOf;
using testing::Eq;
using testing::Optional;

class RandomNames : public testing::Test {
protected:
    void Write(std::string_view surnames, std::string_view givenNames)
    {
        m_assets.Write("csv/randomsurname.csv", surnames);
        m_assets.Write("csv/randomname.csv", givenNames);
    }

    /// Every name that many draws give.
    static std::set<std::string> Draws(CRandomActorName& from, int sex)
    {
        std::set<std::string> names;
        // Names come by chance, so 200 draws make it very unlikely that one of the few possible
        // names is missed.
        for (int draw = 0; draw < 200; ++draw) {
            if (const auto name = from.RadomName(sex))
                names.emplace(*name);
        }
        return names;
    }

    ScratchAssets m_assets;
    CRandomActorName m_names;
};

TEST_F(RandomNames, ASurnameIsJoinedToAGivenNameOfTheRightSexAndTheDescriptionRowIsNeverUsed)
{
    // The second row describes the columns and is skipped. Two surnames and two given names of sex
    // 1 make 4 names, as 01 reads as 1, while the row with 3 fits neither sex.
    Write("SurName,Remark\n姓氏,说明\n林,单姓\r\n欧阳,复姓\n",
          "Name,Sex\n名字,性别\n清远,1\n若兰,2\n守义,01\n无名,3\n");
    ASSERT_TRUE(m_names.Create());

    EXPECT_EQ(Draws(m_names, 1), (std::set<std::string>{"林清远", "林守义", "欧阳清远", "欧阳守义"}));
    EXPECT_EQ(Draws(m_names, 2), (std::set<std::string>{"林若兰", "欧阳若兰"}));
    EXPECT_EQ(m_names.RadomName(0), std::nullopt);
    EXPECT_EQ(m_names.RadomName(3), std::nullopt);
}

TEST_F(RandomNames, AnEmptyListGivesNoNameAndAMissingTableFailsTheLoad)
{
    Write("SurName\n姓氏\n林\n", "Name,Sex\n名字,性别\n清远,1\n");
    ASSERT_TRUE(m_names.Create());
    EXPECT_THAT(m_names.RadomName(1), Optional(Eq("林清远")));
    EXPECT_EQ(m_names.RadomName(2), std::nullopt);

    // A fresh object, as m_names still holds the lists loaded above.
    CRandomActorName none;
    m_assets.Write("csv/randomsurname.csv", "");
    EXPECT_FALSE(none.Create());
    EXPECT_EQ(none.RadomName(1), std::nullopt);

    CRandomSurNameConfig unbound;
    EXPECT_FALSE(unbound.Create(nullptr));
    EXPECT_FALSE(unbound.OnScriptLoad(nullptr, "csv/randomsurname.csv"));
}

} // namespace
