/*
 * Keeps the attendance sites in tb_peo_sedi_brondal, looks up employee names and lists the schools
 * of tb_usr_user. Saving and deleting catch their failures, show them and give false, while the
 * reads let exceptions reach the caller, apart from one error number that the site list turns into
 * an empty result. The code holds no state of its own: results are returned, the list handler goes
 * to the record picker and the school codes go into shell::Globali. Leggi_Scuole_Istituto fills
 * the structure that Imposta_Codici_Scuola then reads.
 */
#include "attendance/sedi.h"

#include "attendance/righe.h"
#include "output/list_rec_tipi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace attendance {

namespace {

QString senzaSpazi(const QString& testo) {
  QString t = testo;
  return t.remove(QLatin1Char(' '));
}

QString referente(const QString& r) {
  return r.isEmpty() ? QStringLiteral(" ") : r;
}

}  // namespace

// Two zeros go in front and the last three characters are kept: "5" gives "005" and "12" gives
// "012". A longer text loses its beginning, so "1234" gives "234", and an empty one gives "00".
QString Codice_Sede(const QString& testo) {
  return (QStringLiteral("00") + testo.trimmed()).right(3);
}

Riga_Memorizzata Leggi_Riga_Sede(platform::Ambiente& ambiente, const QString& codice) {
  return Leggi_Riga(ambiente, QStringLiteral("SELECT * FROM tb_peo_sedi_brondal WHERE fs_sedi_id = ?"),
                    {codice.trimmed()});
}

bool Scrivi_Sede(platform::Ambiente& ambiente, bool esiste, const QString& codice, const QString& descrizione,
                 const std::array<QString, 3>& referenti) {
  platform::db::Connessione& db = ambiente.connessione();
  try {
    platform::db::TransactionScope transazione(db);
    // Both statements take the description and the three referents first and the site code last,
    // so this one list serves either of them.
    const QVariantList valori{descrizione, referente(referenti[0]), referente(referenti[1]), referente(referenti[2])};
    if (esiste) {
      // A site deleted meanwhile by another workstation is reported, not taken as saved.
      if (db.execute(QStringLiteral("UPDATE tb_peo_sedi_brondal SET fs_sedi_desc = ?, fs_sedi_amm1 = ?, "
                                    "fs_sedi_amm2 = ?, fs_sedi_amm3 = ? WHERE fs_sedi_id = ?"),
                     valori + QVariantList{codice.trimmed()}) == 0)
        throw platform::Errore(platform::codici::NessunRecordCorrente);
    } else
      db.execute(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_desc, fs_sedi_amm1, fs_sedi_amm2, "
                                "fs_sedi_amm3, fs_sedi_id) VALUES (?, ?, ?, ?, ?)"),
                 valori + QVariantList{codice});
    // Reached only when the statement neither threw nor, for an update, matched zero rows. The
    // exception for zero rows is caught just below, so the caller gets the message and false as
    // for a database failure.
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_su_tb_peo_sedi_brondal"), e);
    return false;
  }
}

bool Cancella_Sede(platform::Ambiente& ambiente, const QString& codice) {
  try {
    ambiente.connessione().execute(QStringLiteral("DELETE FROM tb_peo_sedi_brondal WHERE fs_sedi_id = ?"),
                                   {codice.trimmed()});
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Delete_Su_tb_peo_sedi_brondal"), e);
    return false;
  }
}

std::optional<QString> Nome_Dipendente(platform::Ambiente& ambiente, const QString& id) {
  const Riga_Memorizzata riga =
      Leggi_Riga(ambiente, QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
  // No row gives nullopt, which differs from a row whose names are empty: that one still gives the
  // single blank between them.
  if (!riga.trovata) return std::nullopt;
  return riga.valore(QStringLiteral("fs_dip_cogn")).toString() + QLatin1Char(' ') +
         riga.valore(QStringLiteral("fs_dip_nome")).toString();
}

QStringList Righe_Lista_Sedi(platform::Ambiente& ambiente) {
  QStringList righe;
  platform::db::Recordset rs;
  try {
    rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_sedi_id, fs_sedi_desc FROM tb_peo_sedi_brondal ORDER BY fs_sedi_id"));
  } catch (const platform::Errore& e) {
    // The table is made by the attendance windows: before the first of them opens there is none.
    if (e.numero() == platform::codici::ErroriNelComando) return righe;
    throw;
  }
  // Blanks inside the code go too, so "A 1" becomes "A1" and is filled to "A1 ". The fixed width
  // of three keeps the separators of all lines in one column.
  for (; !rs.eof(); rs.moveNext())
    righe << senzaSpazi(rs.text(QStringLiteral("fs_sedi_id"))).leftJustified(3, QLatin1Char(' '), true) +
                 QStringLiteral(" | ") + rs.text(QStringLiteral("fs_sedi_desc"));
  return righe;
}

void Registra_Liste_Presenze(platform::Ambiente& ambiente) {
  output::lista_record_tipi(ambiente).registra(
      11, {[](platform::Ambiente& a, const QString&) { return output::Lista_Record{Righe_Lista_Sedi(a), {}}; }});
}

Scuole_Istituto Leggi_Scuole_Istituto(platform::Ambiente& ambiente, const QString& codice) {
  Scuole_Istituto s;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_fis FROM "
                     "tb_usr_user ORDER BY fs_user_id"));
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("fs_user_id"));
    s.righe << id + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
                   rs.text(QStringLiteral("fs_user_nome")) + QStringLiteral(" - ") +
                   rs.text(QStringLiteral("fs_user_cod_mec"));
    // The line has just been added, so its index is the size less one: a match on the third row
    // gives 2. The first match wins, and the comparison is exact, without trimming.
    if (s.indice < 0 && id == codice) s.indice = static_cast<int>(s.righe.size()) - 1;
    // Each row adds one entry to all three lists, empty or not, so one index means the same school
    // in each of them.
    s.codici_fiscali << rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
    s.codici_meccanografici << rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") +
                                   rs.text(QStringLiteral("fs_user_tipo"));
  }
  return s;
}

void Imposta_Codici_Scuola(shell::Globali& globali, const Scuole_Istituto& scuole) {
  // The condition is tested again after each assignment, so an empty tax code lets the next school
  // overwrite both fields. With tax codes "", "X" and "Y" the loop stops after the second school.
  // When no school has one, the tax code stays empty and the other field holds the last school's
  // value.
  for (qsizetype i = 0; i < scuole.codici_fiscali.size() && globali.Cod_Fis_Scuola.isEmpty(); ++i) {
    globali.Cod_Fis_Scuola = scuole.codici_fiscali.at(i);
    globali.Cod_Mec_Scuola = scuole.codici_meccanografici.value(i);
  }
}

}  // namespace attendance
