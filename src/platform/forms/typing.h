#pragma once

#include <QString>

#include <optional>

namespace platform::typing {

// The text after a kept key is typed at the end of `text` (or over all of it when `replaceAll`):
// backspace (8) deletes the last character, Enter (13) adds a line break only to a multi-line
// field, other control characters and a character beyond `maxLength` (0: no limit) are refused.
std::optional<QString> typed(const QString& text, QChar character, int maxLength, bool multiLine,
                             bool replaceAll);

}  // namespace platform::typing
