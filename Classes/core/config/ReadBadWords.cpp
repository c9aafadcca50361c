/*
 * Keeps a word list in memory and masks its words in texts. `ReadWords` fills the list, and the
 * two replacing methods differ only in the encoding they take.
 */
#include "core/config/ReadBadWords.h"

#include "core/text/G2U.h"
#include "core/text/StringUtil.h"
#include "engine/Assets.h"

CReadBadWords g_CReadBadWords;

void CReadBadWords::ReadWords()
{
    constexpr const char* kLineEnds = "\r\n";
    const std::string file = engine::assets().read("scp/badwords.txt").value_or("");
    // Starting at a character that is not a line end skips blank lines, so no empty word gets into
    // the list. On a last line without an end, `end` is `npos`: `substr` takes the rest and the
    // next search ends the loop.
    for (size_t start = file.find_first_not_of(kLineEnds); start != std::string::npos;) {
        const size_t end = file.find_first_of(kLineEnds, start);
        m_words.push_back(file.substr(start, end - start));
        start = file.find_first_not_of(kLineEnds, end);
    }
}

void CReadBadWords::ReplaceBadWords(std::string& text) const
{
    for (const std::string& word : m_words)
        StringUtil::replace_all_distinct(text, word, "***");
}

void CReadBadWords::ReplaceBadWordsGbk(std::string& text) const
{
    if (m_words.empty() || text.empty())
        return;
    std::string utf8 = CG2U::g2u(text);
    const std::string before = utf8;
    ReplaceBadWords(utf8);
    // A text without listed words keeps its original bytes and is not replaced by the result of a
    // conversion there and back.
    if (utf8 != before)
        text = CG2U::u2g(utf8);
}
