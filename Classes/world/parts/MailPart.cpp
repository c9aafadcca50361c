/*
 * Owns a list of mails and keeps them unique by id. CreatMail builds a mail of the wanted class
 * from its simple record but doesn't list it; AddMail then takes it over. The raw pointers that
 * look-ups return stay good while the mail is listed, even through Sort, and end with RemoveMail
 * or Freeze.
 */
#include "world/parts/Lookup.h"
#include "world/parts/Mail.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

std::unique_ptr<IMail> MakeMail(int mailClass)
{
    switch (mailClass) {
    case MailClass::System:
        return std::make_unique<CMailSys>();
    case MailClass::Actor:
        return std::make_unique<CMailActor>();
    case MailClass::SystemRes:
        return std::make_unique<CMailSysRes>();
    default:
        return nullptr;
    }
}

/// Year, month, day, hour, minute and second; 0 for what the text lacks.
std::array<unsigned, 6> SendTime(const std::unique_ptr<IMail>& mail)
{
    std::array<unsigned, 6> fields{};
    const std::string_view text = mail->GetPropStr(MailProp::SendTime);
    const char* next = text.data();
    const char* const end = next + text.size();
    for (unsigned& field : fields) {
        // Skips to the next run of digits, so any separators will do: 12:5 gives 12, 5 and four
        // zeros. The field stays 0 when no digits remain or the number is too large for it.
        next = std::find_if(next, end, [](char c) { return c >= '0' && c <= '9'; });
        next = std::from_chars(next, end, field).ptr;
    }
    return fields;
}

auto WithId(int id)
{
    return [id](const auto& mail) { return mail->GetID() == id; };
}

class CMailPart final : public TPart<IMailPart> {
public:
    bool Freeze() override
    {
        m_mails.clear();
        return true;
    }

    std::unique_ptr<IMail> CreatMail(int mailClass, Bytes record) const override
    {
        auto mail = MakeMail(mailClass);
        // Without the move the conditional would try to copy the unique_ptr, which doesn't
        // compile.
        return mail && mail->SetSimpleInfo(record) ? std::move(mail) : nullptr;
    }

    bool AddMail(std::unique_ptr<IMail> mail) override
    {
        // A mail that is turned away is destroyed with the parameter.
        if (!mail || GetMail(mail->GetID()))
            return false;
        m_mails.push_back(std::move(mail));
        return true;
    }

    bool RemoveMail(int id) override { return std::erase_if(m_mails, WithId(id)) > 0; }
    int GetMailNum() const override { return static_cast<int>(m_mails.size()); }
    // Oldest first; mails of the same time keep their order.
    void Sort() override { std::ranges::stable_sort(m_mails, {}, SendTime); }

    IMail* GetMailByIndex(int index) const override
    {
        const auto* mail = Nth(m_mails, index);
        return mail ? mail->get() : nullptr;
    }

    IMail* GetMail(int id) const override
    {
        // Nth yields a pointer to the list's unique_ptr, hence the further step to the mail
        // itself.
        const auto* mail = Nth(m_mails, 0, WithId(id));
        return mail ? mail->get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<IMail>> m_mails;
};

} // namespace

std::unique_ptr<IThingPart> MakeMailPart()
{
    return std::make_unique<CMailPart>();
}
