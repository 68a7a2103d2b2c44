/*
 * Moves justification codes between the editor's Giustificativo and tb_peo_assb. To load one,
 * Leggi_Riga_Giustificativo fetches the row and Applica_Riga_Giustificativo copies it over the
 * editor's values. Before a save, Tastiera_Libera tells whether the keypad code may be used;
 * Scrivi_Giustificativo does not call it, so the caller has to. The reading functions let
 * exceptions through, while writing and deleting turn them into a message and a result value.
 */
#include "attendance/giustificativi.h"

#include "attendance/moduli_orari.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace attendance {

namespace {

// A Double becomes text without decimals or exponent, so a code held as 12.0 reads "12". Other
// types use their own text form, and a Null gives an empty string.
QString testoGiustificativo(const QVariant& v) {
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 0);
  return v.toString();
}

bool usato(platform::Ambiente& ambiente, const QString& sql, const QVariantList& valori) {
  return Leggi_Riga(ambiente, sql, valori).trovata;
}

}  // namespace

Riga_Memorizzata Leggi_Riga_Giustificativo(platform::Ambiente& ambiente, const QString& id, const QString& ata,
                                           const QString& ordine) {
  // Only the id is trimmed; category and order are compared exactly as passed.
  return Leggi_Riga(ambiente,
                    QStringLiteral("SELECT * FROM tb_peo_assb WHERE fs_assb_id = ? AND fs_assb_doc_ata = ? AND "
                                   "fs_assb_os = ?"),
                    {id.trimmed(), ata, ordine});
}

QString Durata_Massima(const QVariant& valore) {
  return Testo_Ora(valore);
}

void Applica_Riga_Giustificativo(const Riga_Memorizzata& riga, Giustificativo& g) {
  // Without a row g stays as it was, so a new code keeps the values the caller put in.
  if (!riga.trovata) return;
  // The id is taken even when the column is Null, unlike the columns below, which then leave the
  // field of g alone.
  g.id = testoGiustificativo(riga.valore(QStringLiteral("fs_assb_id")));
  if (!riga.isNull(QStringLiteral("fs_assb_desc")))
    g.descrizione = testoGiustificativo(riga.valore(QStringLiteral("fs_assb_desc")));
  if (!riga.isNull(QStringLiteral("fs_assb_tp_riga")))
    g.tipo = testoGiustificativo(riga.valore(QStringLiteral("fs_assb_tp_riga")));
  if (!riga.isNull(QStringLiteral("fs_assb_recupero")))
    g.da_recuperare = testoGiustificativo(riga.valore(QStringLiteral("fs_assb_recupero")));
  if (!riga.isNull(QStringLiteral("fi_assb_int"))) g.tastiera = riga.valore(QStringLiteral("fi_assb_int")).toInt();
  // Durata_Massima gives "" for Null and for midnight, so the check for an empty text does the
  // work of the isNull tests used for the other columns.
  const QString durata = Durata_Massima(riga.valore(QStringLiteral("ft_assb_max")));
  if (!durata.isEmpty()) g.durata = durata;
  if (!riga.isNull(QStringLiteral("fs_assb_tp_cum")))
    g.nota = testoGiustificativo(riga.valore(QStringLiteral("fs_assb_tp_cum")));
}

// The result is made for display, but Tastiera_Libera also cuts the id back out of it, so the
// width of 4 has to change in both places. The sort by id keeps the choice stable if several codes
// hold the same key.
QString Leggi_Cod_Ril(platform::Ambiente& ambiente, int tastiera) {
  const Riga_Memorizzata riga = Leggi_Riga(
      ambiente,
      QStringLiteral("SELECT fs_assb_id, fs_assb_desc FROM tb_peo_assb WHERE fi_assb_int = ? AND fs_assb_doc_ata = ? "
                     "AND fs_assb_os = ? ORDER BY fs_assb_id"),
      {tastiera, Ata_Giustificativi, Ord_S_Giustificativi});
  if (!riga.trovata) return {};
  // Id "AB" with description "Ferie" gives "AB  -Ferie"; an id "ABCDE" would be cut to
  // "ABCD-Ferie".
  return testoGiustificativo(riga.valore(QStringLiteral("fs_assb_id")))
             .leftJustified(4, QLatin1Char(' '), true) +
         QLatin1Char('-') + testoGiustificativo(riga.valore(QStringLiteral("fs_assb_desc")));
}

bool Tastiera_Libera(platform::Ambiente& ambiente, int tastiera, const QString& id) {
  // 0 means no key, so it is answered before the query and many codes may share it.
  if (tastiera == 0) return true;
  const QString titolare = Leggi_Cod_Ril(ambiente, tastiera);
  if (titolare.isEmpty()) return true;
  // For a holder "AB  -Ferie" the first four characters are "AB  ", without blanks "AB", which is
  // compared with the trimmed id. A code may thus keep its own key when it is saved again.
  return titolare.left(4).remove(QLatin1Char(' ')) == id.trimmed();
}

