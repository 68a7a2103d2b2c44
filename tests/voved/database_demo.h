#pragma once

#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

// A suite that reads one demo database, made in memory once for all its tests.
class DatabaseDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db = std::make_unique<platform::db::Connessione>();
    db->open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
    riepilogo = voved::creaDatabaseDemo(*db);
  }
  static void TearDownTestSuite() { db.reset(); }

  static int righe(const char* sql) { return db->query(QString::fromUtf8(sql)).recordCount(); }

  static inline std::unique_ptr<platform::db::Connessione> db;
  static inline voved::RiepilogoDemo riepilogo;
};

// A query with what it looks for, named in the failure message.
struct CasoDemo {
  const char* cosa;
  const char* sql;
};
