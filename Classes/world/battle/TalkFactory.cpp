/*
 * Supplies battle dialogue and shows it over the creatures. TalkFactory loads the table with
 * TalkCreate and then draws whole exchanges at random until GetTalk has enough sentences. TalkS
 * takes the two sides through SetHero, which also decides at random which side speaks which part,
 * and StartTalk then puts one sentence in a bubble over a living creature.
 */
#include "world/battle/TalkFactory.h"

#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/widgets/Typeface.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightPlay.h"

namespace {

constexpr const char* kTable = "scp/fight_dialogue.xml";
constexpr const char* kBubble = "windows/attack/attack_name_bg.png";
constexpr float kFontSize = 16;
constexpr engine::Size kTextBox{130, 60};
constexpr float kFade = 0.2f;
constexpr float kStay = 3;

} // namespace

bool TalkFactory::TalkCreate()
{
    if (m_dialogue.LoadXmlFile(kTable) && m_dialogue.GetRootNode())
        return true;
    engine::messageBox("战斗对话配置文件读取失败(Combat dialogue configuration file read failure)", "异常");
    return false;
}

std::optional<std::vector<STalkSentence>> TalkFactory::GetTalk(int count)
{
    const int rows = m_dialogue.GetCout();
    if (rows < 1 || count < 1)
        return std::nullopt;
    std::vector<STalkSentence> talk;
    // A table whose rows say nothing would be drawn from for ever.
    int silentDraws = 0;
    while (std::ssize(talk) < count) {
        // Counts draws in a row that gave no sentence, and any sentence resets it. With 10 rows
        // the search gives up after 41 such draws.
        if (silentDraws > 4 * rows)
            return std::nullopt;
        int row = CGlobalClient::GenerateRandomNum(1, rows);
        // With a single row a repeat cannot be avoided, and the loop would never end. The last row
        // is kept between calls, so a new talk does not open with the row that closed the previous
        // one.
        if (rows > 1)
            while (row == m_lastRow)
                row = CGlobalClient::GenerateRandomNum(1, rows);
        m_lastRow = row;
        // Rows are looked up by id, so the ids have to run from 1 to the number of rows; a draw
        // without a match counts as silent.
        const TiXmlElement* exchange = m_dialogue.GetNodeByProp("id", row);
        bool said = false;
        // The last exchange is cut short when the count is reached: with rows of three sentences,
        // a count of 5 takes three and then two.
        for (const TiXmlElement* sentence = exchange ? exchange->FirstChildElement("sentence") : nullptr;
             sentence && std::ssize(talk) < count; sentence = sentence->NextSiblingElement("sentence")) {
            if (!sentence->Attribute("text")) {
                engine::messageBox("对话配置文件错误（Dialogue configuration file error）", "异常");
                return std::nullopt;
            }
            talk.push_back({IntAttribute(sentence, "troops"), GbkAttribute(sentence, "text")});
            said = true;
        }
        silentDraws = said ? 0 : silentDraws + 1;
    }
    return talk;
}

bool TalkS::SetHero(std::vector<CDisplayCreature*> first, std::vector<CDisplayCreature*> second)
{
    if (first.empty()) {
        engine::messageBox("队伍一为空(Team a is empty)", "异常");
        return false;
    }
    if (second.empty()) {
        engine::messageBox("队伍二为空(Team 2 empty)", "异常");
        return false;
    }
    // Reached only when both sides have creatures, so a refused call leaves the earlier sides in
    // place. The references are weak, and StartTalk has to expect creatures that are gone.
    for (int side = 0; side < 2; ++side) {
        m_sides[side].clear();
        for (CDisplayCreature* creature : side == 0 ? first : second)
            m_sides[side].emplace_back(creature);
    }
    m_drawn = CGlobalClient::GenerateRandomNum(0, 1);
    return true;
}

void TalkS::StartTalk(const STalkSentence& sentence)
{
    // With m_drawn 0, troops 1 speaks for the second side and troops 2 for the first; with m_drawn
    // 1 it is the other way round.
    const auto& side = m_sides[sentence.troops == m_drawn + 1 ? 1 : 0];
    if (side.empty())
        return;
    CDisplayCreature* drawn =
        side[static_cast<size_t>(CGlobalClient::GenerateRandomNum(0, static_cast<int>(side.size()) - 1))].get();
    // The first draw may hit a creature that is dead or gone. Only then are the living collected
    // and drawn from, and if there are none the sentence is dropped.
    if (!drawn || drawn->GetCurBlood() <= 0) {
        if (side.size() == 1)
            return;
        std::vector<CDisplayCreature*> living;
        for (const auto& creature : side)
            if (creature.get() && creature.get()->GetCurBlood() > 0)
                living.push_back(creature.get());
        if (living.empty())
            return;
        drawn = living[static_cast<size_t>(CGlobalClient::GenerateRandomNum(0, static_cast<int>(living.size()) - 1))];
    }
    engine::Sprite* figure = drawn->Figure();
    engine::Node* stage = figure ? figure->parent() : nullptr;
    auto bubble = engine::Sprite::fromFile(kBubble);
    if (!stage || !bubble)
        return;
    // Keeps a single bubble on the stage, whichever side spoke last.
    stage->removeChildByTag(kBubbleTag);
    bubble->setAnchor({0.5f, 0});
    bubble->setPosition(figure->position() + engine::Point{0, drawn->GetFigureHeight()});
    // The table's text is held as GBK, while the label is given UTF-8.
    auto words = engine::make<engine::Label>(ToUtf8(sentence.text), Typeface::kScript, kFontSize);
    words->setDimensions(kTextBox);
    words->setHorizontalAlign(engine::HorizontalAlign::Center);
    words->setVerticalAlign(engine::VerticalAlign::Center);
    words->setColor(engine::colors::kBlack);
    words->setPosition(bubble->contentSize().center());
    bubble->addChild(words);
    bubble->setOpacity(0);
    stage->addChild(bubble, CFightPlay::kTopZOrder, kBubbleTag);
    // The bubble lasts 0.2 + 3 + 0.2 = 3.4 seconds and then removes itself, unless a newer
    // sentence replaces it sooner.
    bubble->runAction(
        engine::sequence({engine::fadeIn(kFade), engine::delay(kStay), engine::fadeOut(kFade), engine::removeSelf()}));
}
