/*
 * Stateless string conversions between the suite's text conventions and Qt's, each returning a new
 * string and leaving its argument untouched.
 */
#include "gui/dialog_text.h"

#include <QFileInfo>
#include <QStringList>

namespace gui {

QString displayLineBreaks(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
      result += c;
      continue;
    }
    result += QLatin1Char('\n');
    // The other half of a two-character break.
    const QChar other = c == QLatin1Char('\n') ? QLatin1Char('\r') : QLatin1Char('\n');
    // Only the opposite character is skipped, so "\r\n" gives one break while "\n\n" keeps its
    // blank line.
    if (i + 1 < text.size() && text.at(i + 1) == other) ++i;
  }
  return result;
}

QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Descriptions and patterns go in pairs; a last description without patterns is dropped, so a
  // filter with no "|" gives an empty result.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts.at(i).trimmed();
    QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    const QString joined = patterns.join(QLatin1Char(' '));
    // Qt reads the patterns from the parentheses; a description that already shows them is kept.
    if (description.endsWith(QLatin1Char('(') + joined + QLatin1Char(')')))
      filters << description;
    else
      filters << (description.isEmpty() ? joined : description) + QStringLiteral(" (") + joined +
                     QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

QString withDefaultExtension(const QString& path, const QString& extension) {
  // The suffix comes from the file name alone, so a dot in a folder name ("/a.b/file") does not
  // count as an extension.
  if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  QString ext = extension;
  // Both "txt" and ".txt" thus add ".txt".
  if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  return path + QLatin1Char('.') + ext;
}

}  // namespace gui
