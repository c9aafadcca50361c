#pragma once

#include <string>
#include <vector>

/// Masks unwanted words in the UTF-8 texts that the player sends. The list is empty until it is read.
class CReadBadWords {
public:
    /// Adds the lines of "scp/badwords.txt", if there is such a file.
    void ReadWords();
    /// Turns every listed word into three asterisks.
    void ReplaceBadWords(std::string& text) const;
    /// The same for a text in GBK, as the client keeps what the player typed: the list is UTF-8.
    void ReplaceBadWordsGbk(std::string& text) const;

private:
    std::vector<std::string> m_words;
};

extern CReadBadWords g_CReadBadWords;
