#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform::paths {

namespace {

bool hasDrive(const QString& path) {
  return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].unicode() < 0x80 && path[0].isLetter();
}

// The first entry of `folder` named `name` without regard to case: the exact name when it exists,
// else the first in name order, so the choice does not depend on the order of the directory.
QString matchIn(const QString& folder, const QString& name) {
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  if (QFileInfo::exists(dir.filePath(name))) return name;
  QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  const auto it = std::find_if(entries.cbegin(), entries.cend(), [&](const QString& entry) {
    return entry.compare(name, Qt::CaseInsensitive) == 0;
  });
  return it == entries.cend() ? QString() : *it;
}

// Windows wildcards as the file system applies them to a pattern given to a directory search:
// a "*" before "." stops at the last dot of the name, a "." before a wildcard also matches the end
// of a name without one, a "?" also matches nothing at a dot or at the end ("*.0??" takes "x.001"
// and "x.01", "Lista.*" takes "Lista").
enum class Token { Literal, Star, DosStar, DosQm, DosDot };
struct Element {
  Token token;
  QChar c;
};

QList<Element> compile(const QString& pattern) {
  QList<Element> out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
    if (c == QLatin1Char('?')) {
      out.append({Token::DosQm, c});
    } else if (c == QLatin1Char('*')) {
      out.append({next == QLatin1Char('.') ? Token::DosStar : Token::Star, c});
    } else if (c == QLatin1Char('.') && (next == QLatin1Char('?') || next == QLatin1Char('*'))) {
      out.append({Token::DosDot, c});
    } else {
      out.append({Token::Literal, c.toCaseFolded()});
    }
  }
  return out;
}

bool matches(const QList<Element>& p, qsizetype pi, const QString& name, qsizetype ni, qsizetype lastDot) {
  const qsizetype n = name.size();
  while (pi < p.size()) {
    const Element& e = p[pi];
    switch (e.token) {
      case Token::Literal:
        if (ni >= n || name[ni].toCaseFolded() != e.c) return false;
        ++pi;
        ++ni;
        break;
      case Token::Star:
        for (qsizetype k = n; k >= ni; --k) {
          if (matches(p, pi + 1, name, k, lastDot)) return true;
        }
        return false;
      case Token::DosStar: {
        // Never past the last dot of the name.
        const qsizetype limit = lastDot >= ni ? lastDot : n;
        for (qsizetype k = limit; k >= ni; --k) {
          if (matches(p, pi + 1, name, k, lastDot)) return true;
        }
        return false;
      }
      case Token::DosQm:
        if (ni >= n || name[ni] == QLatin1Char('.')) {
          while (pi < p.size() && p[pi].token == Token::DosQm) ++pi;
        } else {
          ++pi;
          ++ni;
        }
        break;
      case Token::DosDot:
        if (ni < n && name[ni] == QLatin1Char('.')) {
          ++ni;
        } else if (ni < n) {
          return false;
        }
        ++pi;
        break;
    }
  }
  return ni == n;
}

}  // namespace

PathMapper::PathMapper(DriveResolver resolver) : resolver_(std::move(resolver)) {}

QString PathMapper::toNative(const QString& windowsPath) const {
  QString rest = windowsPath;
  QString root;
  const bool drive = hasDrive(windowsPath);
  if (drive) {
    root = resolver_(windowsPath[0].toUpper());
    while (root.size() > 1 && (root.endsWith(QLatin1Char('/')) || root.endsWith(QLatin1Char('\\'))))
      root.chop(1);
    rest = windowsPath.mid(2);
  }
  rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!drive) return rest;
  if (rest.isEmpty()) return root;
  if (root.endsWith(QLatin1Char('/'))) root.chop(1);
  // "C:EXPORT" is relative to the drive's current folder, which here is always its root.
  if (!rest.startsWith(QLatin1Char('/'))) rest.prepend(QLatin1Char('/'));
  return root + rest;
}

QString findCaseInsensitive(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const bool absolute = path.startsWith(QLatin1Char('/'));
  const QStringList parts = path.split(QLatin1Char('/'));
  QString found = absolute ? QStringLiteral("/") : QString();
  qsizetype i = absolute ? 1 : 0;
  for (; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part.isEmpty()) continue;
    QString match = part;
    if (part != QLatin1String(".") && part != QLatin1String("..")) {
      match = matchIn(found, part);
      if (match.isEmpty()) break;
    }
    found += match;
    if (i + 1 < parts.size()) found += QLatin1Char('/');
  }
  // The part from the first unmatched name on stays as given, so a file about to be created keeps
  // its name inside the folder that was found.
  if (i < parts.size()) found += parts.mid(i).join(QLatin1Char('/'));
  return found;
}

QStringList listWildcard(const QString& folder, const QString& pattern) {
  const QDir dir(findCaseInsensitive(folder));
  const QList<Element> compiled = compile(pattern);
  QStringList names;
  for (const QString& name : dir.entryList(QDir::Files)) {
    if (matches(compiled, 0, name, 0, name.lastIndexOf(QLatin1Char('.')))) names.append(name);
  }
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

}  // namespace platform::paths
