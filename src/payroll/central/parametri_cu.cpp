/*
 * Moves the payroll parameters between their table record, the fields of a dialog and the working
 * values. The seventh value is a fixed-position string, and three functions share its layout:
 * Carica_Parametri_Stipendi and Campi_Da_Parametri take it apart, Componi_Parametri_Stipendi_CU
 * puts it together, so a change of position must be made in all three. A record is read before it
 * is written, because the writer must be told whether it already exists. The path functions turn a
 * stored folder into one on this machine and create its last level when that is missing.
 */
#include "payroll/central/parametri_cu.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>

namespace payroll::cedolino_unico {

namespace {

// The position of a column is its index in Parametri_CU: the reader stores column i in valori[i].
// The two statements of the writer list the columns in this same order, so reordering one means
// reordering all.
const char* const Colonne_Parametri[7] = {"fs_par_cod_ente",  "fs_par_cod_uff_resp",   "fs_par_cod_uff_serv",
                                          "fs_par_path_matr", "fs_par_nome_file_matr", "fs_par_path_dest",
                                          "fs_par_flg_vari"};

// The empty mask and the zero date both give an empty string. With `ancheVuota` blanks or a
// missing piece do too; without it they go on to RovesciaData like a real date.
QString dataParametro(const QString& dieci, bool ancheVuota) {
  if (dieci == Data_Vuota || dieci == QStringLiteral("00/00/0000")) return {};
  if (ancheVuota && dieci.trimmed().isEmpty()) return {};
  return shell::RovesciaData(dieci);
}

// The digit at `posizione` of the string; 0 for anything else or beyond its end.
int cifraParametro(const QString& stringa, qsizetype posizione) {
  if (posizione >= stringa.size()) return 0;
  const QChar c = stringa.at(posizione);
  return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.digitValue() : 0;
}

}  // namespace

void Leggi_Tb_sti_cu_par_brondal(platform::Ambiente& ambiente, short& non_trovato, int prg, Parametri_CU& valori) {
  non_trovato = 0;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_cu_par_brondal WHERE fi_par_prg = ?"), {prg});
    if (rs.eof()) {
      non_trovato = 1;
      return;
    }
    for (int i = 0; i < 7; ++i) {
      const QString colonna = QString::fromLatin1(Colonne_Parametri[i]);
      if (!rs.isNull(colonna)) valori[static_cast<size_t>(i)] = rs.text(colonna);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Tb_sti_cu_par_brondal"), e);
  }
}

void Scrive_su_tb_sti_cu_par_brondal(platform::Ambiente& ambiente, bool esistente, int prg,
                                     const Parametri_CU& valori) {
  // One list serves both statements: the seven values in index order, then the record number. That
  // is why fi_par_prg stands last in the INSERT as well as in the WHERE of the UPDATE.
  QVariantList parametri;
  for (const QString& v : valori) parametri << v;
  parametri << prg;
  platform::db::Connessione& db = ambiente.connessione();
  if (esistente) {
    const int toccate = db.execute(
        QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_cod_ente = ?, fs_par_cod_uff_resp = ?, "
                       "fs_par_cod_uff_serv = ?, fs_par_path_matr = ?, fs_par_nome_file_matr = ?, "
                       "fs_par_path_dest = ?, fs_par_flg_vari = ? WHERE fi_par_prg = ?"),
        parametri);
    if (toccate > 0) return;
    // Removed by another workstation meanwhile: what the person confirmed is stored all the same.
  }
  db.execute(QStringLiteral("INSERT INTO tb_sti_cu_par_brondal (fs_par_cod_ente, fs_par_cod_uff_resp, "
                            "fs_par_cod_uff_serv, fs_par_path_matr, fs_par_nome_file_matr, fs_par_path_dest, "
                            "fs_par_flg_vari, fi_par_prg) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             parametri);
}

// Positions from 0: 0-9 first date, 10-15 the six item digits, 16 the protocol digit, 30-39 second
// date, 40-69 three codes of ten characters. Positions 17-29 are not read here. A string that ends
// early gives 0 for the digits beyond its end and an empty second date.
void Carica_Parametri_Stipendi(const QString& stringa, Parametri_Stipendi& p) {
  if (stringa.isEmpty()) return;
  p.Data_Ultimo_Contratto = dataParametro(stringa.mid(0, 10), false);
  for (int i = 0; i < 6; ++i) p.Voci_Da_Calcolare[static_cast<size_t>(i)] = cifraParametro(stringa, 10 + i);
  p.Chiedi_Protocollo = cifraParametro(stringa, 16);
  p.Data_Ultima_IVC = dataParametro(stringa.mid(30, 10), true);
  const QString contatori = stringa.mid(40, 30);
  if (!contatori.trimmed().isEmpty()) {
    const QString pieni = contatori.leftJustified(30, QLatin1Char(' '));
    for (int i = 0; i < 3; ++i) p.Contatori_Ferie[static_cast<size_t>(i)] = pieni.mid(i * 10, 10).trimmed();
  }
}

Campi_Par_CU Campi_Da_Parametri(bool trovato, const Parametri_CU& valori) {
  Campi_Par_CU c;
  // Both dates start as the empty mask, so a new record or an empty parameter string shows blank
  // dates, not the fallback date used further down.
  c.date = {Data_Vuota, Data_Vuota};
  if (!trovato) {
    c.testi[Par_Cod_Ente] = Ente_Predefinito;
    c.testi[Par_Path_Matrice] = Cartella_Matrice_Predefinita;
    c.testi[Par_Nome_Matrice] = Nome_Matrice_Predefinito;
    c.testi[Par_Path_Destinazione] = Cartella_Destinazione_Predefinita;
    return c;
  }
  for (int i = 0; i < 6; ++i) c.testi[static_cast<size_t>(i)] = valori[static_cast<size_t>(i)];
  const QString& s = valori[Par_Stipendi];
  if (s.isEmpty()) return c;
  const QString data1 = s.mid(0, 10);
  // Filling up to twenty characters lets the loop below read positions 0 to 6 even when the stored
  // string is short. The other thirteen characters are kept only so that saving can write them
  // back.
  c.parte_voci = s.mid(10, 20).leftJustified(20, QLatin1Char('0'));
  const QString data2 = s.mid(30, 10);
  const QString contatori = s.mid(40, 30).leftJustified(30, QLatin1Char(' '));
  if (data1 != Data_Vuota && data1 != QStringLiteral("00/00/0000")) c.date[0] = data1;
  for (int i = 0; i < 7; ++i) c.voci[static_cast<size_t>(i)] = c.parte_voci.at(i) == QLatin1Char('1');
  // The second date falls back to 01/07/2010 when it is the mask, zeros or absent, whereas the
  // first one stays blank in the same cases.
  if (data2 != Data_Vuota && data2 != QStringLiteral("00/00/0000") && !data2.isEmpty())
    c.date[1] = data2;
  else
    c.date[1] = QStringLiteral("01/07/2010");
  for (int i = 0; i < 3; ++i) c.contatori[static_cast<size_t>(i)] = contatori.mid(i * 10, 10).trimmed();
  // Only when all three counters are blank are the first two given default codes; one filled
  // counter is enough to leave the others empty.
  if (contatori.trimmed().isEmpty()) {
    c.contatori[0] = QStringLiteral("CO");
    c.contatori[1] = QStringLiteral("COAP");
  }
  return c;
}

// Builds 10 + 20 + 10 + 30 = 70 characters: each piece is cut or padded to its exact width, since
// a single character more would shift everything after it.
QString Componi_Parametri_Stipendi_CU(const Campi_Par_CU& campi) {
  // The loaded characters are the base and the seven switches overwrite positions 0 to 6, so
  // positions 7 to 19 survive a load and a save. With nothing loaded the base is twenty zeros.
  QString voci = (campi.parte_voci.trimmed().left(20) + QString(20, QLatin1Char('0'))).left(20);
  for (int i = 0; i < 7; ++i) voci[i] = campi.voci[static_cast<size_t>(i)] ? QLatin1Char('1') : QLatin1Char('0');
  QString contatori(30, QLatin1Char(' '));
  for (int i = 0; i < 3; ++i) {
    const QString& codice = campi.contatori[static_cast<size_t>(i)];
    if (!codice.isEmpty()) contatori.replace(i * 10, 10, codice.left(10).leftJustified(10, QLatin1Char(' ')));
  }
  const auto data = [](const QString& d) { return d.left(10).leftJustified(10, QLatin1Char(' ')); };
  return data(campi.date[0]) + voci + data(campi.date[1]) + contatori;
}

QString Percorso_Locale(platform::Ambiente& ambiente, const QString& percorso) {
  return platform::paths::findCaseInsensitive(ambiente.percorsi().toNative(percorso));
}

short Verifica_Path(platform::Ambiente& ambiente, const QString& cartella) {
  QString locale = Percorso_Locale(ambiente, cartella);
  // With a trailing separator QFileInfo would give an empty file name, and mkdir would have
  // nothing to create. A path of one character is left alone, so the root stays the root.
  while (locale.size() > 1 && (locale.endsWith(QLatin1Char('/')) || locale.endsWith(QLatin1Char('\\'))))
    locale.chop(1);
  const QFileInfo info(locale);
  long errore = 0;
  if (info.isDir()) return 0;
  // Something that exists but is not a folder, such as a file of that name, is an access error; a
  // missing parent is reported as path not found, because mkdir creates a single level.
  if (info.exists()) {
    errore = platform::codici::ErroreAccessoPercorso;
  } else if (!QFileInfo(info.absolutePath()).isDir()) {
    errore = platform::codici::PercorsoNonTrovato;
  } else if (!QDir(info.absolutePath()).mkdir(info.fileName())) {
    errore = platform::codici::ErroreAccessoPercorso;
  }
  if (errore == 0) return 0;
  ambiente.host().beep();
  shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Verifica_Path"), platform::Errore(errore));
  return 1;
}

}  // namespace payroll::cedolino_unico
