#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace platform::db::sql {

// The tokens of a statement, enough to recognise its shape and to edit it in place; comments
// are dropped, literals and quoted names are kept whole so that nothing inside them is ever taken
// for SQL.
enum class TokenKind { Word, QuotedName, String, Number, Symbol };

struct Token {
  TokenKind kind;
  qsizetype start;   // offset in the statement
  qsizetype length;  // length in the statement, quotes included
  QString text;      // a word as written, a quoted name without its quotes, a symbol's character

  bool is(QStringView word) const;  // a word equal to `word` without regard to case
  bool is(QLatin1String word) const;
  bool isSymbol(QChar c) const { return kind == TokenKind::Symbol && text.size() == 1 && text[0] == c; }
  bool isName() const { return kind == TokenKind::Word || kind == TokenKind::QuotedName; }
  qsizetype end() const { return start + length; }
};

QList<Token> tokenize(QStringView sql);

// The index of the ")" that closes the "(" at `open`, or -1.
qsizetype closingParen(const QList<Token>& tokens, qsizetype open);

// Splits tokens [from, to) at the commas outside parentheses into [begin, end) ranges.
QList<std::pair<qsizetype, qsizetype>> splitTopLevel(const QList<Token>& tokens, qsizetype from,
                                                     qsizetype to);

// True when a ";" outside literals is followed by more of the statement.
bool hasSeveralStatements(const QList<Token>& tokens);

}  // namespace platform::db::sql