// The caller decides through `esiste` between update and insert; the table is not asked first. An
// insert of an id that already exists is left to the database to accept or refuse.
bool Scrivi_Giustificativo(platform::Ambiente& ambiente, bool esiste, const Giustificativo& g) {
  platform::db::Connessione& db = ambiente.connessione();
  try {
    platform::db::TransactionScope transazione(db);
    const QString durata = g.durata.trimmed();
    // The three ways of writing "no maximum" are all stored as the midnight value, which
    // Durata_Massima later reads back as "".
    const QVariant massimo = durata.isEmpty() || durata == QStringLiteral("0000") || durata == QStringLiteral("00:00")
                                 ? Valore_Mezzanotte()
                                 : Valore_Ora_O_Mezzanotte(durata);
    const QString vuoto = QStringLiteral("");
    // These ten values follow the column order shared by the UPDATE and the INSERT below; a column
    // added or moved must change in all three places. Null strings are replaced by empty ones, so
    // a field the editor never filled is bound as an empty text.
    const QVariantList valori{g.descrizione.isNull() ? vuoto : g.descrizione,
                              QStringLiteral("0"),
                              g.tastiera,
                              g.nota.isNull() ? vuoto : g.nota,
                              0,
                              g.da_recuperare.isNull() ? vuoto : g.da_recuperare,
                              g.tipo.isNull() ? vuoto : g.tipo,
                              0,
                              vuoto,
                              massimo};
    if (esiste) {
      // A code deleted meanwhile by another workstation is reported, not taken as saved.
      if (db.execute(QStringLiteral("UPDATE tb_peo_assb SET fs_assb_desc = ?, fs_assb_tp_int = ?, fi_assb_int = ?, "
                                    "fs_assb_tp_cum = ?, fi_assb_cumul = ?, fs_assb_recupero = ?, fs_assb_tp_riga = ?, "
                                    "fi_assb_mesi_rec = ?, fs_assb_sti = ?, ft_assb_max = ? WHERE fs_assb_id = ? AND "
                                    "fs_assb_doc_ata = ? AND fs_assb_os = ?"),
                     valori + QVariantList{g.id.trimmed(), Ata_Giustificativi, Ord_S_Giustificativi}) == 0)
        throw platform::Errore(platform::codici::NessunRecordCorrente);
    } else {
      // The key values come after the ten shared ones here too, but in another order: category,
      // order, id. The UPDATE takes the id first, so the two tails are not interchangeable.
      db.execute(QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_desc, fs_assb_tp_int, fi_assb_int, fs_assb_tp_cum, "
                                "fi_assb_cumul, fs_assb_recupero, fs_assb_tp_riga, fi_assb_mesi_rec, fs_assb_sti, "
                                "ft_assb_max, fs_assb_doc_ata, fs_assb_os, fs_assb_id) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                "?, ?, ?, ?, ?, ?)"),
                 valori + QVariantList{Ata_Giustificativi, Ord_S_Giustificativi, g.id.trimmed()});
    }
    // The last step of the block: an exception above, including the one thrown for zero updated
    // rows, leaves the scope without reaching it.
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    // By the time this handler runs the transaction scope has been destroyed, so the message does
    // not wait inside an open transaction.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_su_tb_peo_assb"), e);
    return false;
  }
}

// Looks for uses in a fixed order, punches, employee entries, then parameters, and names only the
// first one found. The lookups stand inside the try, so a failed check ends as Errore and nothing
// is deleted.
Esito_Cancellazione_Codice Cancella_Giustificativo(platform::Ambiente& ambiente, const QString& id) {
  const QString codice = id.trimmed();
  try {
    QString motivo;
    // Only rows whose fs_bdgdef_eu begins with 0 count as a use; the same code in other rows does
    // not block the deletion.
    if (usato(ambiente,
              QStringLiteral("SELECT fs_bdgdef_dip FROM tb_peo_bdgdef WHERE fs_bdgdef_fn = ? AND fs_bdgdef_eu LIKE '0%'"),
              {codice}))
      motivo = QStringLiteral("Codice utilizzato nelle timbrature (tb_peo_bdgdef)");
    else if (usato(ambiente, QStringLiteral("SELECT fs_assbdip_dip_id FROM tb_peo_assbdip WHERE fs_assbdip_codass = ?"),
                   {codice}))
      motivo = QStringLiteral("Codice utilizzato nelle scritture dei dipendenti (tb_peo_assbdip)");
    else {
      // The parameters are read only when both tables gave no hit. Without a parameter row nothing
      // can match and the deletion goes on.
      const Record_Parametri r = Leggi_Record_Parametri(ambiente);
      for (const char* colonna : {"fs_parm_cod_cre", "fs_parm_cod_deb", "fs_parm_cod_detr"})
        if (r.brondal.trovata && r.brondal.valore(QString::fromLatin1(colonna)).toString().trimmed() == codice)
          motivo = QStringLiteral("Codice indicato nei Parametri Gestione Presenze");
    }
    if (!motivo.isEmpty()) {
      ambiente.host().messageBox(Testo_Record_Collegato(codice, motivo), platform::mb::Critical, {});
      return Esito_Cancellazione_Codice::Usato;
    }
    // The number of deleted rows is not looked at, so a code that is already gone also gives
    // Cancellato.
    ambiente.connessione().execute(
        QStringLiteral("DELETE FROM tb_peo_assb WHERE fs_assb_id = ? AND fs_assb_doc_ata = ? AND fs_assb_os = ?"),
        {codice, Ata_Giustificativi, Ord_S_Giustificativi});
    return Esito_Cancellazione_Codice::Cancellato;
  } catch (const platform::Errore& e) {
    // For the generic error number the database's own description is shown as the reason in the
    // linked-record text; other numbers go through the common error message.
    if (e.numero() == platform::codici::ErroreGenerico)
      ambiente.host().messageBox(Testo_Record_Collegato(codice, e.descrizione()), platform::mb::Critical, {});
    else
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Delete_Su_tb_peo_assb"), e);
    return Esito_Cancellazione_Codice::Errore;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Delete_Su_tb_peo_assb"), e);
    return Esito_Cancellazione_Codice::Errore;
  }
}

}  // namespace attendance
