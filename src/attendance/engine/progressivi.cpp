/*
 * Keeps an employee's monthly row of fifteen counters and numbers and inserts the employee's
 * entries in tb_peo_assbdip. The counters travel through Progressivi_Mese in the state: they are
 * loaded from the month before the selected one and saved under the selected month. Entry numbers
 * are worked out from the rows already stored, so a number must be obtained before its entry is
 * written. Most failures are shown here and turned into a flag or false, but the plain row writer
 * and the search for the highest number let exceptions through.
 */
#include "attendance/engine/progressivi.h"

#include "attendance/ora_del_giorno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace attendance::engine {

namespace {

QString colonnaProgressivo(int i) {
  return QStringLiteral("fi_pro%1").arg(i);
}

// Throws when the text is not a time. In Scrive_su_tb_peo_assbdip this happens while the values
// are being built, before the INSERT is executed.
QVariant ora(const QString& testo) {
  const auto t = Leggi_Testo_Ora(testo);
  if (!t) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return Valore_Ora(*t);
}

// The largest number that fits the six digits to which entry numbers are padded.
inline constexpr long Massimo_Numero = 999999;

}  // namespace

// Index 1 to 15 of the array matches the column number, and index 0 has no column. Without a row
// `non_trovato` is 1 and the array keeps its previous content.
void Leggi_su_tb_peo_pro_dip_brondal(platform::Ambiente& ambiente, int& non_trovato, QString& dipendente,
                                     const QString& mese, const QString& anno,
                                     std::array<int, 16>& progressivi) {
  non_trovato = 0;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_peo_pro_dip_brondal WHERE fs_pro_cod_dip = ? AND fs_pro_mese = ? AND "
            "fs_pro_anno = ?"),
        {dipendente, mese, anno});
    if (rs.eof()) {
      non_trovato = 1;
      return;
    }
    // Replaces the caller's text with the code as stored in the row.
    dipendente = rs.text(QStringLiteral("fs_pro_cod_dip"));
    progressivi.fill(0);
    for (int i = 1; i <= 15; ++i) {
      bool ok = false;
      // The whole text must be an integer: "12a" leaves that counter at 0, sets `non_trovato` and
      // is reported, while the other columns are still read.
      const int valore = rs.text(colonnaProgressivo(i)).trimmed().toInt(&ok);
      if (ok) {
        progressivi[i] = valore;
        continue;
      }
      non_trovato = 1;
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_su_tb_peo_pro_dip_brondal"),
                               platform::Errore(platform::codici::TipoNonCorrispondente));
    }
  } catch (const std::exception& e) {
    non_trovato = 1;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_su_tb_peo_pro_dip_brondal"), e);
  }
}

// Has no catch of its own, so a failed insert reaches Salva_Progressivi_Mese before its commit.
void Scrive_su_tb_peo_pro_dip_brondal(platform::Ambiente& ambiente, const QString& dipendente,
                                      const QString& mese, const QString& anno,
                                      const std::array<int, 16>& progressivi) {
  QStringList colonne{QStringLiteral("fs_pro_cod_dip"), QStringLiteral("fs_pro_mese"),
                      QStringLiteral("fs_pro_anno")};
  QVariantList valori{dipendente, mese, anno};
  // Names and values grow in step, and the placeholders are counted from the names: 3 keys and 15
  // counters make 18.
  for (int i = 1; i <= 15; ++i) {
    colonne << colonnaProgressivo(i);
    valori << QString::number(progressivi[i]);
  }
  ambiente.connessione().execute(
      QStringLiteral("INSERT INTO tb_peo_pro_dip_brondal (") + colonne.join(QStringLiteral(", ")) +
          QStringLiteral(") VALUES (") +
          QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'),
      valori);
}

void Leggi_Progressivi_Mese_Precedente(platform::Ambiente& ambiente, Stato_QVORSTFP& s,
                                       const QString& dipendente) {
  // Mese_Sel counts from 0. With 0 and year "2024" the row wanted is month "12" of "2023"; with 4
  // it is "04" of the same year.
  const int m = s.Mese_Sel + 1;
  QString mese, anno;
  if (m == 1) {
    mese = QStringLiteral("12");
    anno = QString::number(s.Anno_Sel.trimmed().toInt() - 1);
  } else {
    mese = QStringLiteral("%1").arg(m - 1, 2, 10, QLatin1Char('0'));
    anno = s.Anno_Sel;
  }
  int nonTrovato = 0;
  // A copy, because the reader writes the stored code back into its argument.
  QString codice = dipendente;
  Leggi_su_tb_peo_pro_dip_brondal(ambiente, nonTrovato, codice, mese, anno, s.Progressivi_Mese);
}

