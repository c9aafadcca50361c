#pragma once

#include "IMailPart.h"

#include <string>
#include <vector>

/// What the three classes of mail share. As it stands it is a mail without attachments.
class CMail : public IMail {
public:
    int GetID() const final { return m_id; }
    bool SetSimpleInfo(Bytes record) override;
    bool SetDetailedInfo(Bytes record) override;
    bool IsDeatailed() const final { return m_detailed; }
    int GetPropNum(int id) const override;
    std::string_view GetPropStr(int id) const final;

protected:
    template <class Record>
    std::optional<Record> TakeSimple(Bytes bytes);
    template <class Record>
    std::optional<Record> TakeDetail(Bytes bytes);

private:
    int m_id = 0;
    int m_state = 0;
    int m_senderHead = 0;
    std::string m_sender;
    std::string m_title;
    std::string m_sendTime;
    std::string m_body;
    bool m_detailed = false;
};

class CMailSys final : public CMail {
public:
    int GetClass() const override { return MailClass::System; }
};

class CMailActor final : public CMail {
public:
    int GetClass() const override { return MailClass::Actor; }
};

/// A system mail with attachments.
class CMailSysRes final : public CMail {
public:
    int GetClass() const override { return MailClass::SystemRes; }
    bool SetSimpleInfo(Bytes record) override;
    bool SetDetailedInfo(Bytes record) override;
    int GetPropNum(int id) const override;

    /// None before the detail has arrived, and none once they are taken.
    int GetResNum() const { return static_cast<int>(m_items.size()); }
    const SMailResItem* GetRes(int index) const;

private:
    void AddRes(SMailResItem item);

    int m_hasRes = 0;
    std::vector<SMailResItem> m_items;
};
