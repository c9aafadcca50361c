#pragma once

/// Window 109, the sciences: each shows the sciences of one type.
namespace ScienceEvent {
enum Id : unsigned { ShowFormationSciences = 11, ShowAttributeSciences = 12 };
}
