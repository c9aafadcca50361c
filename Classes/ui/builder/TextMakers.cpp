/*
 * Builds the labels and the text inputs. The label makers share ApplyLabelKeys and the input
 * makers share ApplyInputKeys, each run after the stock keys, and then add what is particular to
 * their widget. Captions are held as GBK and converted to UTF-8 on their way into a label. The
 * edit box is created in a different order, because its size and picture are needed at creation.
 */
#include "core/text/Gbk.h"
#include "ui/builder/Makers.h"
#include "ui/builder/Vocabulary.h"
#include "ui/widgets/XColorLabel.h"
#include "ui/widgets/XEdit.h"
#include "ui/widgets/XEditBox.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XLinkLabel.h"
#include "ui/widgets/XTimerLabel.h"

namespace {

constexpr int kDefaultMaxLength = 1024;
constexpr int kLongestInput = 4096;
constexpr int kDefaultMargin = 2;
constexpr engine::Rect kDefaultEditBox{0, 0, 200, 200};

/// A count-down makes its own text, so its bitmap font does not start with the caption.
enum class BitmapCaption { Shown, NotShown };

void ApplyLabelKeys(XLabel& label, const CControlSite& site, BitmapCaption caption)
{
    site.ApplyFontKeys(label);
    site.ApplyTextBoxKeys(label);
    // The stock keys have already set a caption; with a bitmap font it is set again, now with the
    // font scale. A count-down skips this second step.
    if (const auto fontFile = site.Name("fontfile")) {
        label.setFontFile(*fontFile);
        if (caption == BitmapCaption::Shown)
            label.setUtf8String(ToUtf8(site.Text("caption").value_or("")), site.Scale("fontscale"));
    }
    if (site.Int("alignment", -1) >= 0)
        label.setAlignZero();
    if (const auto anchor = site.Pair("anchorpoint"))
        label.setAnchorPoint(*anchor);
    label.setRotation(site.Real("rotate"));
    // Zero and negative widths leave the outline alone. The colour falls back from `strokecolor`
    // to `fontcolor`, and then to black.
    if (const int outline = site.Int("stroke", -1); outline > 0)
        label.SetOutline(outline, site.Color("strokecolor", site.Color("fontcolor")));
}

void ApplyInputKeys(XEditBase& input, const CControlSite& site)
{
    site.ApplyFontKeys(input);
    site.ApplyTextBoxKeys(input);
    input.SetPassword(site.Flag("password"));
    input.SetAutoWrap(site.Flag("autowrap"));
    input.SetReadOnly(site.Flag("readonly"));
    input.SetDigitOnly(site.Flag("digitonly"));
    // The length is held between 0 and 4096, so a negative one becomes 0 and an absent one 1024.
    input.SetMaxLen(site.Count("maxlen", kDefaultMaxLength, kLongestInput));
    input.SetMargin(site.Length("margin", kDefaultMargin));
    // The key holds a character code, not the character: "35" gives '#', while "#" is no number
    // and leaves '*'.
    input.SetPasswordChar(static_cast<char>(site.Int("passwordchar", '*')));
    input.SetSubmit(site.IsMarkedForSubmission());
}

} // namespace

XWindow* makers::Label(const CControlSite& site)
{
    auto& label = site.Add<XLabel>();
    ApplyLabelKeys(label, site, BitmapCaption::Shown);
    return &label;
}

XWindow* makers::LinkLabel(const CControlSite& site)
{
    auto& label = site.Add<XLinkLabel>();
    ApplyLabelKeys(label, site, BitmapCaption::Shown);
    site.ApplyLinkKeys(label);
    return &label;
}

XWindow* makers::TimerLabel(const CControlSite& site)
{
    // Times from -1 up are passed on, so -1 and 0 both reach the label; the value just below them
    // stands for an absent key.
    constexpr int kNoTime = -2;
    auto& label = site.Add<XTimerLabel>();
    ApplyLabelKeys(label, site, BitmapCaption::NotShown);
    label.SetShowTimeType(site.Int("type"));
    if (const int seconds = site.Int("time", kNoTime); seconds > kNoTime)
        label.SetLeftTime(seconds);
    return &label;
}

XWindow* makers::ColorLabel(const CControlSite& site)
{
    auto& label = site.Add<XColorLabel>();
    const std::string markup = site.Text("text").value_or("");
    // The charge is in bytes of GBK, so a two-byte character costs two nodes and any markup signs
    // count as well. That makes it an upper bound. Text stops at 4096 bytes, half of a fresh
    // budget.
    if (!site.Afford(markup.size())) // It makes a label for each character.
        return nullptr;
    label.SetMarkup(markup);
    // The markup has to be set before it is analysed.
    label.analyzing();
    return &label;
}

XWindow* makers::Edit(const CControlSite& site)
{
    auto& edit = site.Add<XEdit>();
    ApplyInputKeys(edit, site);
    edit.SetMultiLine(site.Flag("multiline"));
    if (const auto placeholder = site.Text("fontdefault"))
        edit.SetPlaceHolder(*placeholder);
    return &edit;
}

XWindow* makers::EditBox(const CControlSite& site)
{
    // An empty name, from an absent key or an id without a picture, gives way to the vocabulary's
    // own picture.
    const std::string picture = site.PictureName("edboximg");
    // Add cannot be used, as it calls Create without arguments. The default of 200 by 200 serves
    // an absent `rect`; one that is present but short, like "10,20", has size 0 by 0.
    auto& box = site.Attach(XEditBox::Create(site.Rect("rect").value_or(kDefaultEditBox).size,
                                             picture.empty() ? site.Vocabulary().editBoxPicture : picture));
    // This reads `rect` again, now for the position, and so has to follow Attach.
    site.ApplyStockKeys(box);
    ApplyInputKeys(box, site);
    if (const auto placeholder = site.Text("placeholder"))
        box.SetPlaceHolder(*placeholder);
    box.SetPlaceHolderColor(site.Color("placeholdercolor", site.Color("fontcolor")));
    box.SetDefaultTouchPriority(site.Int("touchpriority"));
    return &box;
}
