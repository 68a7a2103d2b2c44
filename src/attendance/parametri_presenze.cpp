/*
 * Moves the attendance parameters between two database rows with the same key and the field texts
 * of a dialog. Reading loads both rows into maps keyed by lower-case column name, then copies
 * value by value, so a Null leaves the field's earlier content in place. Writing goes the other
 * way with one update per row inside a single transaction, after checking that both rows exist;
 * the updates never create a row, which is the job of the separate function that inserts defaults.
 * The last function is independent of the rows and reads one number from the shared settings.
 */
#include "attendance/parametri_presenze.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

namespace attendance {

namespace {

const QString Nome_Leggi = QStringLiteral("Leggi_Parametri_Orario");
const QString Nome_Scrivi = QStringLiteral("Scrivi_Parametri_Orario");

Riga_Memorizzata leggiRiga(platform::Ambiente& ambiente, const QString& tabella) {
  // A table name cannot be bound as a parameter, so it is joined into the statement; the callers
  // pass fixed names. The key is bound.
  return Leggi_Riga(ambiente, QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE fs_parm_id = ?"),
                    {Id_Parametri});
}

bool haValore(const QVariant& v) {
  return v.isValid() && !v.isNull();
}

// The value as text, numbers without decimals as digits.
QString testoParametro(const QVariant& v) {
  // Fixed notation without decimals: 360.0 gives "360", and a fraction would be rounded.
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 0);
  return v.toString();
}

// The numeric value of a text as the person typed it: the leading digits, 0 when none.
qlonglong valoreNumerico(const QString& testo) {
  // "360 min" gives 360. A minus sign is not a digit, so "-5" gives 0 and the result is never
  // negative; a number too large for qlonglong also gives 0.
  const QString t = testo.trimmed();
  int n = 0;
  while (n < t.size() && t.at(n).isDigit()) ++n;
  return t.left(n).toLongLong();
}

// An empty field is stored as empty text, never as Null.
QVariantList testiNonNull(QVariantList valori) {
  // A default-constructed QString is null and would be bound as Null, so it is swapped for an
  // empty one. Values of other types pass through untouched. The list is a copy, so the caller's
  // stays as it was.
  for (QVariant& v : valori)
    if (v.typeId() == QMetaType::QString && v.toString().isNull()) v = QStringLiteral("");
  return valori;
}

// The position is the code stored in fs_parm_tp_Ril, so reordering the names would change the
// meaning of stored rows. A new model goes at the end, together with a higher Numero_Rilevatori.
const char* const Voci_Rilevatori[Numero_Rilevatori] = {"SOMEtime", "COM-302 WINIT", "Zucchetti", "Gong Zucchetti",
                                                         "Solo Cardolite"};

}  // namespace

QVariant Riga_Memorizzata::valore(const QString& colonna) const {
  // Callers write names in mixed case, such as "fs_parm_Nota_1", while the keys are lower case. An
  // unknown column gives an invalid QVariant, which isNull reports as Null.
  return colonne.value(colonna.toLower());
}

bool Riga_Memorizzata::isNull(const QString& colonna) const {
  return !haValore(valore(colonna));
}

Record_Parametri Leggi_Record_Parametri(platform::Ambiente& ambiente) {
  Record_Parametri r;
  r.parm = leggiRiga(ambiente, QStringLiteral("tb_peo_parm"));
  r.brondal = leggiRiga(ambiente, QStringLiteral("tb_peo_parm_brondal"));
  return r;
}

QString Voce_Rilevatore(int codice) {
  if (codice < 0 || codice >= Numero_Rilevatori) return {};
  // The code is padded to two digits, so 3 starts the text with "03 - ".
  return QStringLiteral("%1 - %2").arg(codice, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(Voci_Rilevatori[codice]));
}

QString Nome_Rilevatore(int codice) {
  if (codice < 0 || codice >= Numero_Rilevatori) return {};
  return QString::fromLatin1(Voci_Rilevatori[codice]);
}

