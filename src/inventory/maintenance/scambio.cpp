#include "inventory/maintenance/scambio.h"

#include "exchange/file_scambio.h"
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

void Riga_Scambio(const std::array<QString, Campi_Scambio>& valori, int& sostituiti, int& troncati,
                  QString& riga) {
  bool coppie = false;
  for (const QString& valore : valori)
    coppie = coppie || std::any_of(valore.cbegin(), valore.cend(), [](QChar c) { return c.isSurrogate(); });
  if (coppie) {
    // A character beyond the first plane takes two places of the text and counts as one.
    riga.resize(0);
    riga.reserve(Lunghezza_Riga_Scambio + Campi_Scambio);
    for (int i = 0; i < Campi_Scambio; ++i) {
      const QString pulito = exchange::Pulisci_Valore(valori[std::size_t(i)], QLatin1Char('|'), sostituiti);
      if (platform::text::appendToWidth(riga, pulito, Larghezze_Scambio[std::size_t(i)])) ++troncati;
      riga += QLatin1Char('|');
    }
    return;
  }
  // One place a character: the line is blanked in its own room and each value copied into its
  // field, what the cleaning changes put right in the copy.
  riga.fill(QLatin1Char(' '), Lunghezza_Riga_Scambio);
  QChar* const fuori = riga.data();
  qsizetype posizione = 0;
  for (int i = 0; i < Campi_Scambio; ++i) {
    const QString& valore = valori[std::size_t(i)];
    const qsizetype larghezza = Larghezze_Scambio[std::size_t(i)];
    exchange::Copia_Pulita(fuori + posizione, valore, larghezza, QLatin1Char('|'), sostituiti);
    if (valore.size() > larghezza) ++troncati;
    posizione += larghezza;
    fuori[posizione++] = QLatin1Char('|');
  }
}

QString Riga_Scambio(const std::array<QString, Campi_Scambio>& valori, int& sostituiti, int& troncati) {
  QString riga;
  Riga_Scambio(valori, sostituiti, troncati, riga);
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
  output::Testi_Disco testi;
  testi.protetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  testi.pieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
  // The lines go into the file's temporary as they are made, a block at a time, and the file takes
  // its place only once the inventory was read whole: a read that fails, or a person who gives up
  // at a disk fault, leaves the file as it was.
  exchange::File_Scambio uscita(ambiente.host(), s.titolo, testi, File_Nativo(ambiente, file));
  constexpr qsizetype kBlocco = 256;
  QStringList blocco(kBlocco);
  qsizetype nelBlocco = 0;
  int scritte = 0;
  int beniTroncati = 0;
  long primoTroncato = 0;
  try {
    // Each item with its article and its location of the same school, read in the one query: only
    // the fields the file takes, each row handed on as it is read.
    bool fermo = false;  // the person stopped the guided export, or gave up at a disk fault
    bool nomiTrovati = false;
    int indice[colonna::Numero];
    c.forEachRow(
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
        {s.scuola, s.inventario}, [&](const platform::db::Row& rs) {
          if (fermo) return;
          if (!nomiTrovati) {
            // Each field found by name once, for every row.
            for (int k = 0; k < colonna::Numero; ++k) {
              indice[k] = rs.fieldIndex(QString::fromLatin1(colonna::nomi[k]));
              if (indice[k] < 0)
                throw platform::Errore(platform::codici::ElementoNonTrovato,
                                       QString::fromLatin1(colonna::nomi[k]));
            }
            nomiTrovati = true;
          }
          const auto v = [&rs, &indice](colonna::Colonna k) -> const QVariant& {
            return rs.valueAt(indice[k]);
          };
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
            if (risposta == 1) return;
            if (risposta == 2) {
              fermo = true;
              return;
            }
          }
          if (s.pannello)
            s.pannello(QStringLiteral(" Articolo in esame: ") + numero + QStringLiteral(" - ") + campi[2]);
          int sostituiti = 0;
          int troncati = 0;
          Riga_Scambio(campi, sostituiti, troncati, blocco[nelBlocco++]);
          if (troncati > 0 && beniTroncati++ == 0) primoTroncato = long(v(colonna::fn_inv_num).toLongLong());
          if (nelBlocco == kBlocco) {
            // The block's lines keep their room for the next block.
            // Given up at a disk fault, the file is cancelled: the last scrivi() below says so.
            if (!uscita.scrivi(blocco)) {
              fermo = true;
              return;
            }
            scritte += int(nelBlocco);
            nelBlocco = 0;
          }
        });
    blocco.resize(nelBlocco);
    if (!uscita.scrivi(blocco) || !uscita.chiudi()) return;
    scritte += int(nelBlocco);
  } catch (const std::exception& e) {
    // The temporary goes with `uscita`: nothing is written from an inventory that could not be
    // read whole.
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return;
  }
  PrRiga = scritte;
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
