#pragma once

#include "platform/db/sql_tokens.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db::dialect {

// CREATE, ALTER or DROP: a statement that changes the schema.
bool isDdl(const QList<sql::Token>& tokens);

// A DDL statement of the host's dialect made fit for SQLite. Most run as they are once their text
// columns compare without regard to case; adding a key to an existing table cannot be done by
// SQLite and asks for the table to be rebuilt.
struct SqlitePlan {
  enum class Kind { Run, AddKey };
  Kind kind = Kind::Run;
  QString sql;              // Run: the statement to execute
  QString table;            // AddKey: the table that receives the key
  QString constraintName;   // AddKey: the name given to the constraint, empty when none
  bool primaryKey = false;  // AddKey: PRIMARY KEY, otherwise UNIQUE
  QString constraintText;   // AddKey: the clause to place among the table's columns
};
SqlitePlan planForSqlite(const QString& sql);

// Text columns of CREATE TABLE and ALTER TABLE ADD get COLLATE NOCASE; "decimal" becomes "numeric",
// the name under which both SQLite back ends read the column as a number.
QString translateForSqlite(const QString& sql);

// The CREATE TABLE statement `createSql` (as SQLite keeps it) with `constraintText` added to its
// elements and the table named `newName`. Empty when the statement cannot be read.
QString withConstraint(const QString& createSql, const QString& constraintText, const QString& newName);

// True when `createSql` already declares a constraint named `name`.
bool declaresConstraint(const QString& createSql, const QString& name);

// How SQLite orders and compares the texts of a column: by their characters, or (NOCASE) with the
// ASCII capitals taken as small letters.
enum class Collation { Binary, NoCase };

// The collation that the CREATE TABLE statement `createSql` (as SQLite keeps it) declares for column
// `column` (without regard to case); nothing for another collation, or when the column is not found
// there.
std::optional<Collation> declaredCollation(const QString& createSql, QLatin1StringView column);

// How SQLite keeps the values of a column, by the rules it reads the column's declared type with.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

// The affinity of column `column` (without regard to case) in the CREATE TABLE statement
// `createSql`; nothing when the column is not found there.
std::optional<Affinity> declaredAffinity(const QString& createSql, QLatin1StringView column);

// The collation declared for a column of text affinity (see declaredCollation), so that its texts
// compare as that collation says; nothing for a column of another affinity, another collation, or
// one not found.
std::optional<Collation> declaredTextCollation(const QString& createSql, QLatin1StringView column);

// "varchar(10)", "long varchar", "char(3)", "text": a type whose values are compared as text.
bool isTextType(const QString& typeName);

}  // namespace platform::db::dialect
