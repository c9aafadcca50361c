#include "core/net/Message.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "server/Query.h"
#include "server/Session.h"
#include "tests/support/Journey.h"
#include "ui/widgets/XRadios.h"

#include <gmock/gmock.h>

namespace {

enum Control { kName = 1, kChoices = 2, kTabs = 3, kSend = 9 };
constexpr int kForm = 150;

/// A form of the server's: a name, three choices of which two may be taken, two tabs and a button that sends "15".
constexpr const char* kFormXml = R"(<b id="150" r="200,100,600,400">
    <g id="1" r="20,320,300,40" sub="1"/>
    <m id="2" r="20,200,400,60" sub="1" mac="2" cl="3" rw="100" rh="50">
        <l id="1" si="1001" usi="1001"/><l id="2" si="1001" usi="1001"/><l id="3" si="1001" usi="1001"/>
    </m>
    <t id="3" r="20,120,300,50" sub="1">
        <s id="4" r="0,0,100,50" hr="0,0,100,50" ar="0,0,100,50" ac="甲" hc="甲" ts="0"/><s id="6" r="100,0,100,50" hr="0,0,100,50" ar="0,0,100,50" ac="乙" hc="乙"/>
    </t>
    <g id="5" r="20,60,300,40"/>
    <ai id="9" r="400,20,150,60" ui="1001" eu="15"/>
</b>)";

class Submit : public Journey {
protected:
    /// The values of the interact requests "15" that the client has sent.
    std::vector<std::vector<std::string>> Forms() const
    {
        std::vector<std::vector<std::string>> forms;
        for (const Buffer& message : Sent()) {
            const auto [mainId, subId, payload] = SplitMessage(message);
            const auto query = server::Query::Parse(payload);
            if (mainId != MainId::Interact || !query || query->GetRequest() != 15)
                continue;
            std::vector<std::string> values;
            for (int key = 1; !query->Get<std::string>(key).empty(); ++key)
                values.push_back(ToUtf8(query->Get<std::string>(key)));
            forms.push_back(values);
        }
        return forms;
    }
};

TEST_F(Submit, AFormSendsItsMarkedInputsAsTheyWereTypedNumberedFromOneEachTime)
{
    ASSERT_TRUE(EnterCity());
    GetSession().ShowWindow(ToGbk(kFormXml));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kForm}); }));

    // Marks of the request's own syntax are only text.
    Type({kForm, kName}, "关羽&2=9#x?y");
    Tap({kForm, kChoices, 3});
    Tap({kForm, kChoices, 1});
    Tap({kForm, kChoices, 2});
    Tap({kForm, kTabs, 6});
    Type({kForm, 5}, "not marked");
    ClearSent();
    Tap({kForm, kSend});
    Tap({kForm, kSend});

    // The first child is the leading digit. The third choice let go of the last child, the first in index order.
    const std::vector<std::string> form{"关羽&2=9#x?y", "110", "6"};
    EXPECT_THAT(Forms(), testing::ElementsAre(form, form));
    EXPECT_THAT(Requests(), testing::Contains("15?1=关羽&2=9#x?y&2=110&3=6"));
}

} // namespace
