#pragma once

#include <QString>
#include <optional>

class QKeyEvent;

namespace teralune::ostrelle {

// The characters a key press types, as the Mac reports them: Command (Control on this platform)
// leaves letters and digits as they are instead of making control characters of them. No
// characters for keys that type nothing (arrows, modifiers alone).
std::optional<QString> typedCharacters(const QKeyEvent& event);

// Whether the key press holds the Command modifier (Control on this platform).
bool withCommand(const QKeyEvent& event);

// The clipboard's plain text; nothing when it holds no text.
std::optional<QString> clipboardText();

}  // namespace teralune::ostrelle
