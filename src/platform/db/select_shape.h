#pragma once

#include "platform/db/sql_tokens.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform::db {

// The shape of "SELECT <list> FROM <one table> [alias] [WHERE ...] [ORDER BY ...]": the only kind of
// query whose rows can be written back, since each of its fields is a column of one table or an
// expression.
struct SelectShape {
  struct Item {
    bool star = false;  // "*" or "alias.*": every column of the table
    QString column;     // a plain column: its name; empty for an expression
    QString name;       // the field's name in the result
  };
  QString table;       // the table's own name, without owner or quotes
  QString tableText;   // the table as written (owner included)
  QString selectList;  // the text between SELECT and FROM
  QString fromText;    // the table as written and its alias
  QList<Item> items;
};

std::optional<SelectShape> singleTableSelect(const QString& sql, const QList<sql::Token>& tokens);

}  // namespace platform::db
