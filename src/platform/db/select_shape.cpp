/*
 * Decides from the tokens whether a SELECT reads just one table, and cuts from its text the pieces
 * needed to read a row again. singleTableSelect finds the FROM, checks the table and what follows
 * it, and only then passes each range of the list to readItem. Token offsets index into `sql`, so
 * the tokens must come from that same string.
 */
#include "platform/db/select_shape.h"

namespace platform::db {

using sql::Token;

namespace {

// Keeps a keyword after the table from being taken for its alias: in FROM t WHERE a = 1, WHERE
// would otherwise pass as a name. A quoted "ORDER" is no Word token, so it can still name a table.
bool isClauseWord(const Token& t) {
  static constexpr const char* words[] = {"WHERE", "ORDER", "GROUP", "HAVING", "UNION", "EXCEPT", "INTERSECT",
                                          "JOIN",  "INNER", "LEFT",  "RIGHT",  "FULL",  "CROSS",  "NATURAL",
                                          "LIMIT", "FOR",   "OUTER", "ON",     "INTO",  "WINDOW", "OFFSET"};
  for (const char* w : words)
    if (t.is(QLatin1String(w))) return true;
  return false;
}

SelectShape::Item readItem(const QList<Token>& tokens, qsizetype b, qsizetype e) {
  SelectShape::Item item;
  const qsizetype n = e - b;
  if (n == 1 && tokens[b].isSymbol(QLatin1Char('*'))) {
    item.star = true;
    return item;
  }
  if (n == 3 && tokens[b].isName() && tokens[b + 1].isSymbol(QLatin1Char('.')) &&
      tokens[b + 2].isSymbol(QLatin1Char('*'))) {
    item.star = true;
    return item;
  }
  // [qualifier.]column [[AS] alias]
  qsizetype i = b;
  // Steps over one qualifier only: t.price AS p leaves rest = 2 and gives column price, name p. In
  // o.t.price the two tokens left are not AS and a name, so it counts as an expression.
  if (i + 2 < e && tokens[i].isName() && tokens[i + 1].isSymbol(QLatin1Char('.'))) i += 2;
  const bool plainColumn = i < e && tokens[i].isName() && !tokens[i].is(u"NULL");
  const qsizetype rest = e - (i + 1);
  QString alias;
  if (rest == 2 && tokens[i + 1].is(u"AS") && tokens[i + 2].isName()) {
    alias = tokens[i + 2].text;
  } else if (rest == 1 && tokens[i + 1].isName()) {
    alias = tokens[i + 1].text;
  } else if (rest != 0) {
    // An expression: its field may be named by a final alias.
    if (e - b >= 2 && tokens[e - 1].isName() && tokens[e - 2].is(u"AS")) item.name = tokens[e - 1].text;
    return item;
  }
  // A literal such as 1 AS n or NULL AS n gets here too: it keeps its alias, but its column stays
  // empty.
  if (!plainColumn) {
    item.name = alias;
    return item;
  }
  item.column = tokens[i].text;
  item.name = alias.isEmpty() ? item.column : alias;
  return item;
}

}  // namespace

std::optional<SelectShape> singleTableSelect(const QString& sql, const QList<Token>& tokens) {
  qsizetype end = tokens.size();
  while (end > 0 && tokens[end - 1].isSymbol(QLatin1Char(';'))) --end;
  if (end < 4 || !tokens[0].is(u"SELECT")) return std::nullopt;
  if (tokens[1].is(u"DISTINCT") || tokens[1].is(u"TOP") || tokens[1].is(u"FIRST")) return std::nullopt;
  qsizetype from = -1;
  int depth = 0;
  // Parentheses are counted so that the FROM of a subquery in the list, as in (SELECT MAX(x) FROM
  // u), is passed over.
  for (qsizetype i = 1; i < end; ++i) {
    if (tokens[i].isSymbol(QLatin1Char('('))) ++depth;
    if (tokens[i].isSymbol(QLatin1Char(')'))) --depth;
    if (depth == 0 && tokens[i].is(u"FROM")) {
      from = i;
      break;
    }
  }
  if (from < 2 || from + 1 >= end) return std::nullopt;

  SelectShape shape;
  // The table: a name, possibly qualified by its owner.
  qsizetype i = from + 1;
  if (!tokens[i].isName() || isClauseWord(tokens[i])) return std::nullopt;
  while (i + 2 < end && tokens[i + 1].isSymbol(QLatin1Char('.')) && tokens[i + 2].isName()) i += 2;
  shape.table = tokens[i].text;
  shape.tableText = sql.mid(tokens[from + 1].start, tokens[i].end() - tokens[from + 1].start);
  ++i;
  if (i < end && tokens[i].is(u"AS")) ++i;
  if (i < end && tokens[i].isName() && !isClauseWord(tokens[i])) ++i;
  shape.fromText = sql.mid(tokens[from + 1].start, tokens[i - 1].end() - tokens[from + 1].start);
  // Only a filter and an order may follow; another table, a grouping or a union makes it read-only.
  if (i < end && !tokens[i].is(u"WHERE") && !tokens[i].is(u"ORDER")) return std::nullopt;
  depth = 0;
  // A GROUP BY or UNION may still come after the WHERE; inside parentheses it belongs to a
  // subquery and does not count.
  for (qsizetype k = i; k < end; ++k) {
    if (tokens[k].isSymbol(QLatin1Char('('))) ++depth;
    if (tokens[k].isSymbol(QLatin1Char(')'))) --depth;
    if (depth == 0 && (tokens[k].is(u"GROUP") || tokens[k].is(u"HAVING") || tokens[k].is(u"UNION") ||
                       tokens[k].is(u"EXCEPT") || tokens[k].is(u"INTERSECT") || tokens[k].is(u"JOIN")))
      return std::nullopt;
  }

  shape.selectList = sql.mid(tokens[1].start, tokens[from - 1].end() - tokens[1].start);
  for (const auto& [b, e] : sql::splitTopLevel(tokens, 1, from)) {
    // readItem reads tokens[b] at once, so an empty range, like the one in a,,b, is turned away
    // first.
    if (b >= e) return std::nullopt;
    shape.items.append(readItem(tokens, b, e));
  }
  return shape;
}

}  // namespace platform::db
