/*
 * Works out the field text that one typed character leads to; nullopt means the key was refused,
 * which differs from an empty string, the valid result of deleting everything.
 */
#include "platform/forms/typing.h"

#include "platform/forms/keys.h"

namespace platform::typing {

std::optional<QString> typed(const QString& text, QChar character, int maxLength, bool multiLine,
                             bool replaceAll) {
  const QString base = replaceAll ? QString() : text;
  if (character.unicode() == keys::Backspace) {
    if (replaceAll || base.isEmpty()) return QString();
    // A line break goes as a whole.
    return base.endsWith(QStringLiteral("\r\n")) ? base.chopped(2) : base.chopped(1);
  }
  QString insert(character);
  if (character.unicode() == keys::Enter) {
    if (!multiLine) return std::nullopt;
    insert = QStringLiteral("\r\n");
  } else if (character.unicode() < 32 || character.unicode() == 127) {
    return std::nullopt;
  }
  // A line break counts as two characters: with nine typed and a limit of ten, a letter fits but
  // Enter is refused.
  if (maxLength > 0 && base.size() + insert.size() > maxLength) return std::nullopt;
  return base + insert;
}

}  // namespace platform::typing