// Both rows are read before a field is touched, so a failed read leaves campi unchanged. That case
// returns 1, the same as a missing row; the message shown is what sets them apart.
short Leggi_Parametri_Orario(platform::Ambiente& ambiente, Campi_Parametri& campi) {
  Record_Parametri r;
  try {
    r = Leggi_Record_Parametri(ambiente);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, Nome_Leggi, e);
    return 1;
  }
  if (!r.parm.trovata) return 1;

  const Riga_Memorizzata& p = r.parm;
  // A stored 00:07 puts "07" in the field. Midnight yields no value, so a tolerance of zero leaves
  // the field as it was.
  if (const std::optional<int> minuti = Minuti_Della_Ora(p.valore(QStringLiteral("ft_parm_min_addp"))))
    campi.mm_Comporto = QStringLiteral("%1").arg(*minuti, 2, 10, QLatin1Char('0'));
  if (!p.isNull(QStringLiteral("fs_parm_cod_rcgg")))
    campi.Cod[3] = testoParametro(p.valore(QStringLiteral("fs_parm_cod_rcgg")));
  if (!p.isNull(QStringLiteral("fi_parm_h_rcgg")))
    campi.Ore_Rc = testoParametro(p.valore(QStringLiteral("fi_parm_h_rcgg")));
  if (!p.isNull(QStringLiteral("fd_parm_ini_per"))) campi.DT[0] = Testo_Data(p.valore(QStringLiteral("fd_parm_ini_per")));

  // The fields of the first row are already filled at this point and stay so, even though the
  // answer is 1.
  if (!r.brondal.trovata) return 1;
  const Riga_Memorizzata& b = r.brondal;
  // Copies one column of the second row into its field, or leaves the field alone on Null.
  auto copia = [&](const char* colonna, QString& campo) {
    const QString nome = QString::fromLatin1(colonna);
    if (!b.isNull(nome)) campo = testoParametro(b.valore(nome));
  };
  copia("fs_parm_cod_cre", campi.Cod[0]);
  copia("fs_parm_cod_deb", campi.Cod[1]);
  copia("fs_parm_cod_detr", campi.Cod[2]);
  copia("fs_parm_path_file", campi.Cod[4]);
  copia("fs_parm_est_file", campi.Cod[5]);
  // Must follow the copy above: an empty or Null pattern ends as "*.*", whatever the field held
  // before.
  if (testoParametro(b.valore(QStringLiteral("fs_parm_est_file"))).isEmpty())
    campi.Cod[5] = QStringLiteral("*.*");
  copia("fs_parm_ult_dip", campi.Cod[6]);
  copia("fs_parm_cod_sc", campi.Cod[7]);
  // Just the first four characters are taken, then trimmed.
  if (!b.isNull(QStringLiteral("fs_parm_lib_2")))
    campi.Cod[8] = testoParametro(b.valore(QStringLiteral("fs_parm_lib_2"))).left(4).trimmed();
  copia("fs_parm_Nota_1", campi.Note[0]);
  copia("fs_parm_Nota_2", campi.Note[1]);
  copia("fs_parm_Nota_3", campi.Note[2]);
  copia("fs_parm_Nota_4", campi.Note[3]);
  if (!b.isNull(QStringLiteral("fs_parm_ult_dt"))) campi.DT[1] = Testo_Data(b.valore(QStringLiteral("fs_parm_ult_dt")));
  // Null and a text without leading digits both count as model 0.
  const qlonglong modello = b.isNull(QStringLiteral("fs_parm_tp_Ril"))
                                ? 0
                                : valoreNumerico(testoParametro(b.valore(QStringLiteral("fs_parm_tp_Ril"))));
  // A code beyond the known models, such as 7, shows an error but does not stop the reading:
  // Tp_Ril keeps its value and the fields below are still filled.
  if (modello >= 0 && modello < Numero_Rilevatori)
    campi.Tp_Ril = static_cast<int>(modello);
  else
    shell::Mostra_Errore_Sub(ambiente, Nome_Leggi, platform::Errore(platform::codici::ValoreProprietaNonValido));
  const QString lettore = testoParametro(b.valore(QStringLiteral("fs_parm_att_lt")));
  // Two separate tests instead of one comparison, so that Null or another text leaves the flag as
  // the caller set it. The flag read from fs_parm_lib_1 works the same way.
  if (lettore == QStringLiteral("1")) campi.Att_Lettore = true;
  if (lettore == QStringLiteral("0")) campi.Att_Lettore = false;
  const QString flessibili = testoParametro(b.valore(QStringLiteral("fs_parm_lib_1")));
  if (flessibili == QStringLiteral("1")) campi.Attiva_Comp_su_Or_Fless = true;
  if (flessibili == QStringLiteral("0")) campi.Attiva_Comp_su_Or_Fless = false;
  return 0;
}

