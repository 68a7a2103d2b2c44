#pragma once

#include "attendance/engine/stato.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDateTime>

// The engine's tests run on the demo database, with fixture rows of their own under the site
// "T001" and employees "9xxxxx" that the demo does not use.
namespace prova_motore {

inline const QString Sede = QStringLiteral("T001");

class Motore : public support::TestConAmbiente {
 protected:
  Motore() { s.Cod_Sede_Orari = Sede; }
  platform::db::Connessione& db() { return ambiente().connessione(); }

  static QVariant ora(const char* testo) {
    if (!testo) return {};
    return QDateTime(QDate(1900, 1, 1),
                     QTime::fromString(QString::fromLatin1(testo), QStringLiteral("hh.mm")));
  }
  // A day row of a fixture module; nullptr leaves a column Null, "00.00" writes midnight.
  void giorno(int modulo, int giorno, const char* e, const char* u, const char* er = "00.00",
              const char* ur = "00.00") {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orario VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {Sede, modulo, giorno, ora(e), ora(u), ora(er), ora(ur)});
  }
  void testata(int modulo, const QString& descrizione) {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES (?, ?, ?)"), {Sede, modulo, descrizione});
  }
  void assegna(const char* dip, int modulo, int prog, const QDate& inizio, const QDate& fine = {},
               const QString& sede = Sede) {
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_dipor VALUES (?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(dip), sede, modulo, prog, inizio, fine.isValid() ? QVariant(fine) : QVariant()});
  }
  // A justification code of the engine's staff kind and school order.
  void codice(const char* id, const char* tipo, const char* recupero, const char* massimo,
              const char* descrizione = "Codice di prova") {
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_id, fs_assb_doc_ata, fs_assb_os, fs_assb_tp_riga, "
                       "fs_assb_recupero, ft_assb_max, fs_assb_desc) VALUES (?, '1', 'SS', ?, ?, ?, ?)"),
        {QString::fromLatin1(id), QString::fromLatin1(tipo),
         recupero ? QVariant(QString::fromLatin1(recupero)) : QVariant(), ora(massimo),
         QString::fromLatin1(descrizione)});
  }

  attendance::engine::Stato_QVORSTFP s;
};

}  // namespace prova_motore
