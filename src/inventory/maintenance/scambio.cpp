#include "inventory/maintenance/scambio.h"

#include "exchange/importazione.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace inventory::manutenzione {

namespace {

QString testoScambio(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString();
}

QString interoScambio(const QVariant& v) {
  if (v.isNull()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (ok && d == double(qint64(d))) return QString::number(qint64(d));
  return v.toString();
}

// The fields the export reads of each row, in the query's names.
namespace colonna {
enum Colonna {
  fn_inv_num,
  fs_inv_quale,
  fs_inv_desc,
  fs_inv_cond,
  fn_inv_qua,
  fn_inv_imp,
  fs_inv_nprec,
  fi_inv_rep_id,
  fd_inv_data,
  fn_inv_art_id,
  fs_inv_annota,
  art_id,
  art_um,
  art_cat,
  art_cod,
  art_desc,
  fi_inv_tbriv_id,
  fn_inv_numa,
  fn_inv_iva,
  fn_inv_valatt,
  fs_inv_car_anno,
  rep_id,
  rep_desc,
  Numero
};
const char* const nomi[Numero] = {
    "fn_inv_num",   "fs_inv_quale",  "fs_inv_desc",     "fs_inv_cond",   "fn_inv_qua",      "fn_inv_imp",
    "fs_inv_nprec", "fi_inv_rep_id", "fd_inv_data",     "fn_inv_art_id", "fs_inv_annota",   "art_id",
    "art_um",       "art_cat",       "art_cod",         "art_desc",      "fi_inv_tbriv_id", "fn_inv_numa",
    "fn_inv_iva",   "fn_inv_valatt", "fs_inv_car_anno", "rep_id",        "rep_desc"};
}  // namespace colonna

}  // namespace

QString Riga_Scambio(const std::array<QString, Campi_Scambio>& valori, int& sostituiti, int& troncati) {
  std::array<QString, Campi_Scambio> puliti;
  bool coppie = false;
  for (int i = 0; i < Campi_Scambio; ++i) {
    puliti[std::size_t(i)] = exchange::Pulisci_Valore(valori[std::size_t(i)], QLatin1Char('|'), sostituiti);
    for (const QChar c : puliti[std::size_t(i)]) coppie = coppie || c.isSurrogate();
  }
  if (coppie) {
    // A character beyond the first plane takes two places of the text and counts as one.
    QString riga;
    riga.reserve(Lunghezza_Riga_Scambio);
    for (int i = 0; i < Campi_Scambio; ++i) {
      if (platform::text::appendToWidth(riga, puliti[std::size_t(i)], Larghezze_Scambio[std::size_t(i)]))
        ++troncati;
      riga += QLatin1Char('|');
    }
    return riga;
  }
  // One place a character: the line of blanks is made once and each value copied into its field.
  QString riga(Lunghezza_Riga_Scambio, QLatin1Char(' '));
  QChar* const fuori = riga.data();
  qsizetype posizione = 0;
  for (int i = 0; i < Campi_Scambio; ++i) {
    const QString& pulito = puliti[std::size_t(i)];
    const qsizetype larghezza = Larghezze_Scambio[std::size_t(i)];
    const qsizetype quanti = std::min(pulito.size(), larghezza);
    std::copy_n(pulito.constData(), quanti, fuori + posizione);
    if (pulito.size() > larghezza) ++troncati;
    posizione += larghezza;
    fuori[posizione++] = QLatin1Char('|');
  }
  return riga;
}

QString Importo_Scambio(const QVariant& valore) {
  if (valore.isNull()) return {};
  const double importo = valore.toDouble();
  // While the cents are exact in a double the text is the rounded digits themselves: an amount is
  // written for every item.
  if (std::isfinite(importo) && std::abs(importo) < 1e11)
    return platform::text::roundedNumberText(importo, 2, QLatin1Char('.'));
  const double arrotondato = shell::Arrotonda_Due_Decimali(importo);
  QString testo = QString::number(arrotondato, 'f', 2);
  while (testo.endsWith(QLatin1Char('0'))) testo.chop(1);
  if (testo.endsWith(QLatin1Char('.'))) testo.chop(1);
  if (testo == QLatin1String("-0")) testo = QStringLiteral("0");
  return testo;
}

int Chiede_Conferma_Bene(platform::Host& host, bool esporta, const QString& testo) {
  const QString prompt = (esporta ? QStringLiteral("Esporti") : QStringLiteral("Importi")) +
                         QStringLiteral(" il bene seguente:") + testo + QStringLiteral(" ?:") + shell::ACapo;
  const int r = host.messageBox(prompt, platform::mb::YesNoCancel, QStringLiteral("Generazione Pilotata"));
  if (r == platform::mb::Yes) return 0;
  if (r == platform::mb::No) return 1;
  return 2;
}

QString Testo_Valori_Troncati(int beni, long primo) {
  return QStringLiteral("Attenzione: in") + shell::Str(beni) +
         QStringLiteral(" beni alcuni valori sono stati troncati alla larghezza del tracciato (primo bene n.") +
         shell::Str(primo) + QStringLiteral(").");
}

QString File_Nativo(platform::Ambiente& ambiente, const QString& file) {
  return platform::paths::findCaseInsensitive(ambiente.percorsi().toNative(file.trimmed()));
}

void Esporta_Inventario(platform::Ambiente& ambiente, const Selezioni_Esporta& s, const QString& file, int& PrRiga,
                        QString& avviso) {
  PrRiga = 0;
  avviso.clear();
  platform::db::Connessione& c = ambiente.connessione();
  const QString nomeSub = QStringLiteral("Esporta_Inventario");
  QStringList righe;
  int beniTroncati = 0;
  long primoTroncato = 0;
  try {
    // Each item with its article and its location of the same school, read in the one query: only
    // the fields the file takes.
    platform::db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT i.fn_inv_num, i.fs_inv_quale, i.fs_inv_desc, i.fs_inv_cond, i.fn_inv_qua, "
            "i.fn_inv_imp, i.fs_inv_nprec, i.fi_inv_rep_id, i.fd_inv_data, i.fn_inv_art_id, "
            "i.fs_inv_annota, i.fi_inv_tbriv_id, i.fn_inv_numa, i.fn_inv_iva, i.fn_inv_valatt, "
            "i.fs_inv_car_anno, a.fn_art_id AS art_id, a.fs_art_um AS art_um, a.fs_art_cat_id AS art_cat, "
            "a.fs_art_cod AS art_cod, a.fs_art_desc AS art_desc, r.fi_rep_id AS rep_id, r.fs_rep_desc AS "
            "rep_desc FROM tb_mag_inv i LEFT JOIN tb_mag_art a ON a.fs_art_sc = i.fs_inv_sc AND a.fn_art_id "
            "= i.fn_inv_art_id LEFT JOIN tb_mag_rep r ON r.fs_rep_sc = i.fs_inv_sc AND r.fi_rep_id = "
            "i.fi_inv_rep_id AND i.fi_inv_rep_id > 0 WHERE i.fs_inv_sc = ? AND i.fs_inv_quale = ? AND "
            "i.fs_inv_carscar = 'E' AND i.fs_inv_sc_sn = 'N' ORDER BY i.fn_inv_num"),
        {s.scuola, s.inventario});
    // Each field found by name once, for every row.
    int indice[colonna::Numero];
    for (int k = 0; k < colonna::Numero; ++k) {
      indice[k] = -1;
      for (int i = 0; i < rs.fieldCount() && indice[k] < 0; ++i)
        if (rs.fieldName(i).compare(QLatin1String(colonna::nomi[k]), Qt::CaseInsensitive) == 0) indice[k] = i;
      if (indice[k] < 0)
        throw platform::Errore(platform::codici::ElementoNonTrovato, QString::fromLatin1(colonna::nomi[k]));
    }
    for (; !rs.eof(); rs.moveNext()) {
      const auto v = [&rs, &indice](colonna::Colonna k) { return rs.value(indice[k]); };
      const QString numero = interoScambio(v(colonna::fn_inv_num));
      std::array<QString, Campi_Scambio> campi;
      campi[0] = numero;
      campi[1] = testoScambio(v(colonna::fs_inv_quale));
      campi[2] = testoScambio(v(colonna::fs_inv_desc));
      campi[3] = testoScambio(v(colonna::fs_inv_cond));
      campi[4] = interoScambio(v(colonna::fn_inv_qua));
      campi[5] = Importo_Scambio(v(colonna::fn_inv_imp));
      campi[6] = testoScambio(v(colonna::fs_inv_nprec));
      campi[7] = interoScambio(v(colonna::fi_inv_rep_id));
      campi[9] =
          v(colonna::fd_inv_data).isNull() ? QString() : shell::Data_Da_Valore(v(colonna::fd_inv_data));
      campi[10] = interoScambio(v(colonna::fn_inv_art_id));
      campi[11] = testoScambio(v(colonna::fs_inv_annota));
      QString descArticolo, catArticolo;
      if (!v(colonna::art_id).isNull()) {
        campi[12] = testoScambio(v(colonna::art_um));
        campi[13] = catArticolo = testoScambio(v(colonna::art_cat));
        campi[14] = testoScambio(v(colonna::art_cod));
        campi[15] = descArticolo = testoScambio(v(colonna::art_desc));
      }
      campi[16] = interoScambio(v(colonna::fi_inv_tbriv_id));
      campi[18] = interoScambio(v(colonna::fn_inv_numa));
      campi[19] = Importo_Scambio(v(colonna::fn_inv_iva));
      campi[20] = Importo_Scambio(v(colonna::fn_inv_valatt));
      campi[21] = testoScambio(v(colonna::fs_inv_car_anno));
      campi[22] = campi[7];
      // The location's description (a missing location leaves the field blank).
      if (!v(colonna::rep_id).isNull()) campi[23] = testoScambio(v(colonna::rep_desc));
      if (s.pilota) {
        const int risposta = Chiede_Conferma_Bene(
            ambiente.host(), true,
            QStringLiteral("<Inv.n. (") + shell::Str(v(colonna::fn_inv_num).toLongLong()) +
                QStringLiteral(") - ") + descArticolo.trimmed() + QStringLiteral(" - Categ. (") +
                catArticolo.trimmed() + QStringLiteral(")>"));
        if (risposta == 1) continue;
        if (risposta == 2) break;
      }
      if (s.pannello)
        s.pannello(QStringLiteral(" Articolo in esame: ") + numero + QStringLiteral(" - ") + campi[2]);
      int sostituiti = 0;
      int troncati = 0;
      righe << Riga_Scambio(campi, sostituiti, troncati);
      if (troncati > 0 && beniTroncati++ == 0) primoTroncato = long(v(colonna::fn_inv_num).toLongLong());
    }
  } catch (const std::exception& e) {
    // Nothing is written from an inventory that could not be read whole.
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return;
  }
  const QString finale = File_Nativo(ambiente, file);
  const QString temporaneo = finale + QStringLiteral(".tmp");
  output::Testi_Disco testi;
  testi.protetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  testi.pieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
  try {
    const bool scritto = output::Scrivi_Con_Riprova(
        ambiente.host(), s.titolo, testi, {temporaneo},
        [&] {
          platform::text::writeLines(temporaneo, righe);
          output::Sostituisci_File(temporaneo, finale);
        },
        [&] { QFile::remove(temporaneo); });
    if (!scritto) return;
  } catch (const std::exception& e) {
    QFile::remove(temporaneo);
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return;
  }
  PrRiga = int(righe.size());
  if (beniTroncati > 0) avviso = Testo_Valori_Troncati(beniTroncati, primoTroncato);
}

