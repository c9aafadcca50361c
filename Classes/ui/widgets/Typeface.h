#pragma once

#include <string_view>

/// The typeface names that the client's texts are set in. Window definitions and server markup may name others;
/// every name maps to one installed font that covers GBK.
namespace Typeface {
/// Captions, names, numbers and most labels.
inline constexpr std::string_view kPlain = "SimHei";
/// The face of buttons, input fields, script texts and speech.
inline constexpr std::string_view kScript = "Marker Felt";
} // namespace Typeface
