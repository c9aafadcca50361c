#pragma once

#include "ui/WindowClass.h"

#include <vector>

/// Every window that can be opened by id.
std::vector<SWindowClass> WindowTable();
