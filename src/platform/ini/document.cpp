/*
 * Splits a settings text into classified lines and answers lookups and edits from that one list.
 * Lookups inside a section first take its index range from find(), so lines above the first header
 * belong to no section and are not found. Changed and added lines go through parse() again, which
 * keeps kind, name and valueStart in step with the text. Joining the lines with their own ends
 * gives an unedited document back exactly.
 */
#include "platform/ini/document.h"

#include <QSet>

namespace platform::ini {

namespace {

// A no-break space is not in this set, so it stays part of a name or value.
bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

// Trims the blanks the profile functions trim, and no other kind of space.
QStringView trimmed(QStringView s) {
  while (!s.isEmpty() && isBlank(s.front())) s = s.mid(1);
  while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
  return s;
}

QString concat(std::initializer_list<QStringView> parts) {
  QString out;
  for (const QStringView p : parts) out.append(p);
  return out;
}

bool same(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// The first line end met becomes newline_, even in a mixed file: "a\nb\r\n" gives "\n". A text
// without line ends gets CR LF.
Document::Document(QStringView text) {
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    const qsizetype endLength =
        c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
    const QString end = text.mid(i, endLength).toString();
    if (newline_.isEmpty()) newline_ = end;
    lines_.push_back(parse(text.mid(start, i - start).toString(), end));
    // Steps over the LF of a CR LF pair, which would otherwise be taken for an extra empty line.
    i += endLength - 1;
    start = i + 1;
  }
  // Text that stops at a line end gets no empty line after it; an unfinished last line is kept
  // with an empty end.
  if (start < n) lines_.push_back(parse(text.mid(start).toString(), QString()));
  if (newline_.isEmpty()) newline_ = QStringLiteral("\r\n");
}

QStringView Document::trimmedName(QStringView name) {
  return trimmed(name);
}

// The order of the tests matters: "[a=b" has no closing bracket, so it falls through and becomes a
// key named "[a", while ";a=b" stays a comment.
Document::Line Document::parse(QString text, QString end) {
  Line line{std::move(text), std::move(end)};
  const QStringView body = trimmed(line.text);
  if (body.startsWith(QLatin1Char('['))) {
    const qsizetype close = body.lastIndexOf(QLatin1Char(']'));
    if (close > 0) {
      line.kind = Kind::Section;
      line.name = trimmed(body.mid(1, close - 1)).toString();
      return line;
    }
  }
  if (body.startsWith(QLatin1Char(';'))) {
    line.kind = Kind::Comment;
    return line;
  }
  // Searched in the untrimmed text, because valueStart must index line.text: "  k = v" has "=" at
  // 4, giving name "k" and valueStart 5.
  const qsizetype eq = line.text.indexOf(QLatin1Char('='));
  if (eq >= 0) {
    const QStringView key = trimmed(QStringView(line.text).left(eq));
    if (!key.isEmpty()) {
      line.kind = Kind::Key;
      line.name = key.toString();
      line.valueStart = eq + 1;
    }
  }
  return line;
}

// Expects a name already trimmed, as the stored ones are. A header at index 0 with two lines
// before the next header gives {0, 3}; an empty section gives end equal to header + 1.
std::optional<Document::Range> Document::find(QStringView section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != Kind::Section || !same(lines_[i].name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<qsizetype> Document::line(QStringView section, QStringView key) const {
  const auto range = find(trimmed(section));
  if (!range) return std::nullopt;
  key = trimmed(key);
  for (std::size_t i = range->header + 1; i < range->end; ++i)
    if (lines_[i].kind == Kind::Key && same(lines_[i].name, key)) return qsizetype(i + 1);
  return std::nullopt;
}

QString Document::valueOf(const Line& found) {
  QStringView v = trimmed(QStringView(found.text).mid(found.valueStart));
  // The length test keeps a lone quote as a value. Blanks inside the quotes survive, since
  // trimming is done before they are removed.
  if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
      v.back() == v.front()) {
    v = v.mid(1, v.size() - 2);
  }
  return v.toString();
}

std::optional<QString> Document::value(QStringView section, QStringView key) const {
  const auto at = line(section, key);
  if (!at) return std::nullopt;
  // line() counts from 1, the list from 0.
  return valueOf(lines_[std::size_t(*at - 1)]);
}

QList<std::pair<QString, QString>> Document::entries(QStringView section) const {
  QList<std::pair<QString, QString>> found;
  const auto range = find(trimmed(section));
  if (!range) return found;
  // The first line of a key counts, its name matched without regard to case as value() matches it.
  QSet<QString> seen;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != Kind::Key) continue;
    // Folding the case lets the set find "Key" and "KEY" as one name; the result keeps the
    // spelling of the first.
    const QString folded = line.name.toCaseFolded();
    if (seen.contains(folded)) continue;
    seen.insert(folded);
    found.append({line.name, valueOf(line)});
  }
  return found;
}

QStringList Document::sections() const {
  QStringList names;
  QSet<QString> seen;
  for (const Line& line : lines_) {
    if (line.kind != Kind::Section) continue;
    const QString folded = line.name.toCaseFolded();
    // Lookups never reach a repeated section, so its name is listed once.
    if (seen.contains(folded)) continue;
    seen.insert(folded);
    names.append(line.name);
  }
  return names;
}

QStringList Document::keys(QStringView section) const {
  QStringList names;
  const auto range = find(trimmed(section));
  if (!range) return names;
  QSet<QString> seen;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != Kind::Key) continue;
    const QString folded = line.name.toCaseFolded();
    if (seen.contains(folded)) continue;
    seen.insert(folded);
    names.append(line.name);
  }
  return names;
}