bool Salva_Progressivi_Mese(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& dipendente) {
  const QString mese = QStringLiteral("%1").arg(s.Mese_Sel + 1, 2, 10, QLatin1Char('0'));
  // Names the step under way, so that the error message tells a failed delete from a failed
  // insert.
  QString passo = QStringLiteral("Salva_Progressivi_Mese");
  try {
    // The delete makes room for the new row, and saving a month again replaces it. Both share one
    // transaction, committed after the insert, so the deletion is not committed alone.
    platform::db::TransactionScope transazione(ambiente.connessione());
    ambiente.connessione().execute(
        QStringLiteral("DELETE FROM tb_peo_pro_dip_brondal WHERE fs_pro_cod_dip = ? AND "
                       "fs_pro_mese = ? AND fs_pro_anno = ?"),
        {dipendente, mese, s.Anno_Sel});
    passo = QStringLiteral("Scrive_su_tb_peo_pro_dip_brondal");
    Scrive_su_tb_peo_pro_dip_brondal(ambiente, dipendente, mese, s.Anno_Sel, s.Progressivi_Mese);
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, passo, e);
    return false;
  }
}

// Looks for the highest number among the stored texts, skipping those that are empty or contain
// anything but digits: "000041", "A7" and "" give "000041". The maximum is taken over numeric
// values because text order would put "9" after "10".
QString Leggi_Ultimo_su_tb_peo_assbdip(platform::Ambiente& ambiente, const QString& dipendente) {
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral(
          "SELECT fs_assbdip_id FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? ORDER BY fs_assbdip_id"),
      {dipendente});
  if (rs.eof()) return QStringLiteral("0");
  long long massimo = 0;
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("fs_assbdip_id")).trimmed();
    bool ok = !id.isEmpty();
    for (const QChar c : id) ok = ok && c.isDigit();
    if (!ok) continue;
    massimo = std::max(massimo, id.toLongLong());
  }
  return QStringLiteral("%1").arg(massimo, 6, 10, QLatin1Char('0'));
}

QString Testo_Numeri_Esauriti(const QString& dipendente) {
  return QStringLiteral("Il dipendente <") + dipendente +
         QStringLiteral(
             "> ha raggiunto il numero massimo di scritture (999999). Impossibile registrarne altre.");
}

// Adds one to the highest number: "000041" gives "000042", and an employee without entries gets
// "000001". After 999999 the message is shown and `numero` stays unchanged. The number is not
// reserved, so a second call before the insert returns the same one.
bool Prossimo_Numero_Scrittura(platform::Ambiente& ambiente, const QString& dipendente, QString& numero) {
  const long long prossimo = Leggi_Ultimo_su_tb_peo_assbdip(ambiente, dipendente).toLongLong() + 1;
  if (prossimo > Massimo_Numero) {
    ambiente.host().messageBox(Testo_Numeri_Esauriti(dipendente), platform::mb::Information,
                               Titolo_Stampa_Fogli_Presenza);
    return false;
  }
  numero = QStringLiteral("%1").arg(prossimo, 6, 10, QLatin1Char('0'));
  return true;
}

// Takes `numero` as given, without checking it against the stored rows. A failure is shown and
// returned as false, so the caller must test the result to know whether the entry exists.
bool Scrive_su_tb_peo_assbdip(platform::Ambiente& ambiente, const QString& dipendente, const QString& data,
                              const QString& ora_inizio, const QString& durata, const QString& codice,
                              const QString& tipo, const QString& descrizione, const QString& numero) {
  try {
    platform::db::TransactionScope transazione(ambiente.connessione());
    ambiente.connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id, fd_assbdip_data, "
            "ft_assbdip_h_ini, "
            "ft_assbdip_durata, fs_assbdip_codass, fs_assbdip_desc, fs_assbdip_tp) VALUES (?, ?, ?, ?, ?, ?, "
            "?, ?)"),
        {dipendente, numero, Valore_Data(data), ora(ora_inizio), ora(durata), codice, descrizione, tipo});
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_su_tb_peo_assbdip"), e);
    return false;
  }
}

}  // namespace attendance::engine
