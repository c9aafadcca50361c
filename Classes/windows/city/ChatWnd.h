#pragma once

#include "IChatContent.h"
#include "ui/XMainWnd.h"
#include "windows/city/ChatStyle.h"

#include <string>

class XScrollView;
class XWindow;

/// The chat window: four views of received lines (all, country, private, system), the input box with the send
/// button, the send channel, the expressions, and the progress of on-hook fighting while that runs.
class CChatWnd : public XMainWnd, public IChatContent {
public:
    /// Rows of the views, and the line styles of the parts of a row.
    static constexpr float kRowWidth = 974;
    static constexpr float kRowHeight = 80;
    static constexpr int kMaxChars = 40;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void AddContent(std::string_view markup) override { addContent(std::string(markup)); }

    void addContent(std::string line);
    void addContentToChannel(std::string line, int kind);
    /// Removes the oldest row of view 20 + index (0 all, 1 country, 2 private, 3 system).
    void clearScrollView(int index);
    void AddExpToEdit(std::string code);
    void addContentToSmallWnd(std::string line);

    void OnSelectReadChannelType();
    void OnSend();
    void OnClose();
    /// Opens the chat settings; no control of this window is bound to it.
    void OnClickSetting();

    int GetSendChannel() const { return m_sendChannel; }
    const std::string& GetAddressee() const { return m_addressee; }

private:
    void SendLocalSystemMsg(std::string text);
    void SelectSendChannel(int channel);
    void TalkTo(std::string_view name);
    /// False when the line would not fit the send buffer: then nothing is sent.
    bool SendLine(int channel, std::string_view text);
    /// The markup of a line in the current style.
    std::string GetBuildChatText(std::string_view text) const;
    /// A row for the line, and the line's kind.
    std::pair<int, engine::Ref<XWindow>> GetContentContainer(const std::string& line) const;
    void AddRow(int view, engine::Ref<XWindow> row);
    void ShowView(int view);

    void StartOnHook(int fights, int seconds);
    void StopOnHook();
    void EndOnHook();

    stLabelItem m_style;
    std::string m_addressee;
    int m_sendChannel = 0;

    bool m_onHook = false;
    int m_fightsLeft = 0;
    int m_phase = 0;
};
