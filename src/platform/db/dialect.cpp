/*
 * Rewrites the host's DDL for SQLite and reads facts back from CREATE TABLE text, working on
 * tokens rather than on a full parse. Tokens carry their offsets in the source, so a change is a
 * list of small edits and the text between them stays exactly as written. planForSqlite is the
 * wider entry: it takes an added table constraint apart into a plan, and passes other statements
 * to translateForSqlite. withConstraint then builds the CREATE text that includes such a
 * constraint, while the declared... functions find one column's definition and derive its
 * collation or affinity.
 */
#include "platform/db/dialect.h"

#include <algorithm>

namespace platform::db::dialect {

using sql::Token;
using sql::TokenKind;

namespace {

// Replaces `length` characters from offset `at` of the unedited text; a length of 0 inserts.
struct Edit {
  qsizetype at;
  qsizetype length;
  QString text;
};

// Works from the highest offset down, so that an edit never shifts one still to come. In "a dec, b
// text" the insertion at 13 goes before the replacement at 2; the other way round, "numeric" would
// push the text 4 characters on and the insertion would fall inside it.
QString applyEdits(QString sql, QList<Edit> edits) {
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
  for (const Edit& e : edits) sql.replace(e.at, e.length, e.text);
  return sql;
}

// These words end a column's type, which has no delimiter of its own: in "double precision NOT
// NULL" the type is the two words before NOT.
bool isConstraintWord(const Token& t) {
  static constexpr const char* words[] = {"NOT",           "NULL",       "DEFAULT", "PRIMARY",    "UNIQUE",
                                          "CHECK",         "REFERENCES", "COLLATE", "CONSTRAINT", "IDENTITY",
                                          "AUTOINCREMENT", "GENERATED",  "AS",      "COMPUTE",    "FOREIGN"};
  if (t.kind != TokenKind::Word) return false;
  return std::any_of(std::begin(words), std::end(words),
                     [&](const char* w) { return t.is(QLatin1String(w)); });
}

// Columns and table constraints share one list between the parentheses; the first token tells them
// apart.
bool startsTableConstraint(const Token& t) {
  return t.is(u"CONSTRAINT") || t.is(u"PRIMARY") || t.is(u"UNIQUE") || t.is(u"FOREIGN") || t.is(u"CHECK");
}

// Edits that make the column definition tokens[b, e) fit for SQLite.
void translateColumn(const QString& sql, const QList<Token>& tokens, qsizetype b, qsizetype e,
                     QList<Edit>& edits) {
  if (b >= e || !tokens[b].isName() || startsTableConstraint(tokens[b])) return;
  qsizetype i = b + 1;
  const qsizetype typeBegin = i;
  while (i < e && tokens[i].kind == TokenKind::Word && !isConstraintWord(tokens[i])) ++i;
  // SQLite allows a column without a type; there is nothing to translate then.
  if (i == typeBegin) return;
  // A length or precision belongs to the type, so the collation has to go after its closing
  // parenthesis. If that is not found within the definition, the column stays as written.
  if (i < e && tokens[i].isSymbol(QLatin1Char('('))) {
    const qsizetype close = sql::closingParen(tokens, i);
    if (close < 0 || close >= e) return;
    i = close + 1;
  }
  const qsizetype typeEnd = tokens[i - 1].end();
  const QString typeName = sql.mid(tokens[typeBegin].start, typeEnd - tokens[typeBegin].start);
  // Replaces the first word only, so "decimal(10, 2)" becomes "numeric(10, 2)".
  if (tokens[typeBegin].is(u"decimal") || tokens[typeBegin].is(u"dec"))
    edits.append({tokens[typeBegin].start, tokens[typeBegin].length, QStringLiteral("numeric")});
  // A collation written in the definition is kept. Otherwise "nome varchar(40) NOT NULL" becomes
  // "nome varchar(40) COLLATE NOCASE NOT NULL".
  const bool hasCollate =
      std::any_of(tokens.begin() + b, tokens.begin() + e, [](const Token& t) { return t.is(u"COLLATE"); });
  if (isTextType(typeName) && !hasCollate) edits.append({typeEnd, 0, QStringLiteral(" COLLATE NOCASE")});
}

// The index of the token after "CREATE [GLOBAL] [TEMPORARY] TABLE [IF NOT EXISTS]", or -1.
qsizetype afterCreateTable(const QList<Token>& tokens) {
  if (tokens.isEmpty() || !tokens[0].is(u"CREATE")) return -1;
  qsizetype i = 1;
  while (i < tokens.size() && (tokens[i].is(u"GLOBAL") || tokens[i].is(u"LOCAL") ||
                               tokens[i].is(u"TEMPORARY") || tokens[i].is(u"TEMP")))
    ++i;
  if (i >= tokens.size() || !tokens[i].is(u"TABLE")) return -1;
  ++i;
  if (i + 2 < tokens.size() && tokens[i].is(u"IF") && tokens[i + 1].is(u"NOT") && tokens[i + 2].is(u"EXISTS"))
    i += 3;
  return i < tokens.size() ? i : -1;
}

// The end (exclusive) of a possibly qualified name starting at `i`.
qsizetype nameEnd(const QList<Token>& tokens, qsizetype i) {
  // Steps over a dot and a name at a time: for "main.t" starting at token 2 the result is 5, and
  // the token before it is the last part of the name.
  if (i >= tokens.size() || !tokens[i].isName()) return -1;
  while (i + 2 < tokens.size() && tokens[i + 1].isSymbol(QLatin1Char('.')) && tokens[i + 2].isName()) i += 2;
  return i + 1;
}

// The index of the token after "ALTER TABLE <name> ADD [COLUMN]", or -1; the table name in `table`.
qsizetype afterAlterAdd(const QList<Token>& tokens, QString* table, bool skipColumnWord) {
  if (tokens.size() < 4 || !tokens[0].is(u"ALTER") || !tokens[1].is(u"TABLE")) return -1;
  const qsizetype end = nameEnd(tokens, 2);
  if (end < 0 || end >= tokens.size() || !tokens[end].is(u"ADD")) return -1;
  if (table) *table = tokens[end - 1].text;
  qsizetype i = end + 1;
  if (skipColumnWord && i < tokens.size() && tokens[i].is(u"COLUMN")) ++i;
  return i < tokens.size() ? i : -1;
}

// Leaves out closing semicolons, which would otherwise end up in a constraint's text placed inside
// another statement.
qsizetype statementEnd(const QList<Token>& tokens) {
  qsizetype e = tokens.size();
  while (e > 0 && tokens[e - 1].isSymbol(QLatin1Char(';'))) --e;
  return e;
}

}  // namespace

bool isDdl(const QList<Token>& tokens) {
  return !tokens.isEmpty() && (tokens[0].is(u"CREATE") || tokens[0].is(u"ALTER") || tokens[0].is(u"DROP"));
}

// Looks for a part of the name, so "nvarchar" and "varchar(40)", length included, both count as
// text.
bool isTextType(const QString& typeName) {
  const QString t = typeName.toLower();
  return t.contains(QLatin1String("char")) || t.contains(QLatin1String("text")) ||
         t.contains(QLatin1String("clob"));
}

QString translateForSqlite(const QString& sql) {
  const QList<Token> tokens = sql::tokenize(sql);
  QList<Edit> edits;
  const qsizetype afterTable = afterCreateTable(tokens);
  if (afterTable >= 0) {
    const qsizetype open = nameEnd(tokens, afterTable);
    // "CREATE TABLE t AS SELECT ..." has no column list after the name and is returned unchanged.
    if (open < 0 || open >= tokens.size() || !tokens[open].isSymbol(QLatin1Char('('))) return sql;
    const qsizetype close = sql::closingParen(tokens, open);
    if (close < 0) return sql;
    for (const auto& [b, e] : sql::splitTopLevel(tokens, open + 1, close))
      translateColumn(sql, tokens, b, e, edits);
  } else {
    // COLUMN is skipped here, or it would be taken for the column's name and the real name for its
    // type.
    const qsizetype column = afterAlterAdd(tokens, nullptr, true);
    if (column < 0) return sql;
    translateColumn(sql, tokens, column, statementEnd(tokens), edits);
  }
  return applyEdits(sql, edits);
}

SqlitePlan planForSqlite(const QString& sql) {
  const QList<Token> tokens = sql::tokenize(sql);
  SqlitePlan plan;
  QString table;
  qsizetype i = afterAlterAdd(tokens, &table, false);
  if (i >= 0 && startsTableConstraint(tokens[i])) {
    // Kept before `i` moves past the constraint's name, so that the clause is cut whole: "ALTER
    // TABLE t ADD CONSTRAINT k UNIQUE (a);" gives the name k and the text "CONSTRAINT k UNIQUE
    // (a)".
    const qsizetype clauseStart = tokens[i].start;
    if (tokens[i].is(u"CONSTRAINT") && i + 1 < tokens.size()) {
      plan.constraintName = tokens[i + 1].text;
      i += 2;
    }
    // With no token after the constraint's name, the statement goes on to the translation, which
    // leaves it as written. In an AddKey plan `sql` is not filled.
    if (i < tokens.size()) {
      plan.kind = SqlitePlan::Kind::AddKey;
      plan.table = table;
      plan.primaryKey = tokens[i].is(u"PRIMARY");
      const qsizetype end = statementEnd(tokens);
      plan.constraintText = sql.mid(clauseStart, tokens[end - 1].end() - clauseStart);
      return plan;
    }
  }
  plan.sql = translateForSqlite(sql);
  return plan;
}

QString withConstraint(const QString& createSql, const QString& constraintText, const QString& newName) {
  const QList<Token> tokens = sql::tokenize(createSql);
  const qsizetype nameBegin = afterCreateTable(tokens);
  const qsizetype open = nameEnd(tokens, nameBegin);
  if (nameBegin < 0 || open < 0 || open >= tokens.size() || !tokens[open].isSymbol(QLatin1Char('(')))
    return {};
  const qsizetype close = sql::closingParen(tokens, open);
  if (close < 0) return {};
  // A double quote inside a quoted SQL name is written twice, or it would end the name.
  QString quoted = newName;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  // The first edit replaces the whole name, any schema part included; the second makes the
  // constraint the last item of the list. "CREATE TABLE t (a int)" with "UNIQUE (a)" and the name
  // n gives "CREATE TABLE "n" (a int, UNIQUE (a))". What follows the list is kept.
  return applyEdits(createSql, {{tokens[nameBegin].start, tokens[open - 1].end() - tokens[nameBegin].start,
                                 QLatin1Char('"') + quoted + QLatin1Char('"')},
                                {tokens[close].start, 0, QStringLiteral(", ") + constraintText}});
}

// Looks through the whole statement, so a constraint named inside a column's definition is found
// as well as one of the table.
bool declaresConstraint(const QString& createSql, const QString& name) {
  const QList<Token> tokens = sql::tokenize(createSql);
  for (qsizetype i = 0; i + 1 < tokens.size(); ++i)
    if (tokens[i].is(u"CONSTRAINT") && tokens[i + 1].isName() &&
        tokens[i + 1].text.compare(name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

namespace {

// The tokens [from, to) of the definition of column `column` in `createSql`'s tokens `t`; nothing
// when the statement does not define it.
std::optional<std::pair<qsizetype, qsizetype>> columnDefinition(const QList<Token>& t, QLatin1StringView column) {
  qsizetype opens = 0;
  while (opens < t.size() && !t[opens].isSymbol(QLatin1Char('('))) ++opens;
  if (opens >= t.size()) return std::nullopt;
  const qsizetype closes = sql::closingParen(t, opens);
  if (closes < 0) return std::nullopt;
  for (const auto& [from, to] : sql::splitTopLevel(t, opens + 1, closes))
    if (from < to && t[from].isName() && !startsTableConstraint(t[from]) &&
        t[from].text.compare(column, Qt::CaseInsensitive) == 0)
      return std::pair{from, to};
  return std::nullopt;
}

}  // namespace

std::optional<Collation> declaredCollation(const QString& createSql, QLatin1StringView column) {
  const QList<Token> t = sql::tokenize(createSql);
  const auto definition = columnDefinition(t, column);
  if (!definition) return std::nullopt;
  const auto [from, to] = *definition;
  // Without a COLLATE clause SQLite compares a column by BINARY. If there are several clauses the
  // last one counts, and a collation other than these two gives nothing rather than a wrong
  // answer.
  Collation collation = Collation::Binary;
  for (qsizetype k = from + 1; k < to; ++k) {
    if (!t[k].is(u"COLLATE")) continue;
    if (k + 1 >= to) return std::nullopt;
    if (t[k + 1].is(u"NOCASE"))
      collation = Collation::NoCase;
    else if (t[k + 1].is(u"BINARY"))
      collation = Collation::Binary;
    else
      return std::nullopt;
  }
  return collation;
}

std::optional<Affinity> declaredAffinity(const QString& createSql, QLatin1StringView column) {
  const QList<Token> t = sql::tokenize(createSql);
  const auto definition = columnDefinition(t, column);
  if (!definition) return std::nullopt;
  const auto [from, to] = *definition;
  // The type is what stands between the name and the first constraint, as written: SQLite reads
  // the declared type's text, spaces included.
  qsizetype end = from + 1;
  while (end < to && !isConstraintWord(t[end])) ++end;
  const QString type = end > from + 1 ? createSql.mid(t[from + 1].start, t[end - 1].end() - t[from + 1].start)
                                      : QString();
  const auto has = [&type](const char* part) { return type.contains(QLatin1String(part), Qt::CaseInsensitive); };
  // The order of these tests is SQLite's own and decides when several match: "floating point" is
  // Integer, because "point" contains INT, although FLOA is there too. "decimal(10,2)" matches
  // none and is Numeric.
  if (has("INT")) return Affinity::Integer;
  if (has("CHAR") || has("CLOB") || has("TEXT")) return Affinity::Text;
  if (type.isEmpty() || has("BLOB")) return Affinity::Blob;
  if (has("REAL") || has("FLOA") || has("DOUB")) return Affinity::Real;
  return Affinity::Numeric;
}

std::optional<Collation> declaredTextCollation(const QString& createSql, QLatin1StringView column) {
  // A column that is not defined gives no affinity, which also differs from Text, so it ends here
  // too.
  if (declaredAffinity(createSql, column) != Affinity::Text) return std::nullopt;
  return declaredCollation(createSql, column);
}

}  // namespace platform::db::dialect
