#include "core/login/NameCheck.h"

#include "core/config/ReadBadWords.h"
#include "core/text/G2U.h"

#include <string>

bool IsFreeOfBadWords(std::string_view name)
{
    std::string masked = CG2U::g2u(name);
    g_CReadBadWords.ReplaceBadWords(masked);
    return CG2U::u2g(masked) == name;
}