void Document::insert(std::size_t at, const QString& text) {
  // Without this, the added line would run on from a last line that has no end.
  if (at > 0 && lines_[at - 1].end.isEmpty()) lines_[at - 1].end = newline_;
  lines_.insert(lines_.begin() + std::ptrdiff_t(at), parse(text, newline_));
}

bool Document::set(QStringView section, QStringView key, QStringView value) {
  section = trimmed(section);
  key = trimmed(key);
  const auto range = find(section);
  if (!range) {
    // A new section goes at the end, after a blank line as Windows writes it.
    if (!lines_.empty() && !trimmed(lines_.back().text).isEmpty()) insert(lines_.size(), QString());
    insert(lines_.size(), concat({u"[", section, u"]"}));
    insert(lines_.size(), concat({key, u"=", value}));
    return true;
  }
  // A section without keys gets the new one right under its header. Otherwise it goes after the
  // last key, ahead of any trailing blank lines or comments.
  std::size_t after = range->header + 1;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    Line& line = lines_[i];
    if (line.kind != Kind::Key) continue;
    after = i + 1;
    if (!same(line.name, key)) continue;
    // Keep the key as spelled and the blanks around "=": only the value changes.
    qsizetype start = line.valueStart;
    while (!value.isEmpty() && start < line.text.size() && isBlank(line.text[start])) ++start;
    // Everything after the kept part is replaced, old quotes and trailing blanks included: "k =
    // old" becomes "k = new". An empty value also drops the blanks after "=", giving "k =".
    const QString text = concat({QStringView(line.text).left(start), value});
    // Compares whole lines, not values: setting v over a quoted "v" counts as a change.
    if (text == line.text) return false;
    line = parse(text, line.end);
    return true;
  }
  insert(after, concat({key, u"=", value}));
  return true;
}

bool Document::remove(QStringView section, QStringView key) {
  const auto range = find(trimmed(section));
  if (!range) return false;
  key = trimmed(key);
  bool removed = false;
  // Runs backwards because erasing shifts only the lines behind it, which are already checked.
  // Duplicates must go too, or the next one would become the key's value.
  for (std::size_t i = range->end; i-- > range->header + 1;) {
    if (lines_[i].kind != Kind::Key || !same(lines_[i].name, key)) continue;
    lines_.erase(lines_.begin() + std::ptrdiff_t(i));
    removed = true;
  }
  return removed;
}

QString Document::text() const {
  QString out;
  for (const Line& line : lines_) {
    out.append(line.text);
    out.append(line.end);
  }
  return out;
}

}  // namespace platform::ini
