/*
 * Seeds and reads back a demo database for tests that run the inventory maintenance jobs. A test
 * class derived from ProvaManutenzione writes its rows with bene, articolo, ubicazione and
 * contatore, which pass through esegui, runs a job on ambiente(), then reads the outcome with
 * valore, righe or contatoreDi. The helpers work on the connection of that same ambiente, so
 * nothing has to be handed over between seeding, job and checks. ProvaDemoManutenzione takes its
 * cases from a demo built with an extra option instead of from rows written by hand.
 */
#pragma once

// The maintenance jobs of the inventory on the demo database, over schools of their own ("SC01",
// "SC02") that the demo leaves empty.

#include "inventory/maintenance/contatori.h"
#include "inventory/maintenance/duplica_genera.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <ostream>

#include <gtest/gtest.h>

// Texts shown readably when a comparison fails.
inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}

namespace prova_manutenzione {

namespace mb = platform::mb;
using namespace inventory::manutenzione;

inline const QString Sc1 = QStringLiteral("SC01");
inline const QString Sc2 = QStringLiteral("SC02");

// One item row; the fields left out take the defaults below.
struct Bene {
  // No constructors here: Bene stays an aggregate, so a test names just what it changes, as in
  // {.numero = 5, .sn = "S"}. Designated names must follow the order of declaration, so moving a
  // field can break the callers.
  QString scuola = Sc1;
  QString inventario = QStringLiteral("01");
  long numero = 1;
  // With sn = "N" this makes a row that inGiacenza counts; a test sets "U" here or "S" there to
  // get a row that the export leaves out.
  QString carScar = QStringLiteral("E");
  // A QVariant so that QVariant() can store NULL. The row of article 9001 is not created by bene;
  // a test that needs it calls articolo first.
  QVariant articolo = 9001;
  QVariant data = QDate(2015, 3, 10);
  QVariant quantita = 1;
  QVariant importo = 100.0;
  QVariant valatt = 100.0;
  QVariant iva = 0;
  QVariant desc = QStringLiteral("Sedia");
  QVariant ubicazione = QVariant();
  QString sn = QStringLiteral("N");
  QVariant cond = QStringLiteral("B");
};

class ProvaManutenzione : public support::TestConAmbiente {
 protected:
  // Declared because the constructor below suppresses the implicit one, which TEST_F needs.
  ProvaManutenzione() = default;
  explicit ProvaManutenzione(const voved::OpzioniDemo& opzioni) : TestConAmbiente(opzioni) {}
  platform::db::Connessione& db() { return ambiente().connessione(); }
  void esegui(const QString& sql, const QVariantList& valori = {}) { db().execute(sql, valori); }
  // First column of the first row. No row gives an invalid QVariant, which toInt() or toLongLong()
  // turns into 0.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // One string per row, fields joined by "|". NULL is spelled out so that it differs from an empty
  // text; the order is that of the query, so a comparison of lists needs an ORDER BY.
  QStringList righe(const QString& sql, const QVariantList& valori = {}) {
    QStringList testi;
    for (platform::db::Recordset rs = db().query(sql, valori); !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < rs.fieldCount(); ++i) campi << (rs.value(i).isNull() ? QStringLiteral("NULL") : rs.value(i).toString());
      testi << campi.join(QLatin1Char('|'));
    }
    return testi;
  }
  // The last column is the final number covered by the row: numero 1 with quantita 3 gives 1 + 3 -
  // 1 = 3. A NULL quantity counts as 0 there.
  void bene(const Bene& b) {
    esegui(QStringLiteral("INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, fn_inv_art_id, "
                          "fd_inv_data, fn_inv_qua, fn_inv_imp, fn_inv_valatt, fn_inv_iva, fs_inv_desc, fi_inv_rep_id, "
                          "fs_inv_sc_sn, fs_inv_cond, fn_inv_numa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {b.scuola, b.inventario, qint64(b.numero), b.carScar, b.articolo, b.data, b.quantita, b.importo, b.valatt,
            b.iva, b.desc, b.ubicazione, b.sn, b.cond, qint64(b.numero) + b.quantita.toLongLong() - 1});
  }
  void articolo(long id, const QString& scuola, const QVariant& codice, const QString& desc,
                const QString& tipo = QStringLiteral("I"), const QString& categoria = QStringLiteral("12")) {
    // The id is cast because QVariant has no constructor for long and the call would be ambiguous.
    esegui(QStringLiteral("INSERT INTO tb_mag_art (fn_art_id, fs_art_sc, fs_art_cod, fs_art_desc, fs_art_tipo, "
                          "fs_art_cat_id) VALUES (?, ?, ?, ?, ?, ?)"),
           {qint64(id), scuola, codice, desc, tipo, categoria});
  }
  void ubicazione(int id, const QString& scuola, const QString& desc) {
    esegui(QStringLiteral("INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc, fs_rep_luogo, "
                          "fs_rep_piano, fi_rep_ricti_id) VALUES (?, ?, '2', ?, 'Sede', 'Terra', 7)"),
           {scuola, id, desc});
  }
  void contatore(const QString& scuola, const QString& id, const QVariant& numero) {
    esegui(QStringLiteral("INSERT INTO tb_mag_seq (fs_seq_sc, fs_seq_id, fs_seq_next) VALUES (?, ?, ?)"),
           {scuola, id, numero});
  }
  // A trigger that makes a write fail.
  void vincolo(const QString& sql) {
    // ASSERT_TRUE leaves just this function, so the test that called it goes on after a failure.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  QVariant contatoreDi(const QString& scuola, const QString& id) {
    return valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = ? AND fs_seq_id = ?"),
                  {scuola, id});
  }

  // "Genera" (or "Duplica") from inventory 01 of SC01 into inventory 02 of `destinazione`.
  Selezioni_Copia selezioni(bool genera, const QString& destinazione = Sc2) {
    Selezioni_Copia s;
    s.genera = genera;
    // Position 0 is the source and position 1 the destination, in the texts and the inventories
    // too.
    s.scuole = {Sc1, destinazione};
    s.testiScuole = {Sc1 + QStringLiteral(" - SM - Scuola Uno - MEC1"), destinazione + QStringLiteral(" - EE - Scuola Due - MEC2")};
    // Copying within one school: both positions must carry the same text, not two names for one
    // code.
    if (destinazione == Sc1) s.testiScuole[1] = s.testiScuole[0];
    s.inventari = {QStringLiteral("01"), QStringLiteral("02")};
    s.titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
    return s;
  }
  // The new inventory: number, numa, article, location, date, amount, current value, VAT.
  QStringList destinazione(const QString& scuola = Sc2) {
    return righe(QStringLiteral("SELECT fn_inv_num, fn_inv_numa, fn_inv_art_id, fi_inv_rep_id, "
                                "strftime('%d/%m/%Y', fd_inv_data), fn_inv_imp, fn_inv_valatt, fn_inv_iva FROM "
                                "tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '02' ORDER BY fn_inv_num, "
                                "fs_inv_carscar"),
                 {scuola});
  }
};

// The same over the demo with its cases of the maintenance jobs: the second school's inventory 02
// with them, the third school's empty inventory 02 and its inventory 03 holding numbers 1 and 2.
class ProvaDemoManutenzione : public ProvaManutenzione {
 protected:
  ProvaDemoManutenzione() : ProvaManutenzione(conManutenzione()) {}
  // Static because it runs as an argument of the base constructor, before the object exists.
  static voved::OpzioniDemo conManutenzione() {
    voved::OpzioniDemo o;
    o.manutenzioneInventario = true;
    return o;
  }
  // Counts the rows an export of that inventory should contain, straight from the table.
  int inGiacenza(const QString& scuola, const QString& inventario) {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND "
                                 "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"),
                  {scuola, inventario})
        .toInt();
  }
};

}  // namespace prova_manutenzione
