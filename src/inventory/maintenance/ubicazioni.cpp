/*
 * Finds the rows of tb_mag_rep by school and either id or description, and inserts the missing
 * ones. Leggi_Id_Rep_Ubicazioni runs the query and, when no row comes back, passes control to
 * Crea_Ubicazione, which opens a transaction, settles the id and leaves the INSERT to
 * inserisciUbicazione. The kind Tp travels unchanged through all three, since it decides the
 * search key, where the id comes from and which columns are written. A hand-over filled by a
 * lookup of kind 2 or 3 can feed a later creation of kind 2.
 */
#include "inventory/maintenance/ubicazioni.h"

#include "inventory/contatore_magazzino.h"
#include "inventory/maintenance/contatori.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "shell/numeri.h"

namespace inventory::manutenzione {

namespace {

// The order is tied to the positions in Consegna_Ubicazione::elementi: reading and inserting both
// pair entry i with element i, and treat 6 as the numeric column. Moving an entry means changing
// those index tests too.
const char* const colonneConsegnaUbicazione[] = {"fs_rep_tipo",  "fs_rep_desc",  "fs_rep_luogo",   "fs_rep_stanzan",
                                                 "fs_rep_piano", "fs_rep_annot", "fi_rep_ricti_id"};

QString testoColonnaUbicazione(const QVariant& v) {
  return v.isNull() ? QString() : v.toString();
}

// A description that was read from a Null is the empty text: stored and looked up as "".
QString senzaNullUbicazione(const QString& descrizione) {
  return descrizione.isNull() ? QStringLiteral("") : descrizione;
}

void inserisciUbicazione(platform::db::Connessione& c, int Tp, const Scuola_Lavoro& scuola, int id,
                         const QString& Descr, const Consegna_Ubicazione& consegna) {
  if (Tp == 2) {
    QStringList colonne = {QStringLiteral("fs_rep_sc"), QStringLiteral("fi_rep_id")};
    QVariantList valori = {scuola.codice, id};
    // Columns and values grow in step, so the placeholders can be counted from the columns. With
    // only elements 0 and 1 filled, the statement names four columns and has four question marks.
    for (std::size_t i = 0; i < consegna.elementi.size(); ++i) {
      if (consegna.elementi[i].isEmpty()) continue;
      colonne << QString::fromLatin1(colonneConsegnaUbicazione[i]);
      if (i == 6)
        valori << qint64(shell::Valore_Iniziale(consegna.elementi[i]));
      else
        valori << consegna.elementi[i];
    }
    QStringList segnaposto;
    for (qsizetype i = 0; i < colonne.size(); ++i) segnaposto << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO tb_mag_rep (") + colonne.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')'),
              valori);
    return;
  }
  // The first seven characters, the length of "0001 - ", are dropped and at most 40 of the rest
  // are kept.
  const QString luogo = Tp == 3 ? QStringLiteral("INVENTARIO") : scuola.testo.mid(7).left(40);
  c.execute(
      QStringLiteral("INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc, fs_rep_luogo, "
                     "fs_rep_stanzan, fs_rep_piano, fs_rep_annot, fi_rep_ricti_id) VALUES (?, ?, ?, ?, ?, ?, "
                     "?, ?, ?)"),
      {scuola.codice, id, QStringLiteral("4"), senzaNullUbicazione(Descr), luogo, QStringLiteral(""),
       QStringLiteral("Ubicazione"), QStringLiteral(""), 0});
}

}  // namespace

QString Testo_Ubicazione(int id, const QString& descrizione) {
  // Id 7 gives "007" and 1234 gives "234", so two ids can share a prefix. The description is
  // joined after arg(), which leaves a "%1" inside it untouched.
  return QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0')).right(3) + QLatin1Char('-') + descrizione;
}

bool Leggi_Id_Rep_Ubicazioni(platform::db::Connessione& connessione, int Tp, const Scuola_Lavoro& scuola, int& id,
                             QString& Descr, Consegna_Ubicazione& consegna, bool crea) {
  const bool perDescrizione = Tp == 0 || Tp == 3;
  // Several locations may share a description; the ordering makes the lowest id the one found.
  platform::db::Recordset rs = connessione.query(
      perDescrizione
          ? QStringLiteral("SELECT * FROM tb_mag_rep WHERE fs_rep_sc = ? AND fs_rep_desc = ? ORDER BY "
                           "fi_rep_id")
          : QStringLiteral("SELECT * FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = ?"),
      {scuola.codice, perDescrizione ? QVariant(senzaNullUbicazione(Descr)) : QVariant(id)});
  if (rs.eof()) {
    if (!crea) return false;
    // After a creation `Descr` stays as passed, even for kind 1, and only kinds 0 and 3 change
    // `id`.
    Crea_Ubicazione(connessione, Tp, scuola, id, Descr, consegna);
    return true;
  }
  const QString descrizione = testoColonnaUbicazione(rs.value(QStringLiteral("fs_rep_desc")));
  if (perDescrizione) id = rs.value(QStringLiteral("fi_rep_id")).toInt();
  if (Tp == 2 || Tp == 3) {
    // Element 1 is overwritten even by a Null and element 6 then becomes "0", but the others keep
    // the caller's text when their column is Null.
    for (std::size_t i = 0; i < consegna.elementi.size(); ++i) {
      const QVariant v = rs.value(QString::fromLatin1(colonneConsegnaUbicazione[i]));
      if (i == 1)
        consegna.elementi[i] = descrizione;
      else if (i == 6)
        consegna.elementi[i] = v.isNull() ? QStringLiteral("0") : v.toString();
      else if (!v.isNull())
        consegna.elementi[i] = v.toString();
    }
    Descr = descrizione;
  } else if (Tp == 1) {
    Descr = Testo_Ubicazione(id, descrizione);
  }
  return true;
}

void Crea_Ubicazione(platform::db::Connessione& connessione, int Tp, const Scuola_Lavoro& scuola, int& id,
                     const QString& Descr, Consegna_Ubicazione& consegna) {
  platform::db::TransactionScope creazione(connessione);
  if (Tp == 0 || Tp == 3) {
    const auto inserisci = [&](int k) {
      try {
        inserisciUbicazione(connessione, Tp, scuola, k, Descr, consegna);
        return true;
      } catch (const platform::Errore& e) {
        // A taken id is an answer here, not a failure: false tells the number search that k is in
        // use. Other errors leave the lambda and end the creation.
        if (e.numero() == platform::codici::VincoloViolato) return false;
        throw;
      }
    };
    const auto massimo = [&] {
      platform::db::Recordset rs = connessione.query(
          QStringLiteral("SELECT MAX(fi_rep_id) FROM tb_mag_rep WHERE fs_rep_sc = ?"), {scuola.codice});
      // MAX over no rows still returns one row, holding Null, so a school without locations counts
      // from 0.
      return rs.eof() || rs.value(0).isNull() ? 0 : rs.value(0).toInt();
    };
    const inventory::Numero_Magazzino preso = inventory::Prendi_Numero_Magazzino(
        connessione, scuola.codice, inventory::Contatore_Ubicazioni, inserisci, massimo);
    if (preso.contatoreMancante)
      Crea_Contatore(connessione, scuola.codice, inventory::Contatore_Ubicazioni, preso.numero);
    creazione.commit();
    // Set only after the commit, so a failed creation leaves the caller's id as it was.
    id = preso.numero;
    return;
  }
  inserisciUbicazione(connessione, Tp, scuola, id, Descr, consegna);
  // Without this the counter could stay below an id that was chosen by hand and later propose it
  // again.
  Alza_Contatore(connessione, scuola.codice, inventory::Contatore_Ubicazioni, id);
  if (Tp == 2) consegna = {};
  creazione.commit();
}

}  // namespace inventory::manutenzione
