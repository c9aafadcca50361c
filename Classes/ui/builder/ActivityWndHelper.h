#pragma once

#include "ui/builder/Vocabulary.h"
#include "ui/builder/WndBuilder.h"

class XDesktop;
class XMainWnd;

/// Builds the windows that the scene server sends.
class CActivityWndHelper : public CWndBuilder {
public:
    constexpr CActivityWndHelper() : CWndBuilder(kServerVocabulary) {}

    /// Shows as much of the described window as can be built; a window with the same id closes on the next
    /// frame. Null when the GBK text is no XML document.
    XMainWnd* ShowWindow(XDesktop& desktop, std::string_view xml) const;
};

inline constinit CActivityWndHelper g_ActivityWndHelper;
