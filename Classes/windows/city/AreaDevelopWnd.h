#pragma once

#include "protocol/Wire.h"
#include "ui/XMainWnd.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Spends the lord's silver on developing an area (window 114). It is opened by its window id and told the area
/// first; the server answers with a result code.
class CAreaDevelopWnd : public XMainWnd {
public:
    enum Control { kBackground = 1, kClose = 2, kAmount = 4, kMaximum = 5, kConfirm = 7, kCancel = 8 };
    /// The most silver that one development takes for each level of the lord.
    static constexpr int kSilverPerLevel = 10000;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The amount that the maximum button writes.
    static int MaximumAmount(int silver, int level);
    /// The floating message for a develop result; the code is the second of up to three words.
    static int ResultFloatMsg(Bytes result);
    /// The amount typed, or nothing to send: a text that is not a number reads as 0, and only 1 or more goes out.
    static std::optional<uint32_t> AmountToSend(std::string_view typed);

private:
    void OnMaximum();
    void OnConfirm();

    int32_t m_areaId = -1;
};
