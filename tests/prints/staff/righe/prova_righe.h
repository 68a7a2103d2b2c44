#pragma once

#include "platform/db/connessione.h"
#include "prints/staff/qvdistdi.h"
#include "support/ambiente_prova.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace prova_righe {

// A staff window (not shown) on the test's own copy of the demo database, with its print date
// 15/01/2025 and the separator "|". Rows the test needs are inserted into that copy; the lines
// printed go to a text file, read back by `stampate()`.
class ProvaRighe : public support::TestConAmbiente {
 protected:
  void SetUp() override;
  void TearDown() override;

  prints::staff::QVDISTDI& form() { return *form_; }

  // Runs a statement on the test's database.
  void esegui(const QString& sql, const QVariantList& parametri = {});
  // A staff row with the given columns (besides fs_dip_id), made current in Dip.
  void inserisciDipendente(const QString& id, const QStringList& colonne, const QVariantList& valori);
  void posizionaDip(const QString& id);

  // Opens the file device: every line printed from now on is kept.
  void apriStampa();
  // The lines printed since apriStampa, in order.
  QStringList stampate();

 private:
  std::unique_ptr<prints::staff::QVDISTDI> form_;
  QString file_;
  bool aperta_ = false;
};

// The text of a line of cells: each cell followed by "|".
QString celle(const QStringList& valori);

}  // namespace prova_righe
