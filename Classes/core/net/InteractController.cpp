#include "core/net/InteractController.h"

#include "core/DataArchive.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "protocol/Messages.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kNone = std::string_view::npos;

bool WriteText(CDataArchive& archive, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    return text.size() < kMaxMessageSize && (text.empty() || archive.Write(text.data(), static_cast<int>(text.size())))
           && archive.Write('\0');
}

/// The count that the server expects before a section: its separators, whether or not each begins a pair.
bool WriteCount(CDataArchive& archive, std::string_view text, char opener, size_t more = 0)
{
    const size_t count = more + static_cast<size_t>(std::ranges::count(text, opener) + std::ranges::count(text, '&'));
    return count <= UINT8_MAX && archive.Write(static_cast<uint8_t>(count));
}

bool WritePairs(CDataArchive& archive, std::string_view section)
{
    for (;;) {
        const size_t end = section.find('&');
        const std::string_view pair = section.substr(0, end);
        const size_t equals = pair.find('=');
        if (equals == kNone || !WriteText(archive, pair.substr(0, equals))
            || !WriteText(archive, pair.substr(equals + 1)))
            return false;
        if (end == kNone)
            return true;
        section.remove_prefix(end + 1);
    }
}

bool WritePairs(CDataArchive& archive, CInteractController::Pairs pairs)
{
    return std::ranges::all_of(pairs, [&](const SInteractPair& pair) {
        return WriteText(archive, pair.key) && WriteText(archive, pair.value);
    });
}

} // namespace

bool CInteractController::SendToServer(uint16_t count, std::string_view url, Pairs extra)
{
    std::array<uint8_t, kMaxMessageSize> message{};
    CDataArchive archive{std::span<uint8_t>(message)};
    archive.Write(SMessageHead{MainId::Interact, InteractMsg::Request});
    archive.Write(count);
    if (!PackRequest(archive, url, extra)) {
        Log("CInteractController::SendToServer request %d does not pack", ParseInt(url));
        return false;
    }
    return g_GlobalClient.SendDataToScene(Bytes(message).first(static_cast<size_t>(archive.GetBufferOffset())));
}

bool CInteractController::PackRequest(CDataArchive& archive, std::string_view url, Pairs extra)
{
    url = url.substr(0, url.find('\0'));
    const size_t query = url.find('?');
    if (url.empty() || !WriteText(archive, url.substr(0, query)))
        return false;
    if (query == kNone)
        return extra.empty() || (WriteCount(archive, "", '?', extra.size()) && WritePairs(archive, extra));

    const std::string_view sections = url.substr(query + 1);
    const size_t second = sections.find('#');
    if (!WriteCount(archive, url.substr(0, url.find('#')), '?', extra.size())
        || !WritePairs(archive, sections.substr(0, second)) || !WritePairs(archive, extra))
        return false;
    return second == kNone
           || (archive.Write('#') && WriteCount(archive, sections.substr(second), '#')
               && WritePairs(archive, sections.substr(second + 1)));
}
