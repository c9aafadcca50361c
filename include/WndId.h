#pragma once

// The window ids travel on the wire, and so live with the protocol that the practice server shares.
#include "protocol/WndId.h"
