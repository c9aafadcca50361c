#pragma once

#include <string_view>

/// The two languages in which windows are described. They have the same elements and keys with the same
/// meanings; the makers use the names of the definition file, and a vocabulary says how each is spelled.
struct SVocabulary {
    bool shortNames;            ///< Elements and keys are written as short codes.
    bool picturesById;          ///< Pictures are image ids, not names.
    bool gbkText;               ///< Texts are GBK, not UTF-8.
    bool marksInputs;           ///< Input widgets can be marked for submission.
    const char* editBoxPicture; ///< The background of an edit box that names none.

    /// How a key is written; empty when this vocabulary lacks it.
    std::string_view Spell(std::string_view key) const;
};

/// The language of "scp/window.xml".
inline constexpr SVocabulary kDefinitionVocabulary{.shortNames = false,
                                                   .picturesById = false,
                                                   .gbkText = false,
                                                   .marksInputs = false,
                                                   .editBoxPicture = "windows/login/text_bg.png"};

/// The language of the windows that a server sends.
inline constexpr SVocabulary kServerVocabulary{.shortNames = true,
                                               .picturesById = true,
                                               .gbkText = true,
                                               .marksInputs = true,
                                               .editBoxPicture = "common/smalleditbox_bg.png"};