void Verifica_Esistenza_file(platform::Ambiente& ambiente, bool esporta, const QString& file,
                             const QString& titolo, int& Fine) {
  platform::Host& host = ambiente.host();
  const QString nativo = File_Nativo(ambiente, file);
  const QString mostrato = shell::Percorso_Nativo(ambiente, file.trimmed());
  const QFileInfo info(nativo);
  if (!QFileInfo(info.absolutePath()).isDir()) {
    host.messageBox(QStringLiteral("Il percorso del file <") + mostrato +
                        QStringLiteral("> non esiste. Impossibile proseguire"),
                    platform::mb::Information, titolo);
    Fine = 1;
    return;
  }
  if (esporta) {
    if (info.exists() &&
        host.messageBox(QStringLiteral("Il file <") + mostrato + QStringLiteral("> già esiste.") +
                            QStringLiteral("\r\n") + QStringLiteral("Vuoi Sovrascriverlo ?"),
                        platform::mb::YesNo, QStringLiteral("Esportazione Inventario")) != platform::mb::Yes)
      Fine = 1;
    return;
  }
  if (!info.isFile()) {
    host.messageBox(QStringLiteral("Non esiste l'Archivio Inventario ") + mostrato +
                        QStringLiteral(". Impossibile proseguire"),
                    platform::mb::Information, titolo);
    Fine = 1;
    return;
  }
  if (info.size() == 0) {
    host.messageBox(QStringLiteral("Non esiste l'archivio Inventario ") + mostrato +
                        QStringLiteral(". Impossibile proseguire"),
                    platform::mb::Information, titolo);
    Fine = 1;
  }
}

}  // namespace inventory::manutenzione