Esito_Scrittura Scrivi_Parametri_Orario(platform::Ambiente& ambiente, const Campi_Parametri& campi) {
  platform::db::Connessione& db = ambiente.connessione();
  try {
    platform::db::TransactionScope transazione(db);
    // Read inside the transaction, together with the updates that depend on it. Returning on a
    // missing row leaves the scope without a commit.
    const Record_Parametri r = Leggi_Record_Parametri(ambiente);
    if (!r.parm.trovata || !r.brondal.trovata) return Esito_Scrittura::Riga_Mancante;

    // The tolerance: "00:" and the last two digits of "00" followed by the minutes.
    const QString minuti = (QStringLiteral("00") + campi.mm_Comporto.trimmed()).right(2);
    QString sql = QStringLiteral("UPDATE tb_peo_parm SET ft_parm_min_addp = ?, fs_parm_cod_rcgg = ?, fi_parm_h_rcgg = ?");
    // The values follow the order of the placeholders. Minutes "5" become "00:05" and an empty
    // field "00:00", stored as midnight; "75" makes "00:75", which is not a time and throws to the
    // handler below.
    QVariantList valori{Valore_Ora_O_Mezzanotte(QStringLiteral("00:") + minuti), campi.Cod[3],
                        valoreNumerico(campi.Ore_Rc)};
    // The optional column extends the statement and the list in step. The key is appended after it
    // because its placeholder comes last.
    if (!Data_Vuota(campi.DT[0])) {
      sql += QStringLiteral(", fd_parm_ini_per = ?");
      valori << Valore_Data(campi.DT[0]);
    }
    sql += QStringLiteral(" WHERE fs_parm_id = ?");
    valori << Id_Parametri;
    db.execute(sql, testiNonNull(valori));

    sql = QStringLiteral(
        "UPDATE tb_peo_parm_brondal SET fs_parm_cod_cre = ?, fs_parm_cod_deb = ?, fs_parm_cod_detr = ?, "
        "fs_parm_path_file = ?, fs_parm_est_file = ?, fs_parm_ult_dip = ?, fs_parm_cod_sc = ?, fs_parm_lib_1 = ?, "
        "fs_parm_lib_2 = ?, fs_parm_Nota_1 = ?, fs_parm_Nota_2 = ?, fs_parm_Nota_3 = ?, fs_parm_Nota_4 = ?, "
        "fs_parm_tp_Ril = ?, fs_parm_att_lt = ?");
    // Same order as the SET list above. Cod[3] is absent because it belongs to the first row and
    // was written there.
    valori = QVariantList{campi.Cod[0],
                          campi.Cod[1],
                          campi.Cod[2],
                          campi.Cod[4],
                          campi.Cod[5],
                          campi.Cod[6],
                          campi.Cod[7],
                          campi.Attiva_Comp_su_Or_Fless ? QStringLiteral("1") : QStringLiteral("0"),
                          campi.Cod[8],
                          campi.Note[0],
                          campi.Note[1],
                          campi.Note[2],
                          campi.Note[3],
                          QString::number(campi.Tp_Ril),
                          campi.Att_Lettore ? QStringLiteral("1") : QStringLiteral("0")};
    if (!Data_Vuota(campi.DT[1])) {
      sql += QStringLiteral(", fs_parm_ult_dt = ?");
      valori << Valore_Data(campi.DT[1]);
    }
    sql += QStringLiteral(" WHERE fs_parm_id = ?");
    valori << Id_Parametri;
    db.execute(sql, testiNonNull(valori));
    // Reached once both updates have succeeded; an exception before it, such as an impossible
    // last-reading date, also undoes the update of the first row.
    transazione.commit();
    return Esito_Scrittura::Scritto;
  } catch (const std::exception& e) {
    // The transaction scope lives inside the try block, so it has already ended when the message
    // is shown.
    shell::Mostra_Errore_Sub(ambiente, Nome_Scrivi, e);
    return Esito_Scrittura::Errore;
  }
}

// Nothing is caught here, unlike in Scrivi_Parametri_Orario: the caller must handle the exception.
void Inserisci_Parametri_Presenze_Default(platform::Ambiente& ambiente) {
  platform::db::Connessione& db = ambiente.connessione();
  platform::db::TransactionScope transazione(db);
  const Record_Parametri r = Leggi_Record_Parametri(ambiente);
  const QString vuoto = QStringLiteral("");
  // The tolerance starts as midnight, which the reader takes as no value. Columns not named here
  // are left to the table's own defaults.
  if (!r.parm.trovata)
    db.execute(QStringLiteral("INSERT INTO tb_peo_parm (fs_parm_id, fi_parm_h_scgg, fs_parm_cod_scgg, fs_parm_cod_sost, "
                              "fs_parm_cod_addp, ft_parm_min_addp, fs_parm_doc_scsol, fs_parm_ata_scsol, "
                              "fs_parm_pro_mae, fs_parm_pro_mae2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {Id_Parametri, 0, vuoto, vuoto, vuoto, Valore_Mezzanotte(), vuoto, vuoto, vuoto, vuoto});
  // The stored "1" in fs_parm_att_lt turns Att_Lettore on at the next reading, although a new
  // Campi_Parametri starts with it off.
  if (!r.brondal.trovata)
    db.execute(QStringLiteral("INSERT INTO tb_peo_parm_brondal (fs_parm_id, fs_parm_cod_cre, fs_parm_cod_deb, "
                              "fs_parm_path_file, fs_parm_est_file, fs_parm_tp_Ril, fs_parm_cod_sc, fs_parm_att_lt) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {Id_Parametri, vuoto, vuoto, vuoto, vuoto, QStringLiteral("0"), QStringLiteral("0001"),
                QStringLiteral("1")});
  transazione.commit();
}

int Leggi_Proponi_Ata_Docenti(platform::Ambiente& ambiente) {
  const QString valore = shell::Leggi_Ini(QStringLiteral("Proponi_Ata_Docenti"), QStringLiteral("0"),
                                          QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA"),
                                          shell::File_Ini_Condiviso(ambiente));
  bool ok = false;
  const int n = valore.trimmed().toInt(&ok);
  // A text that is not a number leaves ok false and gives 0, as does a number out of range: "abc"
  // and "3" both give 0, while " 2 " gives 2.
  return ok && n >= 0 && n <= 2 ? n : 0;
}

}  // namespace attendance
