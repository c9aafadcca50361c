#include "core/login/NameCheck.h"

#include "core/config/ReadBadWords.h"

#include <string>

bool IsFreeOfBadWords(std::string_view name)
{
    std::string masked(name);
    g_CReadBadWords.ReplaceBadWordsGbk(masked);
    return masked == name;
}
