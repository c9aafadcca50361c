#include "core/startup/WindowTable.h"

std::vector<SWindowClass> WindowTable()
{
    // One row a line, in the order of the ids: WindowClass<CLoginWnd>(WndId::Login),
    // clang-format off
    return {
    };
    // clang-format on
}
