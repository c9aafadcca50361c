#pragma once

// What the creatures of a battle may say to each other, from "scp/fight_dialogue.xml": each row is a short exchange
// of sentences, each sentence said by one of the two sides.

#include "core/XmlParser.h"
#include "engine/Ref.h"

#include <optional>
#include <string>
#include <vector>

class CDisplayCreature;

/// One sentence of a battle's dialogue.
struct STalkSentence {
    int troops = 0;   ///< who says it, as `TalkS` draws the sides
    std::string text; ///< GBK
};

/// Reads the dialogue table and draws sentences from it.
class TalkFactory {
public:
    /// Shows a message box when the table cannot be read.
    bool TalkCreate();
    /// Sentences of random rows, never the same row twice in a row, until there are `count`. Nothing when the table
    /// is empty or a sentence has no text.
    std::optional<std::vector<STalkSentence>> GetTalk(int count);

private:
    CXmlParser m_dialogue;
    int m_lastRow = 0;
};

/// Lets the field creatures of the two sides say sentences in bubbles.
class TalkS {
public:
    static constexpr int kBubbleTag = 123456;

    /// The sides' field creatures; false, with a message box, when either is empty. Draws which side a sentence of
    /// troops 1 goes to.
    bool SetHero(std::vector<CDisplayCreature*> first, std::vector<CDisplayCreature*> second);
    /// A random living creature of the sentence's side says it.
    void StartTalk(const STalkSentence& sentence);

    int GetDrawn() const { return m_drawn; }

private:
    std::vector<engine::WeakRef<CDisplayCreature>> m_sides[2];
    int m_drawn = 0;
};
