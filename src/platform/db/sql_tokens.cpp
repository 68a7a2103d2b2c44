/*
 * Cuts a statement into tokens in one pass from left to right; the other functions then work on
 * the token list without the text. Since a literal or quoted name is one token, a comma,
 * parenthesis or semicolon inside it is no symbol to them. Text that is cut short does not fail:
 * an unclosed literal or comment runs to its end.
 */
#include "platform/db/sql_tokens.h"

namespace platform::db::sql {

namespace {

bool isWordStart(QChar c) {
  return c.isLetter() || c == QLatin1Char('_');
}
// The characters $, # and @ may continue a word but not begin one: #tmp gives the symbol # and the
// word tmp.
bool isWordPart(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#') ||
         c == QLatin1Char('@');
}

// The end of a literal opened by `quote` at `i`; a doubled closing character stands for itself.
qsizetype quotedEnd(QStringView s, qsizetype i, QChar close) {
  qsizetype j = i + 1;
  while (j < s.size()) {
    if (s[j] == close) {
      // For 'a''b' the pair at 2 moves j to 4, and the quote at 5 ends the literal with 6 as the
      // result. A ] is not paired: the first one closes the name.
      if (j + 1 < s.size() && s[j + 1] == close && close != QLatin1Char(']')) {
        j += 2;
        continue;
      }
      return j + 1;
    }
    ++j;
  }
  return s.size();
}

QString unquote(QStringView body, QChar close) {
  QString out = body.toString();
  if (close != QLatin1Char(']')) out.replace(QString(2, close), QString(close));
  return out;
}

}  // namespace

bool Token::is(QStringView word) const {
  return kind == TokenKind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
}

bool Token::is(QLatin1String word) const {
  return kind == TokenKind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
}

QList<Token> tokenize(QStringView s) {
  QList<Token> tokens;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
      while (i < n && s[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
      const qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
      i = close < 0 ? n : close + 2;
    } else if (c == QLatin1Char('\'')) {
      const qsizetype e = quotedEnd(s, i, c);
      // Without a closing quote the body runs to e. A lone quote at the end of the text gives e =
      // i + 1; the first test keeps it from being taken for its own closing one.
      const qsizetype bodyEnd = (e > i + 1 && s[e - 1] == c) ? e - 1 : e;
      tokens.append({TokenKind::String, i, e - i, unquote(s.mid(i + 1, bodyEnd - i - 1), c)});
      i = e;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      const qsizetype e = quotedEnd(s, i, close);
      const qsizetype bodyEnd = (e > i + 1 && s[e - 1] == close) ? e - 1 : e;
      tokens.append({TokenKind::QuotedName, i, e - i, unquote(s.mid(i + 1, bodyEnd - i - 1), close)});
      i = e;
    } else if (isWordStart(c)) {
      qsizetype j = i + 1;
      while (j < n && isWordPart(s[j])) ++j;
      tokens.append({TokenKind::Word, i, j - i, s.mid(i, j - i).toString()});
      i = j;
    } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
      qsizetype j = i + 1;
      // A sign belongs to the number only right after e or E: 1.5e-3 is one token, 12-3 is three.
      // Letters are taken too, which keeps 0x1F whole.
      while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('.') ||
                       ((s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')) &&
                        (s[j - 1] == QLatin1Char('e') || s[j - 1] == QLatin1Char('E')))))
        ++j;
      tokens.append({TokenKind::Number, i, j - i, s.mid(i, j - i).toString()});
      i = j;
    } else {
      // Operators are not joined: <= gives two tokens.
      tokens.append({TokenKind::Symbol, i, 1, QString(c)});
      ++i;
    }
  }
  return tokens;
}

qsizetype closingParen(const QList<Token>& tokens, qsizetype open) {
  int depth = 0;
  // `open` must be the index of a "(": for f(a(b)) and open = 1, depth goes 1, 2, 1, 0 and the
  // result is 6.
  for (qsizetype i = open; i < tokens.size(); ++i) {
    if (tokens[i].isSymbol(QLatin1Char('('))) {
      ++depth;
    } else if (tokens[i].isSymbol(QLatin1Char(')'))) {
      if (--depth == 0) return i;
    }
  }
  return -1;
}

QList<std::pair<qsizetype, qsizetype>> splitTopLevel(const QList<Token>& tokens, qsizetype from,
                                                     qsizetype to) {
  QList<std::pair<qsizetype, qsizetype>> parts;
  int depth = 0;
  qsizetype begin = from;
  for (qsizetype i = from; i < to; ++i) {
    if (tokens[i].isSymbol(QLatin1Char('('))) {
      ++depth;
    } else if (tokens[i].isSymbol(QLatin1Char(')'))) {
      --depth;
    } else if (depth == 0 && tokens[i].isSymbol(QLatin1Char(','))) {
      parts.append({begin, i});
      begin = i + 1;
    }
  }
  // The tokens of a, f(b, c) give [0, 1) and [2, 8). A trailing comma adds an empty last range,
  // while an empty input gives no range.
  if (begin < to || !parts.isEmpty()) parts.append({begin, to});
  return parts;
}

bool hasSeveralStatements(const QList<Token>& tokens) {
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].isSymbol(QLatin1Char(';'))) continue;
    // Semicolons that only end the text do not count: SELECT 1;; is one statement.
    for (qsizetype j = i + 1; j < tokens.size(); ++j)
      if (!tokens[j].isSymbol(QLatin1Char(';'))) return true;
  }
  return false;
}

}  // namespace platform::db::sql
