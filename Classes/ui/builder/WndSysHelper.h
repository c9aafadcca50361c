#pragma once

#include "ui/builder/Vocabulary.h"
#include "ui/builder/WndBuilder.h"

/// Builds windows from their definitions in "scp/window.xml".
class CWndSysHelper : public CWndBuilder {
public:
    constexpr CWndSysHelper() : CWndBuilder(kDefinitionVocabulary) {}
};

inline constinit CWndSysHelper g_WndSysHelper;
