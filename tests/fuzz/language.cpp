// Any bytes as a language file.

#include "quern/localization/language_text.h"
#include "tests/fuzz/fuzzing.h"

void fuzz::tryInput(std::string_view input) {
    quern::textTable texts;
    try {
        quern::readLanguageFile(input, {"Swedish", "English", "input", true}, texts);
    } catch (const std::runtime_error&) {
        // The entries before the fault stay, and must be as sound as any.
    }

    for (const auto& [id, entry] : texts) {
        require(entry.Id == id, "An entry lies under its own id.");
        require(input.find(entry.Content) != input.npos, "A text is a piece of the file.");
        require(entry.Content.find('}') == input.npos, "A text ends at its bracket.");
    }
}
