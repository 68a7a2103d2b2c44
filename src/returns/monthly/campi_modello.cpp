/*
 * Reads and writes single fields of the two model tables, where a row is one value under a
 * composite key. The older Agg_ functions look the row up, then update or insert it, and show
 * lookup and update faults to the person; the Leggi_, Scrivi_ and Inserisci_ functions let faults
 * reach the caller. For many fields at once, Campi_UniEmens_Presenti_Mese gives the set of those
 * already stored, which can decide between update and bulk insert. The UniEmens lookups leave
 * fs_stm_anno out of the key, although inserts still write it.
 */
#include "returns/monthly/campi_modello.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/insert_rows.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "shell/messaggi.h"

#include <QStringList>
#include <QVariant>

namespace returns::monthly {

namespace {

// The placeholders stand in the order in which undici() lists its values; a column moved here must
// move there too, or values are compared with the wrong columns.
const QString kUndici = QStringLiteral(
    "fs_stm_dip_id = ? AND fs_stm_key = ? AND fs_stm_anno = ? AND fs_stm_anno_sel = ? AND fs_stm_mese = ? "
    "AND "
    "fs_stm_key1 = ? AND fs_stm_key2 = ? AND fs_stm_stbst_id = ? AND fs_stm_gru = ? AND fs_stm_stbcam_id = ? "
    "AND "
    "fs_stm_scam = ?");
// The same key without fs_stm_anno, paired with dieci(): a row is found whatever year that column
// holds.
const QString kDieci = QStringLiteral(
    "fs_stm_dip_id = ? AND fs_stm_key = ? AND fs_stm_anno_sel = ? AND fs_stm_mese = ? AND "
    "fs_stm_key1 = ? AND fs_stm_key2 = ? AND fs_stm_stbst_id = ? AND fs_stm_gru = ? AND fs_stm_stbcam_id = ? "
    "AND "
    "fs_stm_scam = ?");

QVariantList undici(const Chiave_Modello& k) {
  return {k.Dipendente, k.Key, k.Anno, k.Anno_Sel, k.Mese, k.Key1, k.Key2, k.Stbst, k.Gru, k.Stbcam, k.Scam};
}

QVariantList dieci(const Chiave_Modello& k) {
  return {k.Dipendente, k.Key, k.Anno_Sel, k.Mese, k.Key1, k.Key2, k.Stbst, k.Gru, k.Stbcam, k.Scam};
}

// Binds the eleven key values and then the field's value as the twelfth, in the order of the
// column list. It does not look for an existing row, and a fault reaches the caller.
void inserisci(platform::Ambiente& ambiente, const QString& tabella, const Chiave_Modello& k,
               const QString& valore) {
  QVariantList v = undici(k);
  v << valore;
  const auto testo = [](const char* nome) {
    return QStringLiteral("INSERT INTO ") + QLatin1String(nome) +
           QStringLiteral(
               " (fs_stm_dip_id, fs_stm_key, fs_stm_anno, fs_stm_anno_sel, "
               "fs_stm_mese, fs_stm_key1, fs_stm_key2, fs_stm_stbst_id, "
               "fs_stm_gru, fs_stm_stbcam_id, fs_stm_scam, fs_stm_cam_s) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  };
  // The statement of each table is built once: the day fields run it thousands of times.
  static const QString modello = testo("tb_sti_st_mod");
  static const QString uniEmens = testo("tb_sti_st_mod_eme");
  // The table name becomes part of the statement's text and is not a bound value; the calls in
  // this code pass one of the two names that have a ready statement.
  ambiente.connessione().execute(tabella == QLatin1String("tb_sti_st_mod_eme") ? uniEmens
                                 : tabella == QLatin1String("tb_sti_st_mod")   ? modello
                                                                               : testo(qPrintable(tabella)),
                                 v);
}

}  // namespace

void Agg_Campo_Cud_Dipendente(platform::Ambiente& ambiente, const QString& Anno, const QString& Titolo,
                              int& Salta, const QString& Id_Campo, const Chiave_Modello& chiave,
                              QString& campo) {
  const QString nome = QStringLiteral("Agg_Campo_Cud_Dipendente");
  Salta = 0;
  bool trovata = false;
  try {
    const platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_stm_cam_s FROM tb_sti_st_mod WHERE ") + kUndici, undici(chiave));
    // If the query throws, this stays false and the call goes on as it does for a missing row.
    trovata = !rs.eof();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
  }
  if (trovata) {
    if (campo.isEmpty()) return;  // an empty value never replaces a stored one
    try {
      QVariantList v{campo};
      v << undici(chiave);
      ambiente.connessione().execute(
          QStringLiteral("UPDATE tb_sti_st_mod SET fs_stm_cam_s = ? WHERE ") + kUndici, v);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
    return;
  }
  if (Id_Campo.left(4) == QLatin1String("DATI")) {
    QString id = chiave.Dipendente;
    // The lookup works on a copy of the id because the key is const. It writes the name into
    // `campo`, so the value the caller passed is gone afterwards.
    Leggi_Id_Dipendente(ambiente, id, campo, 0);
    ambiente.host().messageBox(
        QStringLiteral("Non esiste il Cud ") + Anno + QStringLiteral(" per il dipendente ") + campo +
            QStringLiteral(". Impossibile aggiornare il quadro <") + Id_Campo + QLatin1Char('>'),
        platform::mb::Information, Titolo);
  } else {
    inserisci(ambiente, QStringLiteral("tb_sti_st_mod"), chiave, campo);
  }
  // Reached after the message as well as after an insert, so 1 means that no stored row was found,
  // not that nothing was written.
  Salta = 1;
}

void Agg_Campo_UniEmens_Dipendente(platform::Ambiente& ambiente, int Modo, const Chiave_Modello& chiave,
                                   QString& valore) {
  const QString nome = QStringLiteral("Agg_Campo_UniEmens_Dipendente");
  bool trovata = false;
  try {
    const platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_stm_cam_s FROM tb_sti_st_mod_eme WHERE ") + kDieci, dieci(chiave));
    trovata = !rs.eof();
    // A read needs a non-empty `valore` on entry: an empty one comes back empty even when the row
    // holds a value. A stored null throws, is told below, and leaves `valore` as it was.
    if (trovata && !valore.isEmpty() && Modo != 0) {
      if (rs.value(QStringLiteral("fs_stm_cam_s")).isNull())
        throw platform::Errore(platform::codici::UsoNonValidoNull);
      valore = rs.text(QStringLiteral("fs_stm_cam_s"));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
  }
  if (trovata) {
    // The row exists, so a read is already done and an empty value must not overwrite it; what
    // remains is mode 0 with a value to store.
    if (valore.isEmpty() || Modo != 0) return;
    try {
      QVariantList v{valore};
      v << dieci(chiave);
      ambiente.connessione().execute(
          QStringLiteral("UPDATE tb_sti_st_mod_eme SET fs_stm_cam_s = ? WHERE ") + kDieci, v);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
    return;
  }
  // Runs in either mode, so a read of a field that is not stored creates it with the value passed.
  // It stands outside the try blocks: a failed insert goes to the caller.
  inserisci(ambiente, QStringLiteral("tb_sti_st_mod_eme"), chiave, valore);
}

// `Progr` is handed on as the mode: 0 stores `Val_Campo`, any other number reads the stored value
// into it. The insert's fault, which the inner call lets through, is caught here and announced
// with a beep.
void Aggiorna_Giorni_su_Uniemens(platform::Ambiente& ambiente, int Progr, const QString& Anno_Sel,
                                 const QString& Istituto, const QString& Dip_id, const QString& M_Eme,
                                 const QString& G_Eme, const QString& C_Eme, QString& Val_Campo) {
  try {
    Chiave_Modello k;
    k.Dipendente = Dip_id;
    k.Key = Istituto.left(4);
    k.Anno = Anno_Sel;
    k.Anno_Sel = Anno_Sel;
    // Zeros are put in front and the last characters kept: month "3" gives "03" and "12" gives
    // "012", then "12". Day "15" becomes "0015" in the same way, and a text that is too long loses
    // its first characters.
    k.Mese = (QStringLiteral("0") + M_Eme).right(2);
    k.Key1 = QStringLiteral("9999");
    k.Key2 = (QStringLiteral("0000") + G_Eme).right(4);
    k.Stbst = QStringLiteral("0011");
    k.Gru = QStringLiteral("0015");
    k.Stbcam = QStringLiteral("0000");
    k.Scam = (QStringLiteral("0000") + C_Eme).right(4);
    Agg_Campo_UniEmens_Dipendente(ambiente, Progr, k, Val_Campo);
  } catch (const std::exception& e) {
    ambiente.host().beep();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Aggiorna_Giorni_su_Uniemens"), e);
  }
}

// Must stay equal, column by column, to the key built in Aggiorna_Giorni_su_Uniemens; if one
// changed alone, fields stored through one path would not be found through the other.
Chiave_Modello Chiave_Giorni_Uniemens(const QString& Anno_Sel, const QString& Istituto, const QString& Dip_id,
                                      const QString& M_Eme, const QString& G_Eme, const QString& C_Eme) {
  Chiave_Modello k;
  k.Dipendente = Dip_id;
  k.Key = Istituto.left(4);
  k.Anno = Anno_Sel;
  k.Anno_Sel = Anno_Sel;
  k.Mese = (QStringLiteral("0") + M_Eme).right(2);
  k.Key1 = QStringLiteral("9999");
  k.Key2 = (QStringLiteral("0000") + G_Eme).right(4);
  k.Stbst = QStringLiteral("0011");
  k.Gru = QStringLiteral("0015");
  k.Stbcam = QStringLiteral("0000");
  k.Scam = (QStringLiteral("0000") + C_Eme).right(4);
  return k;
}

bool Leggi_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave, QString& valore) {
  const platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_stm_cam_s FROM tb_sti_st_mod_eme WHERE ") + kDieci, dieci(chiave));
  // `valore` is left untouched when there is no row, so a caller can set a default beforehand.
  if (rs.eof()) return false;
  valore = rs.text(QStringLiteral("fs_stm_cam_s"));
  return true;
}

namespace {

// Updates a stored UniEmens field; false, with nothing written, when it is not stored. Throws
// platform::Errore when the write fails.
bool Aggiorna_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave,
                             const QString& valore) {
  QVariantList v{valore};
  v << dieci(chiave);
  static const QString aggiorna =
      QStringLiteral("UPDATE tb_sti_st_mod_eme SET fs_stm_cam_s = ? WHERE ") + kDieci;
  // The count returned by the UPDATE doubles as the existence test: 0 means that no row matched
  // the key.
  return ambiente.connessione().execute(aggiorna, v) != 0;
}

}  // namespace

// Tries the update first, so a stored field costs one statement and a new one costs two. Unlike
// Agg_Campo_UniEmens_Dipendente, it lets an empty value replace a stored one.
void Scrivi_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave,
                           const QString& valore) {
  if (!Aggiorna_Campo_UniEmens(ambiente, chiave, valore))
    inserisci(ambiente, QStringLiteral("tb_sti_st_mod_eme"), chiave, valore);
}

// `presente` must match the table at the moment of the call: if it is true for a field that is not
// stored, the update matches nothing, its result is dropped and the value is not written.
void Scrivi_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave, const QString& valore,
                           bool presente) {
  if (presente)
    Aggiorna_Campo_UniEmens(ambiente, chiave, valore);
  else
    inserisci(ambiente, QStringLiteral("tb_sti_st_mod_eme"), chiave, valore);
}

// Key2 and Scam of `mese` are ignored, since they come with each field in `campi`.
void Inserisci_Campi_Mese_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& mese,
                                   const QVariantList& campi) {
  // The key columns the fields of one employee's month share, bound once for each statement; the
  // day, the field number and the value for each row.
  static const QStringList comuni{
      QStringLiteral("fs_stm_dip_id"),   QStringLiteral("fs_stm_key"),  QStringLiteral("fs_stm_anno"),
      QStringLiteral("fs_stm_anno_sel"), QStringLiteral("fs_stm_mese"), QStringLiteral("fs_stm_key1"),
      QStringLiteral("fs_stm_stbst_id"), QStringLiteral("fs_stm_gru"),  QStringLiteral("fs_stm_stbcam_id")};
  // `campi` must follow this order, day, field number, value, and so hold three entries for each
  // field: two fields make six entries.
  static const QStringList proprie{QStringLiteral("fs_stm_key2"), QStringLiteral("fs_stm_scam"),
                                   QStringLiteral("fs_stm_cam_s")};
  platform::db::insertRowsOneAfterAnother(ambiente.connessione(), QStringLiteral("tb_sti_st_mod_eme"), comuni,
                                          {mese.Dipendente, mese.Key, mese.Anno, mese.Anno_Sel, mese.Mese,
                                           mese.Key1, mese.Stbst, mese.Gru, mese.Stbcam},
                                          proprie, campi);
}

// Splits the list into runs of neighbouring fields with the same shared key and inserts each run
// in one call. Only neighbours are joined: keys in the order A, A, B, A make three runs, so a list
// sorted by employee and month needs fewer calls.
void Inserisci_Campi_UniEmens(platform::Ambiente& ambiente,
                              const QList<std::pair<Chiave_Modello, QString>>& campi) {
  // Compares the nine columns that are bound once per run; Key2 and Scam are left out because they
  // vary from row to row. A column added to the shared ones must be added here, or rows would be
  // stored under the first field's value.
  const auto stessoGruppo = [](const Chiave_Modello& a, const Chiave_Modello& b) {
    return a.Dipendente == b.Dipendente && a.Key == b.Key && a.Anno == b.Anno && a.Anno_Sel == b.Anno_Sel &&
           a.Mese == b.Mese && a.Key1 == b.Key1 && a.Stbst == b.Stbst && a.Gru == b.Gru &&
           a.Stbcam == b.Stbcam;
  };
  QVariantList righe;
  for (qsizetype da = 0; da < campi.size();) {
    const Chiave_Modello& k = campi[da].first;
    qsizetype a = da + 1;
    while (a < campi.size() && stessoGruppo(campi[a].first, k)) ++a;
    righe.clear();
    righe.reserve((a - da) * 3);
    for (qsizetype i = da; i < a; ++i) righe << campi[i].first.Key2 << campi[i].first.Scam << campi[i].second;
    Inserisci_Campi_Mese_UniEmens(ambiente, k, righe);
    // The next run starts where this one stopped; `a` is at least `da` + 1, so the loop moves on
    // even when a run has a single field.
    da = a;
  }
}

// The bar closes the employee's part, so "1" with day "2" cannot be mistaken for "12". Lower case
// makes the comparison of keys blind to letter case.
QString Prefisso_Campo_Presente(const QString& Dipendente) {
  return (Dipendente + QLatin1Char('|')).toLower();
}

QString Chiave_Campo_Presente_Prefisso(const QString& prefisso, const QString& Key2, const QString& Scam) {
  // Each character is folded on its own: the parts folded apart give the whole folded.
  QString chiave;
  // The extra character is the bar between day and field number; the prefix already carries its
  // own.
  chiave.reserve(prefisso.size() + Key2.size() + Scam.size() + 1);
  chiave += prefisso;
  chiave += Key2.toLower();
  chiave += QLatin1Char('|');
  chiave += Scam.toLower();
  return chiave;
}

// Employee "AB12", day "0007" and field "0001" give "ab12|0007|0001".
QString Chiave_Campo_Presente(const QString& Dipendente, const QString& Key2, const QString& Scam) {
  return Chiave_Campo_Presente_Prefisso(Prefisso_Campo_Presente(Dipendente), Key2, Scam);
}

// A snapshot: fields inserted after the call are not in the set, so it must be read again or
// extended before it is used for the same month. Of `mese`, the employee, the day, the field
// number and Anno are not used.
QSet<QString> Campi_UniEmens_Presenti_Mese(platform::Ambiente& ambiente, const Chiave_Modello& mese) {
  QSet<QString> presenti;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral(
          "SELECT fs_stm_dip_id, fs_stm_key2, fs_stm_scam FROM tb_sti_st_mod_eme WHERE fs_stm_key = ? "
          "AND fs_stm_anno_sel = ? AND fs_stm_mese = ? AND fs_stm_key1 = ? AND fs_stm_stbst_id = ? AND "
          "fs_stm_gru = ? AND fs_stm_stbcam_id = ?"),
      {mese.Key, mese.Anno_Sel, mese.Mese, mese.Key1, mese.Stbst, mese.Gru, mese.Stbcam});
  for (; !rs.eof(); rs.moveNext())
    presenti.insert(Chiave_Campo_Presente(rs.text(QStringLiteral("fs_stm_dip_id")),
                                          rs.text(QStringLiteral("fs_stm_key2")),
                                          rs.text(QStringLiteral("fs_stm_scam"))));
  return presenti;
}

}  // namespace returns::monthly
